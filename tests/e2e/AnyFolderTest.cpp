// The built program copied, under a name of its own, into a folder named
// with Cyrillic and Chinese letters and a space, its path 200 characters
// long: it starts, keeps its font tags beside itself, and lists and copies
// its own file name in its letters.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/FontManagerSteps.h"
#include "tests/e2e/RunningProgram.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace qvtest;

constexpr const char* kProgramName = "QV \xD0\x9F\xD0\xB0\xD0\xBD\xD0\xB5\xD0\xBB\xD1\x8C \xE9\x9D\xA2\xE6\x9D\xBF.EXE";

size_t Characters(const std::string& text) {
  return static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0));
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }


std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
      const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
      text.resize(static_cast<size_t>(length > 0 ? length - 1 : 0));
      WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

class AnyFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char temp[MAX_PATH];
    GetTempPathA(sizeof temp, temp);
    folders_.push_back(std::string(temp) + "QV \xD0\x9F\xD0\xB0\xD0\xBF\xD0\xBA\xD0\xB0 \xE6\x96\x87\xE4\xBB\xB6\xE5\xA4\xB9");
    // Each step a name of its own, short enough for a Unix file name.
    for (int step = 1; Characters(folders_.back()) < 200; ++step) {
      folders_.push_back(folders_.back() + "\\\xD0\x94\xD0\xBB\xD0\xB8\xD0\xBD\xD0\xBD\xD1\x8B\xD0\xB9 \xE8\xB7\xAF\xE5\xBE\x84 " +
                         std::to_string(step));
    }
    for (const std::string& folder : folders_) CreateDirectoryA(folder.c_str(), nullptr);
    folder_ = folders_.back();
    program_ = folder_ + "\\" + kProgramName;
    for (const char* file : {"BWCC.DLL", "RODA.DLL"}) {
      CopyFileA(qvtest::ProgramFile(file).c_str(), (folder_ + "\\" + file).c_str(), FALSE);
    }
    CopyFileA(qvtest::ProgramFile("QVPANEL.EXE").c_str(), program_.c_str(), FALSE);
  }
  void TearDown() override {
    for (const char* file : {"BWCC.DLL", "RODA.DLL", "FONTINFO.DAT"}) DeleteFileA((folder_ + "\\" + file).c_str());
    DeleteFileA(program_.c_str());
    for (auto folder = folders_.rbegin(); folder != folders_.rend(); ++folder) RemoveDirectoryA(folder->c_str());
  }

  SettingsRestorer settings_;
  std::vector<std::string> folders_;
  std::string folder_;
  std::string program_;
};

TEST_F(AnyFolderTest, StartsKeepsItsFontTagsAndListsAndCopiesItsOwnName) {
  // This test program carries the program's manifest: it speaks UTF-8 too.
  ASSERT_EQ(GetACP(), static_cast<UINT>(CP_UTF8));
  ASSERT_GE(Characters(folder_), 200u);
  ASSERT_TRUE(Exists(program_)) << "the folder could not be made";

  // Starts: the panel, no status box.
  RunningPanel running = StartPanel(program_);
  ASSERT_NE(running.panel, nullptr);
  EXPECT_TRUE(TopLevelWindows(running.program->Id(), "", "Application Error").empty());

  // A tag and Save: FONTINFO.DAT beside the program.
  const std::string fontInfo = folder_ + "\\FONTINFO.DAT";
  HWND fonts = OpenFontManager(running);
  ASSERT_NE(fonts, nullptr);
  ASSERT_TRUE(TagFirstFamily(fonts));
  ClickControl(fonts, kSave);
  ASSERT_TRUE(WaitUntil([&] { return Exists(fontInfo); }));
  PostMessageA(running.panel, WM_COMMAND, 100, 0);
  ASSERT_EQ(running.program->WaitForExit(), 0u);

  // The next start reads it back: the family has its tag.
  running = StartPanel(program_);
  ASSERT_NE(running.panel, nullptr);
  fonts = OpenFontManager(running);
  ASSERT_NE(fonts, nullptr);
  ClickListLine(GetDlgItem(fonts, kFontsList), 0);
  EXPECT_TRUE(WaitUntil([&] { return ListLineSelected(fonts, kMemberList, 1); }));
  PostMessageA(fonts, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(fonts); }));

  // The module list names the program's file in its own letters.
  PostMessageA(running.panel, WM_COMMAND, 108, 0);
  HWND modules = WaitForWindow(running.program->Id(), "BORDLG_QVMEMINFO", "Module list");
  ASSERT_NE(modules, nullptr);
  HWND list = GetDlgItem(modules, 100);
  std::string line;
  const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
  for (int index = 2; index < count && line.empty(); ++index) {
    const std::string text = RemoteListLine(list, index);
    if (text.find(std::string("\t") + kProgramName + "\t") != std::string::npos) line = text;
  }
  ASSERT_FALSE(line.empty()) << "no module line names " << kProgramName;

  // Ctrl+C from the keyboard copies the lines intact.
  if (OpenClipboard(nullptr)) {
    EmptyClipboard();
    CloseClipboard();
  }
  ClickListLine(list, 0);
  keybd_event(VK_CONTROL, 0, 0, 0);
  keybd_event('C', 0, 0, 0);
  keybd_event('C', 0, KEYEVENTF_KEYUP, 0);
  keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
  ASSERT_TRUE(WaitUntil([] { return IsClipboardFormatAvailable(CF_UNICODETEXT) != FALSE; }));
  EXPECT_NE(ClipboardText().find(line + "\r\n"), std::string::npos);

  PostMessageA(running.panel, WM_COMMAND, 100, 0);
  EXPECT_EQ(running.program->WaitForExit(), 0u);
}

}  // namespace
