// The Font Manager of the built program on a machine with a thousand more
// font families (run in a prefix of its own by scripts/with-families.sh):
// the real mouse scrolls the Fonts list to its last family and tags it, and
// the search by that tag finds it among them all.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/e2e/FontManagerSteps.h"
#include "tests/e2e/RunningProgram.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace qvtest;

constexpr int kCrazyFont = 19;  // the last word of the Member list


class CrowdedFontManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = ReadFileBytes(path_);
    WriteFileBytes(path_, std::nullopt);
  }
  void TearDown() override { WriteFileBytes(path_, saved_); }

  const std::string path_ = qvtest::ProgramFile("FONTINFO.DAT");
  std::optional<std::string> saved_;
};

TEST_F(CrowdedFontManagerTest, TheLastOfAThousandFamiliesIsTaggedAndFound) {
  RunningPanel running = StartPanel(qvtest::ProgramFile("QVPANEL.EXE"));
  ASSERT_NE(running.panel, nullptr);
  const DWORD id = running.program->Id();
  HWND manager = OpenFontManager(running);
  ASSERT_NE(manager, nullptr);
  HWND fonts = GetDlgItem(manager, kFontsList);
  const int count = static_cast<int>(SendMessageA(fonts, LB_GETCOUNT, 0, 0));
  int crowd = 0;
  for (int i = 0; i < count; ++i) crowd += RemoteListLine(fonts, i).rfind("Thousand Family ", 0) == 0;
  ASSERT_GE(crowd, 1000) << "the prefix lacks the thousand families: " << count << " listed, the last "
                        << (count > 0 ? RemoteListLine(fonts, count - 1) : "");

  // The last family, scrolled to and clicked as a user does, then tagged.
  const int last = count - 1;
  const std::string family = RemoteListLine(fonts, last);
  ClickListLine(fonts, last);
  ASSERT_TRUE(WaitUntil([&] { return SendMessageA(fonts, LB_GETCURSEL, 0, 0) == last; }));
  EXPECT_GT(SendMessageA(fonts, LB_GETTOPINDEX, 0, 0), 0);
  ClickListLine(GetDlgItem(manager, kMemberList), kCrazyFont);
  ASSERT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(manager, kRegistered) == BST_CHECKED; }));

  // Find font... by that word alone lists exactly that family.
  ClickControl(manager, kFind);
  HWND attributes = WaitForWindow(id, "", "Font attributes");
  ASSERT_NE(attributes, nullptr);
  ClickListLine(GetDlgItem(attributes, kMemberList), kCrazyFont);
  ASSERT_TRUE(WaitUntil(
      [&] { return SendDlgItemMessageA(attributes, kMemberList, LB_GETSEL, kCrazyFont, 0) > 0; }));
  ClickControl(attributes, IDOK);
  HWND find = WaitForWindow(id, "", "Find font");
  ASSERT_NE(find, nullptr);
  HWND found = GetDlgItem(find, kFontsList);
  ASSERT_TRUE(WaitUntil([&] { return SendMessageA(found, LB_GETCOUNT, 0, 0) > 0; }));
  EXPECT_EQ(SendMessageA(found, LB_GETCOUNT, 0, 0), 1);
  EXPECT_EQ(RemoteListLine(found, 0), family);
  PostMessageA(find, WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(find); }));
}

}  // namespace
