// The panel's window behaviour on real windows: placement, the menu, the
// gauge commands, buttons, dragging, collapsing, modal dialogs, destruction.
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <vector>

#include "tests/panel/PanelFixture.h"
#include "tests/support/DialogDriver.h"

namespace {

using qv::GaugeMode;
using qv::PanelWindow;

// Records the button actions instead of opening what they open.
class RecordingPanel : public PanelWindow {
 public:
  using PanelWindow::PanelWindow;
  // The numbers of the buttons that ran, in the order of their release.
  std::vector<int> actions;

 protected:
  // Replaces the real opening, so tests see which button ran without starting dialogs or programs.
  void RunButtonAction(int button) override { actions.push_back(button); }
};

class BehaviourTest : public qvtest::PanelFixture {
 protected:
  // Screen rectangle of the whole window, border included, which is why widths here come out as
  // 308 rather than the client's 306.
  RECT Frame() {
    RECT frame;
    GetWindowRect(Panel().Handle(), &frame);
    return frame;
  }
  // The ids of the five gauge commands that carry a check mark, in the fixed order 101, 102, 103,
  // 104, 112, so one vector compare says exactly which are checked.
  std::vector<int> CheckedGauges() {
    std::vector<int> checked;
    for (int id : {101, 102, 103, 104, 112}) {
      if (GetMenuState(Panel().PopupMenu(), id, MF_BYCOMMAND) & MF_CHECKED) checked.push_back(id);
    }
    return checked;
  }
  // Sent, not posted, so the panel has handled each message when this returns. Button messages
  // carry MK_LBUTTON, and moves carry no key state.
  void Mouse(UINT message, int x, int y) {
    SendMessageA(Panel().Handle(), message, message == WM_MOUSEMOVE ? 0 : MK_LBUTTON, MAKELPARAM(x, y));
  }
};

TEST_F(BehaviourTest, PlacementInEitherCorner) {
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  const int caption = GetSystemMetrics(SM_CYCAPTION);
  struct Case {
    const char* settings;
    POINT topLeft;
  };
  // With a 1024 screen and a 19-pixel caption, UpCorner=1 gives left 1024 - 308 - 38 = 678 and top
  // 0. 65537 is 0x10001, which reads as 1 once cut to 16 bits. 0 and 2 both give the bottom right
  // corner.
  const Case cases[] = {
      {"UpCorner=1\r\n", {screenWidth - 308 - 2 * caption, 0}},
      {"UpCorner=0\r\n", {screenWidth - 308, screenHeight - 32}},
      {"UpCorner=2\r\n", {screenWidth - 308, screenHeight - 32}},
      {"UpCorner=65537\r\n", {screenWidth - 308 - 2 * caption, 0}},  // 16 bits: 1
  };
  for (const Case& c : cases) {
    MakePanel(c.settings);
    const RECT frame = Frame();
    EXPECT_EQ(frame.left, c.topLeft.x) << c.settings;
    EXPECT_EQ(frame.top, c.topLeft.y) << c.settings;
    EXPECT_EQ(frame.right - frame.left, 308);
    EXPECT_EQ(frame.bottom - frame.top, 32);
    RECT client;
    GetClientRect(Panel().Handle(), &client);
    // A 306 by 30 client inside a 308 by 32 frame leaves one pixel of border on each side.
    EXPECT_EQ(client.right, 306);
    EXPECT_EQ(client.bottom, 30);
  }
}

TEST_F(BehaviourTest, ClassAndPopupMenuAsBuilt) {
  MakePanel();
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  ASSERT_TRUE(GetClassInfoExA(GetModuleHandleA(nullptr), "QV-MEMINFO1", &windowClass));
  EXPECT_EQ(windowClass.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW | CS_SAVEBITS));
  EXPECT_EQ(windowClass.hbrBackground, nullptr);
  EXPECT_NE(windowClass.hIcon, nullptr);

  struct Item {
    int id;
    const char* text;
  };
  // Thirteen positions, and the three rows with no text are separators at positions 5, 9 and 11.
  const Item expected[] = {{101, "Free memory"},    {102, "Free disk"},      {103, "Free sys res"},
                           {104, "Date and time"},  {112, "Bar-graph"},      {0, nullptr},
                           {108, "Active modules"}, {110, "Active tasks"},   {109, "Defined classes"},
                           {0, nullptr},            {111, "Panel"},          {0, nullptr},
                           {100, "Close"}};
  HMENU menu = Panel().PopupMenu();
  // Asserted first, so the loop below never reads past the thirteen expected rows.
  ASSERT_EQ(GetMenuItemCount(menu), 13);
  for (int i = 0; i < 13; ++i) {
    if (!expected[i].text) {
      EXPECT_TRUE(GetMenuState(menu, i, MF_BYPOSITION) & MF_SEPARATOR) << i;
      continue;
    }
    char text[64];
    GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
    EXPECT_EQ(static_cast<int>(GetMenuItemID(menu, i)), expected[i].id);
    EXPECT_STREQ(text, expected[i].text);
  }
  EXPECT_TRUE(CheckedGauges().empty());
  EXPECT_TRUE(Panel().AutoCycle());
}

TEST_F(BehaviourTest, GaugeCommandsCheckFixAndRelease) {
  MakePanel();
  SendMessageA(Panel().Handle(), WM_COMMAND, 102, 0);
  EXPECT_EQ(CheckedGauges(), std::vector<int>{102});
  EXPECT_EQ(Panel().Mode(), GaugeMode::FreeDisk);
  EXPECT_FALSE(Panel().AutoCycle());
  // Choosing a gauge checks only it, fixes the mode, stops the automatic cycling and asks for a
  // redraw.
  EXPECT_TRUE(Panel().RedrawPending());

  SendMessageA(Panel().Handle(), WM_COMMAND, 104, 0);
  EXPECT_EQ(CheckedGauges(), std::vector<int>{104});
  EXPECT_EQ(Panel().Mode(), GaugeMode::DateTime);

  // Choosing the checked gauge again releases it: no check remains and cycling resumes, while the
  // mode stays at the last one chosen.
  SendMessageA(Panel().Handle(), WM_COMMAND, 104, 0);
  EXPECT_TRUE(CheckedGauges().empty());
  EXPECT_TRUE(Panel().AutoCycle());
  EXPECT_EQ(Panel().Mode(), GaugeMode::DateTime);
}

TEST_F(BehaviourTest, SelectBarsStartsWithTheBarGraphFixed) {
  MakePanel("SelectBars=1\r\n");
  EXPECT_EQ(CheckedGauges(), std::vector<int>{112});
  EXPECT_EQ(Panel().Mode(), GaugeMode::BarGraph);
  EXPECT_FALSE(Panel().AutoCycle());
}

TEST_F(BehaviourTest, HitTestButtonEdges) {
  struct Case {
    int x, y, button;
  };
  // Button n spans x from 3 + 23(n-1) to 21 more, and y from 4 to 25. Button 1 is 3 to 24, x 25 is
  // the gap, and button 2 starts at 26. 0x10000 + 26 cut to 16 bits is 26.
  const Case cases[] = {
      {3, 4, 1},    {24, 25, 1},  {25, 10, 0}, {26, 10, 2},  {2, 10, 0},    {3, 3, 0},
      {3, 26, 0},   {118, 4, 6},  {139, 25, 6}, {140, 10, 0}, {200, 10, 0},  {-5, 10, 0},
      {0x10000 + 26, 10, 2},  // compared as 16-bit values
  };
  for (const Case& c : cases) EXPECT_EQ(PanelWindow::HitTestButton(c.x, c.y), c.button) << c.x << "," << c.y;
}

TEST_F(BehaviourTest, ButtonTrackingPressLeaveReturnRelease) {
  auto& panel = MakePanel<RecordingPanel>();
  const int left = 3 + 23;  // button 2
  Mouse(WM_LBUTTONDOWN, left + 10, 10);
  EXPECT_EQ(GetCapture(), panel.Handle());
  // The button's left column turns black while it is drawn pressed and white when it is up.
  EXPECT_EQ(WindowPixel(left, 10), RGB(0, 0, 0));  // drawn pressed
  // Leaving the button keeps the capture but draws it up, and coming back draws it pressed again.
  Mouse(WM_MOUSEMOVE, 200, 10);
  EXPECT_EQ(WindowPixel(left, 10), RGB(255, 255, 255));  // drawn released
  Mouse(WM_MOUSEMOVE, left + 5, 12);
  EXPECT_EQ(WindowPixel(left, 10), RGB(0, 0, 0));
  Mouse(WM_LBUTTONUP, left + 5, 12);
  EXPECT_EQ(panel.actions, std::vector<int>{2});
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(WindowPixel(left, 10), RGB(255, 255, 255));

  // Released over another button or outside them all: nothing runs.
  Mouse(WM_LBUTTONDOWN, left + 10, 10);
  // x 80 falls on button 4 (72 to 93) and x 250 on no button, so neither release runs button 2.
  Mouse(WM_MOUSEMOVE, 80, 10);
  Mouse(WM_LBUTTONUP, 80, 10);
  Mouse(WM_LBUTTONDOWN, left + 10, 10);
  Mouse(WM_LBUTTONUP, 250, 10);
  EXPECT_EQ(panel.actions, std::vector<int>{2});
  EXPECT_EQ(WindowPixel(left, 10), RGB(255, 255, 255));
  EXPECT_EQ(GetCapture(), nullptr);
}

// The popup menu of a right press takes the mouse from a held button: the
// face comes up, and a release over the button later runs nothing.
TEST_F(BehaviourTest, RightPressWhileAButtonIsHeldEndsTheTracking) {
  auto& panel = MakePanel<RecordingPanel>();
  const int left = 3 + 23 * 5;  // button 6
  Mouse(WM_LBUTTONDOWN, left + 10, 10);
  ASSERT_EQ(WindowPixel(left, 10), RGB(0, 0, 0));
  // Escape is queued so the popup menu that the right press opens closes again and the send below
  // can return.
  qvtest::RunInsideLoop([] {
    keybd_event(VK_ESCAPE, 0, 0, 0);
    keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0);
  }, 100);
  Mouse(WM_RBUTTONDOWN, left + 10, 10);  // returns when the menu is gone
  EXPECT_EQ(WindowPixel(left, 10), RGB(255, 255, 255));
  EXPECT_NE(GetCapture(), panel.Handle());
  // The tracking ended when the menu took the mouse, so this release runs nothing.
  Mouse(WM_LBUTTONUP, left + 10, 10);
  EXPECT_TRUE(panel.actions.empty());
}

// Processes whose image has this name.
std::vector<DWORD> ProcessesNamed(const char* name) {
  std::vector<DWORD> found;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  // The snapshot lists image names without folders, compared here without regard to letter case.
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    if (_stricmp(entry.szExeFile, name) == 0) found.push_back(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return found;
}

// Button 4 starts the system's file manager (under Wine its own, as there
// is no WINFILE.EXE in the Windows directory).
TEST_F(BehaviourTest, ButtonFourStartsTheFileManager) {
  MakePanel();
  // Taken before the press, so file managers already running are told apart from the one the
  // button starts.
  const std::vector<DWORD> before = ProcessesNamed("winefile.exe");
  // 3 + 69 + 10 = 82 lies within button 4's span of 72 to 93.
  const LPARAM overButtonFour = MAKELPARAM(3 + 23 * 3 + 10, 14);
  SendMessageA(Panel().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, overButtonFour);
  SendMessageA(Panel().Handle(), WM_LBUTTONUP, 0, overButtonFour);
  // Only the process this button started is ended: file managers the user
  // had open stay.
  std::vector<DWORD> started;
  // Polls up to 100 times at 50 ms, about 5 seconds, and stops once any new process appears.
  for (int i = 0; i < 100 && started.empty(); ++i) {
    Sleep(50);
    for (DWORD id : ProcessesNamed("winefile.exe")) {
      if (std::find(before.begin(), before.end(), id) == before.end()) started.push_back(id);
    }
  }
  ASSERT_EQ(started.size(), 1u);
  HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, started.front());
  ASSERT_NE(process, nullptr);
  // Ended and waited for, so the started file manager does not outlive the test.
  TerminateProcess(process, 0);
  WaitForSingleObject(process, 5000);
  CloseHandle(process);
}

// A press outside the buttons hands the panel to the system's move, as a
// press on a caption would.
TEST_F(BehaviourTest, PressOutsideTheButtonsStartsAMove) {
  MakePanel();
  // Static because the hook is a lambda without captures, so it can convert to a hook procedure,
  // and it reaches this list only this way.
  static std::vector<WPARAM> commands;
  commands.clear();
  HHOOK hook = SetWindowsHookExA(
      WH_CALLWNDPROC,
      [](int code, WPARAM wParam, LPARAM lParam) -> LRESULT {
        auto* call = reinterpret_cast<CWPSTRUCT*>(lParam);
        // The low four bits of a system command are the system's own, so they are masked off
        // before comparing with SC_MOVE.
        if (code >= 0 && call->message == WM_SYSCOMMAND) commands.push_back(call->wParam & 0xFFF0);
        return CallNextHookEx(nullptr, code, wParam, lParam);
      },
      nullptr, GetCurrentThreadId());
  // x 25 is the gap between buttons 1 and 2, and x 200 lies right of every button. Each press is
  // expected to start a move, which the queued Escape ends.
  for (POINT press : {POINT{25, 10}, POINT{200, 15}}) {
    qvtest::RunInsideLoop([] { keybd_event(VK_ESCAPE, 0, 0, 0); keybd_event(VK_ESCAPE, 0, KEYEVENTF_KEYUP, 0); }, 100);
    Mouse(WM_LBUTTONDOWN, press.x, press.y);
    qvtest::PumpMessages(200);
  }
  UnhookWindowsHookEx(hook);
  EXPECT_EQ(commands, (std::vector<WPARAM>{SC_MOVE, SC_MOVE}));
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(BehaviourTest, CollapsesOnFocusLossAndExpandsOnFocus) {
  MakePanel();
  SetForegroundWindow(Panel().Handle());
  SetFocus(Panel().Handle());
  const RECT expanded = Frame();
  EXPECT_EQ(expanded.right - expanded.left, 308);

  HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 10, 10, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
  SetForegroundWindow(other);
  SetFocus(other);
  const RECT collapsed = Frame();
  EXPECT_TRUE(Panel().Collapsed());
  // 168 is 308 - 140, and 140 columns reach through x 139, button 6's last. The right edge stays
  // put while the left moves in by 140.
  EXPECT_EQ(collapsed.right - collapsed.left, 168);
  EXPECT_EQ(collapsed.bottom - collapsed.top, 32);
  EXPECT_EQ(collapsed.right, expanded.right);
  EXPECT_EQ(collapsed.left, expanded.left + 140);

  SetForegroundWindow(Panel().Handle());
  SetFocus(Panel().Handle());
  EXPECT_FALSE(Panel().Collapsed());
  const RECT again = Frame();
  EXPECT_EQ(again.left, expanded.left);
  EXPECT_EQ(again.right, expanded.right);
  DestroyWindow(other);
}

TEST_F(BehaviourTest, ModalDialogRunsBusyAndNotTopmostWithTheGaugeHeld) {
  MakePanel();
  class TestDialog : public qv::Dialog {
   public:
    TestDialog() : Dialog("TESTDLG") {}

   protected:
    // Returns false for every message, so this dialog adds no handling of its own to the run.
    bool Dispatch(const qv::Message&, LRESULT&) override { return false; }
  };
  ExpectModalFromPanel("Test dialog", [&] {
    EXPECT_EQ(Panel().RunModalFromPanel(std::make_unique<TestDialog>()), IDOK);
  });
}

TEST_F(BehaviourTest, DestructionReleasesTheMenu) {
  MakePanel();
  HMENU menu = Panel().PopupMenu();
  EXPECT_TRUE(IsMenu(menu));
  DestroyWindow(Panel().Handle());
  // The menu handle, still held after the window is gone, is no longer a menu, so destroying the
  // window destroyed the popup menu.
  EXPECT_FALSE(IsMenu(menu));
}

}  // namespace
