// The Font Manager from the built program, with the real mouse: panel
// button 3 opens it, a family is tagged by clicking and saved, and after
// closing and opening again its tags are back; the panel's Close asks about
// unsaved tags first.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "fonts/FontInfoFormat.h"
#include "tests/e2e/FontManagerSteps.h"
#include "tests/e2e/RunningProgram.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace qvtest;

class FontManagerEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qv::RegisterFontStreamTypes();
    saved_ = ReadFileBytes(path_);
    WriteFileBytes(path_, std::nullopt);
  }
  void TearDown() override { WriteFileBytes(path_, saved_); }

  SettingsRestorer settings_;
  const std::string program_ = qvtest::ProgramFile("QVPANEL.EXE");
  const std::string path_ = qvtest::ProgramFile("FONTINFO.DAT");
  std::optional<std::string> saved_;
};

TEST_F(FontManagerEndToEndTest, TagsSavedByClickingAreBackAfterReopening) {
  RunningPanel running = StartPanel(program_);
  ASSERT_NE(running.panel, nullptr);
  HWND window = OpenFontManager(running);
  ASSERT_NE(window, nullptr);

  // The first family, then "Sans-serif" in the Member list, then Save.
  ASSERT_TRUE(TagFirstFamily(window));
  ASSERT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(window, kRegistered) == BST_CHECKED; }));
  ClickControl(window, kSave);
  ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(path_).has_value(); }));

  // Nothing is left unsaved: closing asks nothing.
  PostMessageA(window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(window); }));

  window = OpenFontManager(running);
  ASSERT_NE(window, nullptr);
  ClickListLine(GetDlgItem(window, kFontsList), 0);
  EXPECT_TRUE(WaitUntil([&] { return ListLineSelected(window, kMemberList, 1); }));
  EXPECT_FALSE(ListLineSelected(window, kMemberList, 0));
  EXPECT_EQ(IsDlgButtonChecked(window, kRegistered), static_cast<UINT>(BST_CHECKED));

  // An unsaved tag, then the panel's Close: the question comes first, and
  // Cancel keeps the program running.
  ClickListLine(GetDlgItem(window, kMemberList), 0);
  ASSERT_TRUE(WaitUntil([&] { return ListLineSelected(window, kMemberList, 0); }));
  PostMessageA(running.panel, WM_COMMAND, 100, 0);
  HWND question = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (HWND candidate : TopLevelWindows(running.program->Id(), "", "Font Manager")) {
      if (candidate != window) question = candidate;
    }
    return question != nullptr;
  }));
  PostMessageA(question, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(running.program->WaitForExit(1000), STILL_ACTIVE);

  // Close again, and No: the program ends and the file keeps the saved tags.
  const std::optional<std::string> savedFile = ReadFileBytes(path_);
  PostMessageA(running.panel, WM_COMMAND, 100, 0);
  question = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    for (HWND candidate : TopLevelWindows(running.program->Id(), "", "Font Manager")) {
      if (candidate != window) question = candidate;
    }
    return question != nullptr;
  }));
  PostMessageA(question, WM_COMMAND, IDNO, 0);
  EXPECT_EQ(running.program->WaitForExit(), 0u);
  EXPECT_EQ(ReadFileBytes(path_), savedFile);

  // The saved file holds the tag on the first record.
  const std::string bytes = savedFile.value_or("");
  qv::MemoryFile file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  qv::ObjectStream stream(&file, qv::ObjectStream::Direction::Read);
  const qv::FontInfoContent content = qv::ReadFontInfo(stream);
  ASSERT_NE(content.collection, nullptr);
  EXPECT_EQ(content.collection->At(0).attributes, 1u << 1);
  EXPECT_EQ(content.collection->At(0).registered, 1);
}

}  // namespace
