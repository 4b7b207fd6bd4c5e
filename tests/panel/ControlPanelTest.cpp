// The Control Panel dialog on real windows: its template, the clipboard
// button, the three confirmations with the session requests they make (seen
// through the seam, never carried out), and its run from the panel's menu.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ui/DialogRunner.h"
#include "panel/ControlPanelDialog.h"
#include "platform/SessionEnd.h"
#include "tests/panel/PanelFixture.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TemplateCheck.h"

namespace {

using qvtest::Children;
using qvtest::ClassOf;
using qvtest::ControlText;
using qvtest::ExpectControls;
using qvtest::PressButton;
using qvtest::WindowText;

// Records the session requests in place of the real handler for as long as
// it lives.
class SessionRecorder {
 public:
  // SetSessionEndHandler returns the handler it replaces; that one is kept and put back in the
  // destructor, so recorders can nest.
  SessionRecorder()
      : previous_(qv::SetSessionEndHandler([this](unsigned code) { codes.push_back(code); })) {}
  ~SessionRecorder() { qv::SetSessionEndHandler(std::move(previous_)); }
  std::vector<unsigned> codes;

 private:
  qv::SessionEndHandler previous_;
};

// Holds the clipboard open from another thread, as another program would,
// until released.
class ClipboardHolder {
 public:
  ClipboardHolder()
      : ready_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), release_(CreateEventA(nullptr, TRUE, FALSE, nullptr)) {
    thread_ = std::thread([this] {
      opened_ = OpenClipboard(nullptr) != FALSE;
      SetEvent(ready_);
      WaitForSingleObject(release_, INFINITE);
      if (opened_) CloseClipboard();
    });
    // Waits until the thread has tried to open the clipboard, so Opened() is settled when
    // construction ends.
    WaitForSingleObject(ready_, INFINITE);
  }
  ~ClipboardHolder() {
    Release();
    CloseHandle(ready_);
    CloseHandle(release_);
  }
  bool Opened() const { return opened_; }
  void Release() {
    // The thread is joinable only until the first call, so Release can run from a test and then
    // again from the destructor.
    if (!thread_.joinable()) return;
    SetEvent(release_);
    thread_.join();
  }

 private:
  HANDLE ready_;
  HANDLE release_;
  bool opened_ = false;
  std::thread thread_;
};


// What a confirmation box showed, read while it is up.
struct BoxSeen {
  HWND owner = nullptr;
  std::vector<std::string> texts;
  bool yes = false, no = false, others = false;
  bool exclamationIcon = false;
};

BoxSeen ReadBox(HWND box) {
  BoxSeen seen;
  seen.owner = GetWindow(box, GW_OWNER);
  // The system's shared exclamation icon. A box showing it holds the same handle, so comparing
  // handles identifies the icon.
  HICON exclamation = LoadIconA(nullptr, IDI_EXCLAMATION);
  for (HWND child : Children(box)) {
    seen.texts.push_back(WindowText(child));
    const int id = GetDlgCtrlID(child);
    seen.yes = seen.yes || id == IDYES;
    seen.no = seen.no || id == IDNO;
    // OK or Cancel would mean a box other than Yes/No.
    seen.others = seen.others || id == IDOK || id == IDCANCEL;
    if (reinterpret_cast<HICON>(SendMessageA(child, STM_GETICON, 0, 0)) == exclamation) seen.exclamationIcon = true;
  }
  return seen;
}

void PutTextOnClipboard(HWND owner, const char* text) {
  // Opened with a window, so EmptyClipboard makes that window the clipboard's owner.
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, std::strlen(text) + 1);
  std::memcpy(GlobalLock(memory), text, std::strlen(text) + 1);
  GlobalUnlock(memory);
  SetClipboardData(CF_TEXT, memory);
  CloseClipboard();
}

class ControlPanelTest : public qvtest::PanelFixture {
 protected:
  void SetUp() override {
    clipboardOwner_ = CreateWindowExA(0, "STATIC", "clipboard owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                      nullptr, nullptr);
  }
  void TearDown() override {
    DestroyWindow(clipboardOwner_);
    PanelFixture::TearDown();
  }

  // Runs the dialog modally with no parent and returns the code it ended with; the DialogDriver
  // callbacks act while it runs.
  INT_PTR Run() { return qv::RunModalDialog(std::make_unique<qv::ControlPanelDialog>(), nullptr); }

  SessionRecorder session_;  // no test here may end the session
  HWND clipboardOwner_ = nullptr;
};

TEST_F(ControlPanelTest, TemplateAsGiven) {
  qvtest::DialogDriver driver;
  driver.Expect("Control Panel", [](HWND dialog) {
    EXPECT_EQ(_stricmp(ClassOf(dialog).c_str(), "BorDlg"), 0) << ClassOf(dialog);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE));
    // WS_CAPTION is WS_BORDER | WS_DLGFRAME, so finding only WS_DLGFRAME under that mask shows the
    // border bit, and with it the title bar, absent.
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_SYSMENU), static_cast<DWORD>(WS_POPUP | WS_DLGFRAME | WS_SYSMENU))
        << std::hex << style;  // no title bar
    // Each entry is id, class, text, x, y, width, height and style; 0xFFFF is the id of the
    // unnumbered items.
    ExpectControls(dialog, {
                               {0xFFFF, "BorStatic", "Clipboard", 8, 7, 45, 8, 0},
                               {0xFFFF, "BorStatic", "Windows", 61, 7, 75, 8, 0},
                               {0xFFFF, "BorShade", "", 8, 15, 45, 19, 0x8001},
                               {100, "Button", "Empty", 11, 18, 39, 13, WS_TABSTOP | BS_PUSHBUTTON},
                               {0xFFFF, "BorShade", "", 61, 15, 75, 52, 0x8001},
                               {200, "Button", "Exit WINDOWS", 64, 18, 69, 14, WS_TABSTOP | BS_PUSHBUTTON},
                               {201, "Button", "Restart WINDOWS", 64, 34, 69, 14, WS_TABSTOP | BS_PUSHBUTTON},
                               {1, "BorBtn", "Button", 59, 76, 25, 16, WS_TABSTOP},
                               {0xFFFF, "BorShade", "", 0, 72, 144, 2, 2},
                               {202, "Button", "Reboot System", 64, 50, 69, 14, WS_TABSTOP | BS_PUSHBUTTON},
                           });
    PressButton(dialog, IDOK);
  });
  EXPECT_EQ(Run(), IDOK);
  EXPECT_TRUE(driver.Done());
}

TEST_F(ControlPanelTest, EmptyClearsTheClipboardAndClosesAtOnce) {
  PutTextOnClipboard(clipboardOwner_, "kept until emptied");
  ASSERT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  qvtest::DialogDriver driver;
  driver.Expect("Control Panel", [](HWND dialog) { PressButton(dialog, 100); });
  // Closed at once, without a box: this finds no dialog left to cancel.
  driver.Expect("Control Panel", [](HWND dialog) { PressButton(dialog, IDCANCEL); });
  EXPECT_EQ(Run(), IDOK);
  // Not done: the second expectation never found a dialog.
  EXPECT_FALSE(driver.Done());
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  // No format at all remains, not just no text.
  EXPECT_EQ(CountClipboardFormats(), 0);
  EXPECT_TRUE(session_.codes.empty());
}

TEST_F(ControlPanelTest, EmptyWhileTheClipboardIsHeldElsewhereStaysOpenSilently) {
  PutTextOnClipboard(clipboardOwner_, "held");
  ClipboardHolder holder;
  ASSERT_TRUE(holder.Opened());
  bool shownAfterEmpty = false;
  qvtest::DialogDriver driver;
  driver.Expect("Control Panel", [&](HWND dialog) {
    PressButton(dialog, 100);
    // Read right after the press: the dialog is still on screen and enabled, so no box came up
    // over it.
    shownAfterEmpty = IsWindowVisible(dialog) && IsWindowEnabled(dialog);  // no box either
  });
  driver.Expect("Control Panel", [&](HWND dialog) {
    // Let go only now, so the clipboard was held throughout the press.
    holder.Release();
    PressButton(dialog, IDCANCEL);
  });
  EXPECT_EQ(Run(), IDCANCEL);
  EXPECT_TRUE(driver.Done());
  EXPECT_TRUE(shownAfterEmpty);
  // The empty failed quietly, and the text is still there.
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
}

TEST_F(ControlPanelTest, ConfirmationsNoKeepsItOpenYesRequestsOnceAndCloses) {
  struct Case {
    int button;
    const char* text;
    unsigned code;
  };
  const Case cases[] = {
      {200, "This will end your Windows session", 0},
      {201, "This will restart your Windows session", 0x42},
      {202, "This will reboot your system", 0x43},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No first, then Yes, for each button, each time with a fresh driver and cleared codes.
    for (int answer : {IDNO, IDYES}) {
      session_.codes.clear();
      HWND dialogSeen = nullptr;
      BoxSeen box;
      qvtest::DialogDriver driver;
      driver.Expect("Control Panel", [&](HWND dialog) {
        dialogSeen = dialog;
        PressButton(dialog, c.button);
      });
      driver.Expect("QV Panel", [&](HWND shown) {
        box = ReadBox(shown);
        PressButton(shown, answer);
      });
      // Still there after No, so Cancel ends it; gone after Yes, so this
      // never runs.
      driver.Expect("Control Panel", [&](HWND dialog) { PressButton(dialog, IDCANCEL); });
      // Yes closes the dialog with IDOK and leaves the third expectation unused; No leaves it open
      // for the Cancel.
      EXPECT_EQ(Run(), answer == IDYES ? IDOK : IDCANCEL);
      EXPECT_EQ(driver.Done(), answer == IDNO);
      // The box is owned by the dialog that raised it.
      EXPECT_EQ(box.owner, dialogSeen);
      EXPECT_NE(std::find(box.texts.begin(), box.texts.end(), c.text), box.texts.end());
      EXPECT_TRUE(box.yes && box.no && !box.others);
      EXPECT_TRUE(box.exclamationIcon);
      if (answer == IDYES) {
        // Exactly one request, carrying the button's code.
        EXPECT_EQ(session_.codes, std::vector<unsigned>{c.code});
      } else {
        EXPECT_TRUE(session_.codes.empty());
      }
    }
  }
}

TEST_F(ControlPanelTest, SessionSeamHandsBackThePreviousHandler) {
  std::vector<std::string> calls;
  // recorderHandler receives the fixture recorder's handler, which the test hands back at the end.
  auto recorderHandler = qv::SetSessionEndHandler([&](unsigned code) { calls.push_back("a" + std::to_string(code)); });
  qv::RequestSessionEnd(0x42);
  auto first = qv::SetSessionEndHandler([&](unsigned code) { calls.push_back("b" + std::to_string(code)); });
  qv::RequestSessionEnd(0x43);
  // first is the a-handler that b replaced, so calling it records "a0". Codes are printed in
  // decimal: 0x42 is 66 and 0x43 is 67.
  first(0);
  EXPECT_EQ(calls, (std::vector<std::string>{"a66", "b67", "a0"}));
  // An empty handler means the real one again, never none.
  qv::SetSessionEndHandler(nullptr);
  // Installing nullptr put in a non-empty handler, which this call returns while the recorder's
  // handler goes back in place.
  EXPECT_TRUE(static_cast<bool>(qv::SetSessionEndHandler(std::move(recorderHandler))));
}

TEST_F(ControlPanelTest, PanelMenuRunsItBusyBelowTheDialogWithTheGaugeHeld) {
  auto& panel = MakePanel();
  // The panel's menu command is sent straight to its window; the fixture's helper checks the rest
  // while the dialog is up.
  ExpectModalFromPanel("Control Panel",
                       [&] { SendMessageA(panel.Handle(), WM_COMMAND, qv::PanelWindow::kCmPanel, 0); });
}

}  // namespace
