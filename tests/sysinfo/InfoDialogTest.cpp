// The info list window on a fixed system: its template and class, the three
// lists opened as the panel opens them, refills, one window per title, the
// drill-down to the maps, copying a list and scrolling to long lines.
#include "sysinfo/InfoDialog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GdiHolders.h"
#include "sysinfo/SystemInfo.h"
#include "sysinfo/SystemLists.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TemplateCheck.h"
#include "tests/sysinfo/SampleSystem.h"
#include "ui/ListBox.h"
#include "ui/ToolWindows.h"

namespace {

using Lines = std::vector<std::string>;
using qvtest::WindowText;

HWND ToolWindow(const std::string& title) {
  for (HWND window : qv::OpenToolWindows()) {
    if (WindowText(window) == title) return window;
  }
  return nullptr;
}

Lines ListLines(HWND dialog) {
  const qv::ListBox list(dialog, qv::InfoDialog::kList);
  Lines lines;
  for (int index = 0; index < list.Count(); ++index) lines.push_back(list.Text(index));
  return lines;
}

// A real double-click's notification on a line of the list.
void DoubleClickLine(HWND dialog, int index) {
  const qv::ListBox list(dialog, qv::InfoDialog::kList);
  list.Select(index);
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(qv::InfoDialog::kList, LBN_DBLCLK),
               reinterpret_cast<LPARAM>(list.Handle()));
}

class InfoDialogTest : public ::testing::Test {
 protected:
  void TearDown() override { qv::DestroyToolWindows(); }

  Lines TaskList(const qv::SystemState& state) {
    auto help = qvtest::SampleHelp(state);
    return qv::MakeTaskList(help).lines;
  }

  qvtest::FixedSnapshotScope snapshot_{qvtest::SampleState()};
};

TEST_F(InfoDialogTest, TemplateClassAndIcon) {
  qv::OpenClassList();
  HWND dialog = ToolWindow("Window class list");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(qvtest::ClassOf(dialog), "BORDLG_QVMEMINFO");
  const DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
  EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE),
            static_cast<DWORD>(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE))
      << std::hex << style;
  EXPECT_EQ(GetParent(dialog), nullptr);
  EXPECT_EQ(GetWindow(dialog, GW_OWNER), nullptr);
  // Minimized, it shows the program's icon "WICON".
  EXPECT_EQ(reinterpret_cast<HICON>(GetClassLongPtrA(dialog, GCLP_HICON)),
            LoadIconA(GetModuleHandleA(nullptr), "WICON"));
  EXPECT_NE(LoadIconA(GetModuleHandleA(nullptr), "WICON"), nullptr);
  EXPECT_EQ(GetClassLongA(dialog, GCL_STYLE) & (CS_HREDRAW | CS_VREDRAW), static_cast<DWORD>(CS_HREDRAW | CS_VREDRAW));
  EXPECT_EQ(GetClassLongA(dialog, GCL_CBWNDEXTRA), DLGWINDOWEXTRA);
  // The list keeps to whole lines (beside its sideways scroll bar), so it
  // may come out up to a line and a scroll bar lower than its template.
  struct Control {
    int id;
    const char* className;
    const char* text;
    RECT place;  // dialog units: x, y, width, height
    DWORD style;
  };
  const Control controls[] = {
      {100, "ListBox", "", {10, 12, 174, 100}, LBS_USETABSTOPS | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT},
      {102, "BorShade", "", {5, 5, 184, 137}, 0x8001},
      {25, "BorBtn", "Button", {78, 112, 36, 24}, WS_TABSTOP},
  };
  const std::vector<HWND> children = qvtest::Children(dialog);
  ASSERT_EQ(children.size(), 3u);
  const int lineHeight = static_cast<int>(SendMessageA(children[0], LB_GETITEMHEIGHT, 0, 0)) +
                         GetSystemMetrics(SM_CYHSCROLL);
  for (std::size_t index = 0; index < children.size(); ++index) {
    const Control& want = controls[index];
    HWND control = children[index];
    SCOPED_TRACE(want.className);
    EXPECT_EQ(GetDlgCtrlID(control), want.id);
    EXPECT_EQ(_stricmp(qvtest::ClassOf(control).c_str(), want.className), 0);
    EXPECT_EQ(WindowText(control), want.text);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(control, GWL_STYLE));
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0xFFFF), WS_CHILD | WS_VISIBLE | want.style);
    RECT corner = {want.place.left, want.place.top, want.place.right, want.place.bottom};
    MapDialogRect(dialog, &corner);
    RECT actual;
    GetWindowRect(control, &actual);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&actual), 2);
    EXPECT_EQ(actual.left, corner.left);
    EXPECT_EQ(actual.top, corner.top);
    EXPECT_EQ(actual.right - actual.left, corner.right);
    EXPECT_LE(actual.bottom - actual.top, corner.bottom);
    EXPECT_GT(actual.bottom - actual.top, corner.bottom - (index == 0 ? lineHeight : 1));
  }
  // The Rescan pictures are the program's own.
  for (int id : {1025, 3025, 5025}) {
    qv::Bitmap picture(LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)));
    BITMAP size{};
    ASSERT_TRUE(GetObjectA(picture, sizeof size, &size)) << id;
    EXPECT_EQ(size.bmWidth, 63);
    EXPECT_EQ(size.bmHeight, 39);
  }
}

TEST_F(InfoDialogTest, TheThreeListsOpenOncePerTitleAndRefillWhenAskedAgain) {
  qv::OpenTaskList();
  qv::OpenModuleList();
  qv::OpenClassList();
  HWND tasks = ToolWindow("Task list");
  HWND modules = ToolWindow("Module list");
  HWND classes = ToolWindow("Window class list");
  ASSERT_TRUE(tasks && modules && classes);
  EXPECT_EQ(ListLines(tasks), TaskList(qvtest::SampleState()));
  EXPECT_EQ(ListLines(modules)[2], "301\tPROGMAN.EXE \tPROGMAN");
  EXPECT_EQ(ListLines(classes).size(), 6u);

  // A task ends: opening the list again refills the open one, restored.
  qv::SystemState later = qvtest::SampleState();
  later.tasks.pop_back();
  snapshot_.Set(later);
  ShowWindow(tasks, SW_MINIMIZE);
  qv::OpenTaskList();
  EXPECT_EQ(qv::OpenToolWindows().size(), 3u);
  EXPECT_FALSE(IsIconic(tasks));
  EXPECT_EQ(ListLines(tasks), TaskList(later));

  // And so does the Rescan button.
  snapshot_.Set(qvtest::SampleState());
  qvtest::PressButton(tasks, qv::InfoDialog::kRescanButton);
  EXPECT_EQ(ListLines(tasks), TaskList(qvtest::SampleState()));
  // A notification of the list itself is no refill.
  snapshot_.Set(later);
  SendMessageA(tasks, WM_COMMAND, MAKEWPARAM(100, LBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(tasks, 100)));
  EXPECT_EQ(ListLines(tasks), TaskList(qvtest::SampleState()));

  // Esc closes a list and frees it.
  SendMessageA(classes, WM_COMMAND, IDCANCEL, 0);
  EXPECT_FALSE(IsWindow(classes));
  EXPECT_EQ(qv::OpenToolWindows().size(), 2u);
}

TEST_F(InfoDialogTest, DoubleClicksOpenTheMapsOfTaskAndModuleLinesOnly) {
  qv::OpenTaskList();
  qv::OpenModuleList();
  qv::OpenClassList();
  HWND tasks = ToolWindow("Task list");
  HWND modules = ToolWindow("Module list");
  HWND classes = ToolWindow("Window class list");
  ASSERT_TRUE(tasks && modules && classes);

  // Header, dashes, the empty line and the totals open nothing.
  for (int line : {0, 1, 5, 6, 7}) DoubleClickLine(tasks, line);
  for (int line : {0, 1}) DoubleClickLine(modules, line);
  for (int line : {0, 2, 3}) DoubleClickLine(classes, line);
  // No selection opens nothing either.
  SendMessageA(tasks, WM_COMMAND, MAKEWPARAM(100, LBN_DBLCLK), reinterpret_cast<LPARAM>(GetDlgItem(tasks, 100)));
  EXPECT_EQ(qv::OpenToolWindows().size(), 3u);

  DoubleClickLine(tasks, 2);
  HWND taskMap = ToolWindow("Module 100 PROGMAN - Memory map");
  ASSERT_NE(taskMap, nullptr);
  auto help = qvtest::SampleHelp();
  EXPECT_EQ(ListLines(taskMap), qv::MakeTaskMap(help, 100));
  // The same line again, or the title in other letters, reactivates it.
  ShowWindow(taskMap, SW_MINIMIZE);
  DoubleClickLine(tasks, 2);
  EXPECT_FALSE(IsIconic(taskMap));
  qv::OpenInfoList("MODULE 100 progman - memory MAP", 100, &qv::NoDrillDown, &qv::NoDrillDown);
  EXPECT_EQ(qv::OpenToolWindows().size(), 4u);
  // The other task's map is another window; a map opens nothing itself.
  DoubleClickLine(tasks, 3);
  EXPECT_NE(ToolWindow("Module 200 NOTEPAD - Memory map"), nullptr);
  DoubleClickLine(taskMap, 2);
  EXPECT_EQ(qv::OpenToolWindows().size(), 5u);

  DoubleClickLine(modules, 3);
  HWND moduleMap = ToolWindow("Module 303 GDI.EXE      - Memory map");
  ASSERT_NE(moduleMap, nullptr);
  EXPECT_EQ(ListLines(moduleMap), (Lines{"Handle\tMemory\tFlags\tDescription",
                                         "----------\t-----------\t-----------\t-----------------"}));
  DoubleClickLine(modules, 2);
  HWND progmanMap = ToolWindow("Module 301 PROGMAN.EXE  - Memory map");
  ASSERT_NE(progmanMap, nullptr);
  EXPECT_EQ(ListLines(progmanMap), qv::MakeModuleMap(help, 301));
}

TEST_F(InfoDialogTest, CtrlCCopiesEveryLineAndLongLinesCanBeScrolledTo) {
  qv::SystemState state = qvtest::SampleState();
  state.classes.push_back({301, std::string(200, 'W')});
  // Letters outside every legacy code page reach the clipboard whole.
  state.classes.push_back({301, "Окно\xE7\xAA\x97\xE5\x8F\xA3"});
  snapshot_.Set(state);
  qv::OpenClassList();
  HWND classes = ToolWindow("Window class list");
  ASSERT_NE(classes, nullptr);
  HWND list = GetDlgItem(classes, 100);
  RECT client;
  GetClientRect(list, &client);
  EXPECT_GT(SendMessageA(list, LB_GETHORIZONTALEXTENT, 0, 0), client.right * 3);

  // Ctrl+C from the keyboard, with Ctrl held in this thread's key state.
  BYTE keys[256];
  GetKeyboardState(keys);
  BYTE withControl[256];
  std::copy(std::begin(keys), std::end(keys), withControl);
  withControl[VK_CONTROL] = 0x80;
  SetKeyboardState(withControl);
  SendMessageA(list, WM_KEYDOWN, 'C', 1);
  SetKeyboardState(keys);

  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  const auto* text = data ? static_cast<const wchar_t*>(GlobalLock(data)) : nullptr;
  char copiedBytes[8192] = "";
  if (text) WideCharToMultiByte(CP_UTF8, 0, text, -1, copiedBytes, sizeof copiedBytes, nullptr, nullptr);
  const std::string copied = copiedBytes;
  if (text) GlobalUnlock(data);
  CloseClipboard();
  std::string expected;
  for (const std::string& line : ListLines(classes)) expected += line + "\r\n";
  EXPECT_EQ(copied, expected);
  EXPECT_NE(copied.find("PROGMAN" + std::string(16, ' ') + "\tButton\r\n"), std::string::npos);
  EXPECT_NE(copied.find("\tОкно\xE7\xAA\x97\xE5\x8F\xA3\r\n"), std::string::npos);

  // A plain C is the list's own (it looks for a line starting with C).
  SendMessageA(list, WM_KEYDOWN, 'C', 1);
  EXPECT_TRUE(IsWindow(classes));
}

}  // namespace
