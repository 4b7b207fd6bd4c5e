// The lines of every list and map on a fixed system, the drill-down from a
// list line to its map, and the module handles and names.
#include "sysinfo/SystemLists.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ModuleNames.h"
#include "tests/sysinfo/SampleSystem.h"

namespace {

using Lines = std::vector<std::string>;
using qvtest::SampleHelp;

// PROGMAN (task 100, instance 7) owns blocks 1, 7 and 9. Its minimum of 4096 + 8192 = 12288 counts
// block 7 once, though it is both owned and the instance. Its maximum adds discardable block 9,
// giving 13288. CLOCK's instance 13 is owned by module 301 yet still counts, giving 50 and 50. The
// totals add the maxima (13288 + 1234567890623 + 50 = 1234567903961) and the minima
// (1234567902461), so sizes past 32 bits must survive.
TEST(SystemListsTest, TaskListCountsAnInstanceBlockOnceAndDiscardableOnlyInTheMaxima) {
  auto help = SampleHelp();
  const qv::TaskListLines list = qv::MakeTaskList(help);
  EXPECT_TRUE(list.anyTask);
  EXPECT_EQ(list.lines, (Lines{
                            "Handle\tMin mem\tMax mem\tDescription",
                            "----------\t-------------\t-------------\t-----------------",
                            "100\t12288\t13288\tPROGMAN",
                            "200\t1234567890123\t1234567890623\tNOTEPAD",
                            "300\t50\t50\tCLOCK",
                            "",
                            "Total memory:\t1234567903961",
                            "Minimum memory:\t1234567902461",
                        }));
}

// With an empty state, the header, rule, blank line and zero totals all remain, and anyTask is
// false.
TEST(SystemListsTest, NoTaskLeavesTheFrameAndZeroTotals) {
  auto help = SampleHelp({});
  const qv::TaskListLines list = qv::MakeTaskList(help);
  EXPECT_FALSE(list.anyTask);
  EXPECT_EQ(list.lines, (Lines{
                            "Handle\tMin mem\tMax mem\tDescription",
                            "----------\t-------------\t-------------\t-----------------",
                            "",
                            "Total memory:\t0",
                            "Minimum memory:\t0",
                        }));
  // The module and class lists keep only their two header lines when nothing is known.
  EXPECT_EQ(qv::MakeModuleList(help).size(), 2u);
  EXPECT_EQ(qv::MakeClassList(help).size(), 2u);
}

// The file name is the part after the last backslash or colon, so "D:LOADER" gives "LOADER". It is
// padded with spaces to 12 characters so the tab columns line up. "kernel32.dll" is exactly 12 and
// gets no pad, and "kernelbase.dll" at 14 is kept whole rather than cut.
TEST(SystemListsTest, ModuleListPadsFileNamesToTwelveAndKeepsLongOnesWhole) {
  auto help = SampleHelp();
  EXPECT_EQ(qv::MakeModuleList(help), (Lines{
                                          "Handle\tFilename\t\tDescription",
                                          "-----------\t----------------\t-----------------",
                                          "301\tPROGMAN.EXE \tPROGMAN",
                                          "303\tGDI.EXE     \tGDI",
                                          "305\tkernel32.dll\tKERNEL32",
                                          "307\tkernelbase.dll\tKERNELBASE",
                                          "309\tLOADER      \tLOADER",
                                      }));
}

TEST(SystemListsTest, ClassListRepeatsModulesAndShowsNoNameForAnUnknownOne) {
  auto help = SampleHelp();
  // Each module name is followed by 16 spaces before the tab. A class with module handle 0 gets
  // only the spaces, and PROGMAN is written again for each of its classes.
  const std::string gap(16, ' ');
  EXPECT_EQ(qv::MakeClassList(help), (Lines{
                                         "Module\t\tClass",
                                         "--------\t\t--------",
                                         "PROGMAN" + gap + "\tProgman",
                                         "PROGMAN" + gap + "\tButton",
                                         gap + "\tOrphan",
                                         "KERNEL32" + gap + "\tEdit",
                                     }));
}

// The map for task 100 lists its own blocks, then block 7 a second time as the instance, then,
// after the MODULE line, module 301's blocks except its DGroup 13. Flags read "Disc " for
// discardable, "DDE " for shared and "Disc/ded " for discarded, in that order. In the sums the
// instance counts twice: the minimum is 4096 + 8192 + 8192 = 20480, and the maximum adds block 9's
// 1000 for 21480. The module's minimum leaves out discardable block 12 (70), while its maximum
// includes it (370).
TEST(SystemListsTest, TaskMapListsTheInstanceTwiceLeavesOutTheModulesDGroupAndSums) {
  auto help = SampleHelp();
  EXPECT_EQ(qv::MakeTaskMap(help, 100), (Lines{
                                            "Handle\tMemory\tFlags\tDescription",
                                            "----------\t-----------\t-----------\t-----------------",
                                            "1\t4096\t\tData",
                                            "7\t8192\t\tDGroup",
                                            "7\t8192\t\tDGroup",
                                            "9\t1000\tDisc \tRES. Dialog",
                                            "------------ MODULE ------------",
                                            "12\t300\tDisc Disc/ded \tCode",
                                            "14\t70\tDDE \tRES. Unknown",
                                            "",
                                            "       \tmin\tmax",
                                            "       \t-------\t------",
                                            "Instance:\t20480\t21480",
                                            "Module:\t70\t370",
                                            "Total:\t20550\t21850",
                                        }));
}

// NOTEPAD has module and instance 0, so nothing follows the MODULE line. Block 30, owned by handle
// 0, is not taken in either. Its sums come from its own blocks only: 1234567890123 for the
// minimum, plus the discardable 500 for the maximum.
TEST(SystemListsTest, TaskMapWithoutModuleOrInstanceShowsNoFreeSpace) {
  auto help = SampleHelp();
  const Lines map = qv::MakeTaskMap(help, 200);
  EXPECT_EQ(Lines(map.begin() + 2, map.end()), (Lines{
                                                   "20\t500\tDisc DDE Disc/ded \tData",
                                                   "40\t1234567890123\t\tInternal",
                                                   "------------ MODULE ------------",
                                                   "",
                                                   "       \tmin\tmax",
                                                   "       \t-------\t------",
                                                   "Instance:\t1234567890123\t1234567890623",
                                                   "Module:\t0\t0",
                                                   "Total:\t1234567890123\t1234567890623",
                                               }));
  // A task that has gone since its list was filled.
  const Lines gone = qv::MakeTaskMap(help, 999);
  // A handle that matches no task still yields the frame with zero sums instead of failing.
  EXPECT_EQ(Lines(gone.begin() + 2, gone.end()), (Lines{
                                                     "------------ MODULE ------------",
                                                     "",
                                                     "       \tmin\tmax",
                                                     "       \t-------\t------",
                                                     "Instance:\t0\t0",
                                                     "Module:\t0\t0",
                                                     "Total:\t0\t0",
                                                 }));
}

// Unlike the task map, the module map includes the DGroup 13 and ends at the last block, with no
// MODULE line and no sums.
TEST(SystemListsTest, ModuleMapListsAllTheModulesBlocksWithoutSums) {
  auto help = SampleHelp();
  EXPECT_EQ(qv::MakeModuleMap(help, 301), (Lines{
                                              "Handle\tMemory\tFlags\tDescription",
                                              "----------\t-----------\t-----------\t-----------------",
                                              "12\t300\tDisc Disc/ded \tCode",
                                              "13\t50\t\tDGroup",
                                              "14\t70\tDDE \tRES. Unknown",
                                          }));
}

TEST(SystemListsTest, BlockTypeAndResourceKindTexts) {
  struct Case {
    unsigned type;
    unsigned data;
    const char* text;
  };
  const Case cases[] = {
      {qv::GT_UNKNOWN, 0, "Unknown"},   {qv::GT_TASK, 0, "Task"},          {qv::GT_MODULE, 0, "Module"},
      {qv::GT_FREE, 0, "Free"},         {qv::GT_INTERNAL, 0, "Internal"},  {qv::GT_RESOURCE, 0, "RES. User"},
      {qv::GT_RESOURCE, 7, "RES. Font"}, {qv::GT_RESOURCE, 8, "RES. Font"}, {qv::GT_RESOURCE, 10, "RES. RC Data"},
      {qv::GT_RESOURCE, 12, "RES. Group Cursor"}, {qv::GT_RESOURCE, 14, "RES. Group Icon"},
      {qv::GT_RESOURCE, 15, "RES. NameTable"},    {qv::GT_RESOURCE, 99, "RES. Unknown"},
  };
  for (const Case& c : cases) {
    qv::SystemState state;
    // The state holds only this one block and no module entries, so the map is built from the
    // block's owner alone.
    state.blocks = {qvtest::Block(5, 16, 301, c.type, 0, c.data)};
    auto help = SampleHelp(state);
    // The block's line is last. Its flags are empty, so two tabs follow the size.
    EXPECT_EQ(qv::MakeModuleMap(help, 301).back(), std::string("5\t16\t\t") + c.text);
  }
}

TEST(SystemListsTest, DrillDownParsesTaskAndModuleLines) {
  struct Case {
    const char* line;
    bool task;  // a task list line, else a module list line
    qv::ToolHandle handle;
    const char* title;  // null: the line opens nothing
  };
  const Case cases[] = {
      {"100\t12288\t13288\tPROGMAN", true, 100, "Module 100 PROGMAN - Memory map"},
      // Handles at full width.
      {"4294967292\t0\t0\tSVCHOST", true, 4294967292u, "Module 4294967292 SVCHOST - Memory map"},
      {" 42\t1\t2\tX", true, 42, "Module  42 X - Memory map"},
      {"Handle\tMin mem\tMax mem\tDescription", true, 0, nullptr},
      {"----------\t-------------\t-------------\t-----------------", true, 0, nullptr},
      {"", true, 0, nullptr},
      {"Total memory:\t1234", true, 0, nullptr},
      {"Minimum memory:\t1234", true, 0, nullptr},
      {"12a\t1\t2\tX", true, 0, nullptr},
      {"100\t12288\t13288", true, 0, nullptr},
      {"99999999999999999999\t1\t2\tX", true, 0, nullptr},
      {"305\tkernel32.dll\tKERNEL32", false, 305, "Module 305 kernel32.dll - Memory map"},
      {"303\tGDI.EXE     \tGDI", false, 303, "Module 303 GDI.EXE      - Memory map"},
      {"131071\tkernelbase.dll\tKERNELBASE", false, 131071, "Module 131071 kernelbase.dll - Memory map"},
      {"Handle\tFilename\t\tDescription", false, 0, nullptr},
      {"-----------\t----------------\t-----------------", false, 0, nullptr},
      {"", false, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A task line needs all four tab-separated fields and a handle made only of digits: 4294967292
    // is accepted, while "12a" and a 20-digit number are refused. The title keeps the handle text
    // as written, so " 42" gives "Module  42 X". A module line's title takes the file name field
    // with its padding, so "GDI.EXE     " leaves six spaces before the dash.
    const auto request = c.task ? qv::TaskMapRequest(c.line) : qv::ModuleMapRequest(c.line);
    // Asserting here stops the test before a missing request would be read below.
    ASSERT_EQ(request.has_value(), c.title != nullptr);
    if (!request) continue;
    EXPECT_EQ(request->handle, c.handle);
    EXPECT_EQ(request->title, c.title);
  }
}

TEST(ModuleNamesTest, NamesAreWholeInCapitalsWithoutExtension) {
  // ModuleNameOf takes the part after the last backslash or drive colon, capitalises it and drops
  // only the last extension.
  EXPECT_EQ(qv::ModuleNameOf("C:\\windows\\system32\\kernelbase.dll"), "KERNELBASE");
  EXPECT_EQ(qv::ModuleNameOf("D:LOADER"), "LOADER");
  // Dots in a directory ("a.b") and before the last extension ("foo.bar") are kept.
  EXPECT_EQ(qv::ModuleNameOf("C:\\a.b\\foo.bar.dll"), "FOO.BAR");
  // PaddedFileName keeps the case and pads the 11 characters of "foo.bar.dll" with one space to
  // 12.
  EXPECT_EQ(qv::PaddedFileName("C:\\a.b\\foo.bar.dll"), "foo.bar.dll ");
}

TEST(ModuleNamesTest, HandlesAreOddUniquePerPathAndKept) {
  qv::ModuleHandleTable table;
  const auto kernel = table.HandleFor("C:\\windows\\system32\\kernel32.dll");
  // Paths that differ only in case get the same handle.
  EXPECT_EQ(table.HandleFor("C:\\WINDOWS\\SYSTEM32\\KERNEL32.DLL"), kernel);
  // More paths than 16-bit hashes: collisions are probed, every handle stays
  // odd and distinct, at most 6 digits while the hashes last.
  std::set<std::uint64_t> handles{kernel};
  // Numbers 1 to 65535 plus kernel32 make 65536 paths in all.
  for (int n = 1; n < 65536; ++n) {
    const auto handle = table.HandleFor("C:\\dir\\image" + std::to_string(n) + ".dll");
    EXPECT_EQ(handle % 2, 1u);
    // The odd numbers from 1 to 131071 (2 × 65535 + 1) are exactly 65536 values, so these paths
    // must use every one of them.
    EXPECT_LE(handle, 131071u);
    handles.insert(handle);
  }
  EXPECT_EQ(handles.size(), 65536u);
  // With every odd handle up to 131071 taken, this path's handle must lie beyond that range, yet
  // it stays odd.
  const auto beyond = table.HandleFor("C:\\dir\\one more.dll");
  EXPECT_EQ(beyond % 2, 1u);
  EXPECT_FALSE(handles.count(beyond));
  // Handles are kept after probing: image7 maps to one handle whatever its case, and kernel32
  // still gets its first handle.
  EXPECT_EQ(table.HandleFor("C:\\dir\\image7.dll"), table.HandleFor("c:\\DIR\\image7.DLL"));
  EXPECT_EQ(table.HandleFor("C:\\windows\\system32\\kernel32.dll"), kernel);
}

}  // namespace
