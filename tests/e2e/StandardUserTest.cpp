// The built program as a standard user runs it, who may write neither to the
// Windows directory nor to the program's folder (tests/e2e/standard_user.sh
// makes such a user and runs this from a read-only copy of the program):
// a launcher entry added and a font tagged and saved are there again at the
// next start, kept in the user's own folder, which started from the
// settings file found in the Windows directory.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fonts/FontInfoFormat.h"
#include "platform/ProgramDirectory.h"
#include "tests/e2e/FontManagerSteps.h"
#include "tests/e2e/RunningProgram.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace qvtest;

constexpr int kProgramList = 101, kNew = 103;

std::string UserFolder() {
  char appData[MAX_PATH] = "";
  GetEnvironmentVariableA("APPDATA", appData, sizeof appData);
  return std::string(appData) + "\\QV Panel";
}

std::string WindowsFolderFile(const char* name) {
  char folder[MAX_PATH];
  GetWindowsDirectoryA(folder, sizeof folder);
  return std::string(folder) + "\\" + name;
}

// The lines of a list box in another program, asked in the wide form.
std::vector<std::string> ListLines(HWND list) {
  std::vector<std::string> lines;
  const int count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t text[256] = L"";
    SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    char narrow[256] = "";
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof narrow, nullptr, nullptr);
    lines.emplace_back(narrow);
  }
  return lines;
}

void PressIn(HWND dialog, int id) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class StandardUserTest : public ::testing::Test {
 protected:
  HWND OpenRunProgram(const RunningPanel& running) {
    ClickPanelButton(running.panel, 1);
    return WaitForWindow(running.program->Id(), "", "Run program");
  }
  // Close, answering No to a question about unsaved tags should one come.
  static DWORD Close(RunningPanel& running) {
    PostMessageA(running.panel, WM_COMMAND, 100, 0);
    WaitUntil([&] {
      for (HWND question : TopLevelWindows(running.program->Id(), "", "Font Manager")) {
        if (GetDlgItem(question, IDNO)) PostMessageA(question, WM_COMMAND, IDNO, 0);
      }
      return running.program->WaitForExit(0) != STILL_ACTIVE;
    });
    return running.program->WaitForExit();
  }

  const std::string program_ = qv::ProgramDirectoryFile("QVPANEL.EXE");
  const std::string userSettings_ = UserFolder() + "\\QV_PANEL.INI";
  const std::string userFonts_ = UserFolder() + "\\FONTINFO.DAT";
};

TEST_F(StandardUserTest, EntryAndTagsAreKeptInTheUsersFolder) {
  qv::RegisterFontStreamTypes();
  const std::optional<std::string> shared = ReadFileBytes(WindowsFolderFile("QV_PANEL.INI"));
  ASSERT_TRUE(shared.has_value()) << "the script puts a settings file in the Windows directory";
  ASSERT_FALSE(ReadFileBytes(userSettings_).has_value()) << "the script starts without the user's files";

  // First start: one entry added, one family tagged and saved.
  RunningPanel running = StartPanel(program_);
  ASSERT_NE(running.panel, nullptr);
  HWND run = OpenRunProgram(running);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(ListLines(GetDlgItem(run, kProgramList)), std::vector<std::string>{"Admin tool"});
  PressIn(run, kNew);
  HWND properties = WaitForWindow(running.program->Id(), "", "Program Properties");
  ASSERT_NE(properties, nullptr);
  SendDlgItemMessageA(properties, 101, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Standard"));
  SendDlgItemMessageA(properties, 102, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("NOTEPAD.EXE"));
  PressIn(properties, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return ListLines(GetDlgItem(run, kProgramList)).size() == 2; }));
  // No box: the write went through.
  EXPECT_TRUE(TopLevelWindows(running.program->Id(), "", "QV Panel").empty());
  PressIn(run, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(run); }));

  HWND fonts = OpenFontManager(running);
  ASSERT_NE(fonts, nullptr);
  ASSERT_TRUE(TagFirstFamily(fonts));
  ClickControl(fonts, kSave);
  ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(userFonts_).has_value(); }));
  // A failed save would show its box under "ERROR!".
  EXPECT_TRUE(TopLevelWindows(running.program->Id(), "", "ERROR!").empty());
  EXPECT_EQ(Close(running), 0u);

  // Second start: both are back.
  running = StartPanel(program_);
  ASSERT_NE(running.panel, nullptr);
  run = OpenRunProgram(running);
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(ListLines(GetDlgItem(run, kProgramList)), (std::vector<std::string>{"Admin tool", "Standard"}));
  PressIn(run, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(run); }));
  fonts = OpenFontManager(running);
  ASSERT_NE(fonts, nullptr);
  ClickListLine(GetDlgItem(fonts, kFontsList), 0);
  EXPECT_TRUE(WaitUntil([&] { return ListLineSelected(fonts, kMemberList, 1); }));
  EXPECT_EQ(Close(running), 0u);

  // Where they are: the user's folder; the shared settings file unchanged.
  const std::string settings = ReadFileBytes(userSettings_).value_or("");
  EXPECT_NE(settings.find("App01=Admin tool,ADMIN.EXE"), std::string::npos) << settings;
  EXPECT_NE(settings.find("App02=Standard,NOTEPAD.EXE,,0"), std::string::npos) << settings;
  EXPECT_EQ(ReadFileBytes(WindowsFolderFile("QV_PANEL.INI")), shared);
  EXPECT_FALSE(ReadFileBytes(qv::ProgramDirectoryFile("FONTINFO.DAT")).has_value());
  const std::string bytes = ReadFileBytes(userFonts_).value_or("");
  qv::MemoryFile file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  qv::ObjectStream stream(&file, qv::ObjectStream::Direction::Read);
  const qv::FontInfoContent content = qv::ReadFontInfo(stream);
  ASSERT_NE(content.collection, nullptr);
  EXPECT_EQ(content.collection->At(0).attributes, 1u << 1);
}

}  // namespace
