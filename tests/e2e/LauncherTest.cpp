// The program launcher from the built program, with real mouse and keyboard
// input: button 1 opens "Run program"; New, typed fields and OK add a line
// and an [Apps] key; a double-click on that line starts RECORDER.EXE in the
// working directory typed for it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/RunningProgram.h"
#include "tests/launcher/Recording.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace qvtest;

// Types the text as keystrokes into whatever has the focus.
void TypeText(const std::string& text) {
  for (const char ch : text) {
    INPUT keys[2] = {};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wScan = static_cast<WORD>(static_cast<unsigned char>(ch));
    keys[0].ki.dwFlags = KEYEVENTF_UNICODE;
    keys[1] = keys[0];
    keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
  }
  Sleep(200);
}

// An edit's text in another program: asked of the edit itself, as
// GetWindowText answers only the text the window was created with.
std::string EditText(HWND dialog, int id) {
  char text[256] = "";
  SendDlgItemMessageA(dialog, id, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
  return text;
}

int ListCount(HWND dialog) { return static_cast<int>(SendDlgItemMessageA(dialog, 101, LB_GETCOUNT, 0, 0)); }

class LauncherEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDirectoryA(work_.c_str(), nullptr);
    ClearRecord(ProgramFolder());
  }
  void TearDown() override {
    ClearRecord(ProgramFolder());
    RemoveDirectoryA(work_.c_str());
  }

  SettingsRestorer restorer_;
  const std::string work_ = "C:\\QVE2E";
};

TEST_F(LauncherEndToEnd, NewEntryTypedThenStartedByDoubleClick) {
  WriteSettingsFile("[Panel]\r\nFont=Arial\r\n[Apps]\r\nApp01=Notepad,NOTEPAD.EXE\r\n");
  RunningPanel running = StartPanel(qvtest::ProgramFile("QVPANEL.EXE"));
  ASSERT_NE(running.panel, nullptr);
  const DWORD id = running.program->Id();

  ClickPanelButton(running.panel, 1);
  HWND run = WaitForWindow(id, "", "Run program");
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(ListCount(run), 1);
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(run, 104)));
  EXPECT_FALSE(GetWindowLongA(running.panel, GWL_EXSTYLE) & WS_EX_TOPMOST);

  // Real input goes to the active window: each dialog is clicked once it is.
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == run; }));
  ClickControl(run, 103);
  HWND properties = WaitForWindow(id, "", "Program Properties");
  ASSERT_NE(properties, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == properties; }));
  const std::string recorder = BuiltRecorder();
  const struct {
    int id;
    std::string text;
  } fields[] = {{101, "Recorder"}, {102, recorder}, {103, work_}};
  for (const auto& field : fields) {
    ClickControl(properties, field.id);
    TypeText(field.text);
  }
  EXPECT_EQ(EditText(properties, 101), "Recorder");
  std::string upper = recorder;
  CharUpperA(upper.data());
  EXPECT_EQ(EditText(properties, 102), upper);  // typed into capitals
  ClickControl(properties, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(properties); }));
  ASSERT_TRUE(WaitUntil([&] { return ListCount(run) == 2; }));

  char value[256] = "";
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, "QV_PANEL.INI");
  GetPrivateProfileStringA("Apps", "App02", "", value, sizeof value, "QV_PANEL.INI");
  EXPECT_EQ(std::string(value), "Recorder," + upper + "," + work_ + ",0");

  // A double-click on the new, second line.
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == run; }));
  ClickListLine(GetDlgItem(run, 101), 1, 2);
  const auto record = WaitForRecord(ProgramFolder());
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(_stricmp(record->commandLine.c_str(), (recorder + " ").c_str()), 0) << record->commandLine;
  EXPECT_EQ(_stricmp(record->currentDirectory.c_str(), work_.c_str()), 0) << record->currentDirectory;
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(run); }));

  PostMessageA(running.panel, WM_COMMAND, 100, 0);
  EXPECT_EQ(running.program->WaitForExit(), 0u);
}

}  // namespace
