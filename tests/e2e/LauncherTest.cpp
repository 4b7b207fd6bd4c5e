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

// Presses and releases a key, with Shift held when asked.
void PressKey(WORD key, bool shift = false) {
  INPUT keys[4] = {};
  int count = 0;
  const auto add = [&](WORD vk, DWORD flags) {
    keys[count].type = INPUT_KEYBOARD;
    keys[count].ki.wVk = vk;
    keys[count].ki.dwFlags = flags;
    ++count;
  };
  if (shift) add(VK_SHIFT, 0);
  add(key, 0);
  add(key, KEYEVENTF_KEYUP);
  if (shift) add(VK_SHIFT, KEYEVENTF_KEYUP);
  SendInput(static_cast<UINT>(count), keys, sizeof(INPUT));
  Sleep(100);
}

// The [Apps] value of an entry, read afresh from the file.
std::string AppsValue(const char* key) {
  std::string value(8192, '\0');
  WritePrivateProfileStringA(nullptr, nullptr, nullptr, "QV_PANEL.INI");
  value.resize(GetPrivateProfileStringA("Apps", key, "", value.data(), static_cast<DWORD>(value.size()),
                                        "QV_PANEL.INI"));
  return value;
}

// An edit's text in another program: asked of the edit itself, as
// GetWindowText answers only the text the window was created with.
std::string EditText(HWND dialog, int id) {
  char text[2048] = "";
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

  EXPECT_EQ(AppsValue("App02"), "Recorder," + upper + "," + work_ + ",0");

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

// Browse to a program whose folder and name hold spaces, the folder longer
// than any field once held; OK stores it quoted, with parameters typed after
// it; a Delete above it moves it down whole; a double-click starts it with
// its parameters in its working directory, and not the program of the same
// name planted beside QVPANEL.EXE.
TEST_F(LauncherEndToEnd, BrowsedProgramInALongFolderWithSpaces) {
  const std::string folder = "C:\\QV E2E " + std::string(180, 'L') + " FOLDER";
  const std::string program = folder + "\\MY RECORDER.EXE";
  const std::string planted = ShippedFolder() + "MY RECORDER.EXE";
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  ASSERT_TRUE(CopyFileA(BuiltRecorder().c_str(), program.c_str(), FALSE));
  ASSERT_TRUE(CopyFileA(BuiltRecorder().c_str(), planted.c_str(), FALSE));
  ClearRecord(folder);
  ClearRecord(ShippedFolder());
  struct Cleanup {
    std::string folder, program, planted;
    ~Cleanup() {
      DeleteFileA(planted.c_str());
      ClearRecord(ShippedFolder());
      DeleteFileA(program.c_str());
      ClearRecord(folder);
      RemoveDirectoryA(folder.c_str());
    }
  } cleanup{folder, program, planted};

  WriteSettingsFile("[Panel]\r\nFont=Arial\r\n[Apps]\r\nApp01=Notepad,NOTEPAD.EXE\r\n");
  RunningPanel running = StartPanel(ShippedFolder() + "QVPANEL.EXE");
  ASSERT_NE(running.panel, nullptr);
  const DWORD id = running.program->Id();

  ClickPanelButton(running.panel, 1);
  HWND run = WaitForWindow(id, "", "Run program");
  ASSERT_NE(run, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == run; }));
  ClickControl(run, 103);
  HWND properties = WaitForWindow(id, "", "Program Properties");
  ASSERT_NE(properties, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == properties; }));

  ClickControl(properties, 105);
  HWND open = WaitForWindow(id, "", "Browse Programs");
  ASSERT_NE(open, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == open; }));
  // The file name box, its offered pattern replaced by the path.
  ClickControl(open, GetDlgItem(open, 0x480) ? 0x480 : 0x47c);
  PressKey(VK_HOME);
  PressKey(VK_END, true);
  TypeText(program);
  ClickControl(open, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(open); }));
  ASSERT_TRUE(WaitUntil([&] { return EditText(properties, 102) == "\"MY RECORDER.EXE\""; }))
      << EditText(properties, 102);
  EXPECT_EQ(EditText(properties, 103), folder);
  EXPECT_EQ(EditText(properties, 101), "MY RECORDER");

  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == properties; }));
  ClickControl(properties, 102);
  PressKey(VK_END);
  TypeText(" -x one");
  ClickControl(properties, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(properties); }));
  ASSERT_TRUE(WaitUntil([&] { return ListCount(run) == 2; }));
  const std::string stored = "MY RECORDER,\"MY RECORDER.EXE\" -X ONE," + folder + ",0";
  EXPECT_EQ(AppsValue("App02"), stored);

  // Delete the line above it: it moves down whole.
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == run; }));
  ClickListLine(GetDlgItem(run, 101), 0);
  ClickControl(run, 105);
  HWND confirm = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (HWND window : TopLevelWindows(id, "", "QV Panel")) {
      if (GetWindow(window, GW_OWNER) == run) confirm = window;
    }
    return confirm != nullptr && GetForegroundWindow() == confirm;
  }));
  ClickControl(confirm, IDYES);
  ASSERT_TRUE(WaitUntil([&] { return ListCount(run) == 1; }));
  EXPECT_EQ(AppsValue("App01"), stored);
  EXPECT_EQ(AppsValue("App02"), "");

  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == run; }));
  ClickListLine(GetDlgItem(run, 101), 0, 2);
  const auto record = WaitForRecord(folder);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(_stricmp(record->commandLine.c_str(), ("\"" + program + "\"  -X ONE").c_str()), 0)
      << record->commandLine;
  EXPECT_EQ(_stricmp(record->currentDirectory.c_str(), folder.c_str()), 0) << record->currentDirectory;
  EXPECT_FALSE(WaitForRecord(ShippedFolder(), 500).has_value());
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(run); }));

  PostMessageA(running.panel, WM_COMMAND, 100, 0);
  EXPECT_EQ(running.program->WaitForExit(), 0u);
}

// An entry whose program and working directory lie in a folder named in
// Cyrillic and CJK letters with spaces, as the file holds it in UTF-8: the
// list shows it in its own letters, and a double-click starts that program
// there with its parameters.
TEST_F(LauncherEndToEnd, EntryInAFolderOfAnyLettersStartsThere) {
  const std::string folder = "C:\\QV \xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0 \xE6\x96\x87\xE4\xBB\xB6\xE5\xA4\xB9";
  const std::string name = "\xD0\x97\xD0\x90\xD0\x9F\xD0\x98\xD0\xA1\xD0\xAC \xE8\xA8\x98\xE9\x8C\xB2.EXE";
  const std::string description = "\xD0\x97\xD0\xB0\xD0\xBF\xD0\xB8\xD1\x81\xD1\x8C";
  const std::string program = folder + "\\" + name;
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
  ASSERT_TRUE(CopyFileA(BuiltRecorder().c_str(), program.c_str(), FALSE));
  ClearRecord(folder);
  struct Cleanup {
    std::string folder, program;
    ~Cleanup() {
      DeleteFileA(program.c_str());
      ClearRecord(folder);
      RemoveDirectoryA(folder.c_str());
    }
  } cleanup{folder, program};

  WriteSettingsFile("[Panel]\r\nFont=Arial\r\n[Apps]\r\nApp01=" + description + ",\"" + name + "\" -x," + folder +
                    ",0\r\n");
  RunningPanel running = StartPanel(ShippedFolder() + "QVPANEL.EXE");
  ASSERT_NE(running.panel, nullptr);
  const DWORD id = running.program->Id();

  ClickPanelButton(running.panel, 1);
  HWND run = WaitForWindow(id, "", "Run program");
  ASSERT_NE(run, nullptr);
  ASSERT_EQ(ListCount(run), 1);
  EXPECT_EQ(RemoteListLine(GetDlgItem(run, 101), 0), description);

  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == run; }));
  ClickListLine(GetDlgItem(run, 101), 0, 2);
  const auto record = WaitForRecord(folder);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->commandLine, "\"" + program + "\"  -x") << record->commandLine;
  EXPECT_EQ(record->currentDirectory, folder) << record->currentDirectory;
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(run); }));

  PostMessageA(running.panel, WM_COMMAND, 100, 0);
  EXPECT_EQ(running.program->WaitForExit(), 0u);
}

}  // namespace
