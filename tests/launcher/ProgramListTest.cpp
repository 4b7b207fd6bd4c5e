// The program list in [Apps] through the real profile functions: entries
// read, written, appended and deleted with renumbering, and the list filled
// from them.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "launcher/ProgramList.h"
#include "tests/launcher/LauncherFixture.h"

namespace {

using qvtest::AppsSection;
using qvtest::ListLines;
using qvtest::WriteApps;
using Lines = std::vector<std::string>;

// A window with the list box that the program list fills (id 101).
class ListHost {
 public:
  ListHost() {
    window_ = CreateWindowExA(0, "STATIC", "host", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr, nullptr, nullptr);
    list_ = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY, 0, 0, 280, 180, window_,
                            reinterpret_cast<HMENU>(101), nullptr, nullptr);
  }
  ~ListHost() { DestroyWindow(window_); }
  HWND Window() const { return window_; }
  Lines Fill(int selection = -1) {
    qv::FillProgramList(window_, selection);
    return ListLines(list_);
  }
  int Selection() const { return static_cast<int>(SendMessageA(list_, LB_GETCURSEL, 0, 0)); }

 private:
  HWND window_;
  HWND list_;
};

class ProgramListTest : public qvtest::LauncherFixture {
 protected:
  const Lines four_ = {"App01=One,ONE.EXE,C:\\ONE,0", "App02=Two,TWO.EXE,,1", "App03=Three,THREE.EXE,C:\\,0",
                       "App04=Four,FOUR.EXE"};
};

TEST_F(ProgramListTest, ReadEntryFromTheFile) {
  WriteApps(four_);
  const qv::ProgramEntry two = qv::ReadEntry(2);
  EXPECT_EQ(two.Description, "Two");
  EXPECT_EQ(two.Command, "TWO.EXE");
  EXPECT_EQ(two.WorkingDir, "");
  EXPECT_EQ(two.RunMinimized, 1);
  const qv::ProgramEntry missing = qv::ReadEntry(5);
  EXPECT_EQ(missing.Description, "");
  EXPECT_EQ(missing.Command, "");
  EXPECT_EQ(missing.RunMinimized, 0);
}

TEST_F(ProgramListTest, WriteAndAppendStoreTheWrittenForm) {
  WriteApps(four_);
  qv::ProgramEntry entry = qv::ReadEntry(4);
  qv::WriteEntry(4, entry);  // the two-part default form comes back whole
  entry.RunMinimized = 1;
  ASSERT_TRUE(qv::AppendEntry(4, entry));
  Lines expected = four_;
  expected[3] = "App04=Four,FOUR.EXE,,0";
  expected.push_back("App05=Four,FOUR.EXE,,1");
  EXPECT_EQ(AppsSection(), expected);
  // A comma typed into a field is stored unchanged.
  entry.Description = "A, B";
  qv::WriteEntry(1, entry);
  EXPECT_EQ(AppsSection()[0], "App01=A, B,FOUR.EXE,,1");
}

TEST_F(ProgramListTest, DeleteRenumbersTheEntriesAfterIt) {
  struct Case {
    const char* name;
    Lines before;
    int position;
    Lines after;
  };
  const Case cases[] = {
      {"first", four_, 0, {"App01=Two,TWO.EXE,,1", "App02=Three,THREE.EXE,C:\\,0", "App03=Four,FOUR.EXE"}},
      {"middle", four_, 1, {"App01=One,ONE.EXE,C:\\ONE,0", "App02=Three,THREE.EXE,C:\\,0", "App03=Four,FOUR.EXE"}},
      {"last", four_, 3, {"App01=One,ONE.EXE,C:\\ONE,0", "App02=Two,TWO.EXE,,1", "App03=Three,THREE.EXE,C:\\,0"}},
      {"only", {"App01=Only,ONLY.EXE,,0"}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteApps(c.before);
    qv::DeleteEntry(c.position, static_cast<int>(c.before.size()));
    EXPECT_EQ(AppsSection(), c.after);
  }
}

// Entries at their limits are read, listed and moved down whole: the value
// of one is longer than any fixed buffer the list once read into.
TEST_F(ProgramListTest, LongEntriesStayWhole) {
  qv::ProgramEntry longest;
  longest.Description = std::string(39, 'D');
  longest.Command = "\"C:\\" + std::string(1000, 'C') + ".EXE\" -X";
  longest.WorkingDir = "C:\\" + std::string(256, 'W');
  const std::string value = qv::FormatEntryValue(longest);
  ASSERT_GT(value.size(), 1300u);
  WriteApps({"App01=One,ONE.EXE,,0", "App02=" + value, "App03=" + value});
  const qv::ProgramEntry read = qv::ReadEntry(2);
  EXPECT_EQ(read.Command, longest.Command);
  EXPECT_EQ(read.WorkingDir, longest.WorkingDir);
  ListHost host;
  EXPECT_EQ(host.Fill(), (Lines{"One", longest.Description, longest.Description}));
  qv::DeleteEntry(0, 3);
  EXPECT_EQ(AppsSection(), (Lines{"App01=" + value, "App02=" + value}));
  qv::WriteEntry(1, read);
  EXPECT_EQ(AppsSection()[0], "App01=" + value);
}

TEST_F(ProgramListTest, FillListsDescriptionsInOrderAndSelects) {
  ListHost host;
  WriteApps(four_);
  EXPECT_EQ(host.Fill(2), (Lines{"One", "Two", "Three", "Four"}));
  EXPECT_EQ(host.Selection(), 2);
  host.Fill(-1);
  EXPECT_EQ(host.Selection(), LB_ERR);
  WriteApps({});
  EXPECT_TRUE(host.Fill().empty());
}

TEST_F(ProgramListTest, AnEmptyValueEndsTheList) {
  ListHost host;
  WriteApps({"App01=One,ONE.EXE", "App02=Two,TWO.EXE", "App03=", "App04=Four,FOUR.EXE"});
  EXPECT_EQ(host.Fill(), (Lines{"One", "Two"}));
  WriteApps({"App01=One,ONE.EXE", "App03=Three,THREE.EXE"});  // a gap does the same
  EXPECT_EQ(host.Fill(), (Lines{"One"}));
}

// Every line stands for the entry its position names, also when a
// hand-edited value has no comma or an overlong description.
TEST_F(ProgramListTest, LinesAndEntryNumbersAgree) {
  ListHost host;
  const std::string longDescription(60, 'L');
  WriteApps({"App01=One,ONE.EXE", "App02=No comma at all", "App03=" + longDescription + ",LONG.EXE",
             "App04=Four,FOUR.EXE"});
  const Lines lines = host.Fill();
  ASSERT_EQ(lines, (Lines{"One", "No comma at all", longDescription.substr(0, 39), "Four"}));
  for (int position = 0; position < 4; ++position) {
    EXPECT_EQ(qv::ReadEntry(position + 1).Description, lines[static_cast<size_t>(position)]);
  }
}

// Entry 100 lives under App:0; from 130 on a key would hold '=', which the
// file cannot keep apart from the value, so the list ends at 129.
TEST_F(ProgramListTest, KeysPastNinetyNineAndTheLastNumber) {
  ListHost host;
  Lines lines;
  for (int number = 1; number <= 140; ++number) {
    lines.push_back(qv::EntryKey(number) + "=Entry " + std::to_string(number) + ",E.EXE");
  }
  WriteApps(lines);
  const Lines listed = host.Fill();
  ASSERT_EQ(listed.size(), 129u);
  EXPECT_EQ(listed[99], "Entry 100");
  EXPECT_EQ(listed[128], "Entry 129");
  EXPECT_EQ(qv::ReadEntry(100).Description, "Entry 100");

  WriteApps(Lines(lines.begin(), lines.begin() + 129));
  const auto before = qvtest::ReadSettingsFile();
  EXPECT_FALSE(qv::AppendEntry(129, qv::ReadEntry(1)));
  EXPECT_EQ(qvtest::ReadSettingsFile(), before);
  EXPECT_TRUE(qv::AppendEntry(128, qv::ReadEntry(1)));
  EXPECT_EQ(AppsSection()[128], "App<9=Entry 1,E.EXE,,0");
}

}  // namespace
