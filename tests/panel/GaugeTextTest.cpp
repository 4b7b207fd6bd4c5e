/*
 * Checks the panel's gauge helpers against exact expected values: the text each gauge shows, the
 * Kbyte and percent figures of a drive, and the order the automatic cycle steps through.
 */
#include "panel/GaugeText.h"

#include <gtest/gtest.h>

namespace {

using namespace qv;

TEST(GaugeTextTest, TextsToTheCharacter) {
  struct Case {
    std::string text;
    std::string expected;
  };
  // Only the drive letter of the directory is shown, the second percent and the year are
  // right-aligned in three and four places ("  9", " 999"), and hours, minutes, day and month
  // always take two digits.
  const Case cases[] = {
      {FreeMemoryText(640), "Free RAM 640 Kbytes"},
      {FreeMemoryText(16777216), "Free RAM 16777216 Kbytes"},
      {FreeDiskText("C:\\WINDOWS", 812, 5), "Disk C:812  5% free"},
      {FreeDiskText("D:\\", 0, 100), "Disk D:0 100% free"},
      {FreeSysResText(45, 9), "45% GDI   9% USER"},
      {FreeSysResText(100, 100), "100% GDI  100% USER"},
      {DateTimeText(9, 5, 7, 3, 1994), "Today:09:05  07/03/1994"},
      {DateTimeText(23, 59, 31, 12, 999), "Today:23:59  31/12/ 999"},
      {DateTimeText(0, 0, 1, 1, 2026), "Today:00:00  01/01/2026"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST(GaugeTextTest, DriveFiguresIncludingInvalidAndEmptyDrives) {
  // Bytes become Kbytes rounding down: 1023 spare bytes still give 812.
  EXPECT_EQ(Kbytes(812 * 1024 + 1023), 812);
  EXPECT_EQ(Kbytes(-1), 0);  // an invalid drive shows 0 Kbytes...
  EXPECT_EQ(FreePercentOfDrive(-1, -1), 100);  // ...and 100 percent
  EXPECT_EQ(FreePercentOfDrive(5, 100), 5);
  // Percents truncate: 2 of 3 is 66.6, shown as 66.
  EXPECT_EQ(FreePercentOfDrive(2, 3), 66);
  EXPECT_EQ(FreePercentOfDrive(12345, 0), 0);  // size 0: no division by zero
  // Figures past 32 bits must not overflow the product before the division.
  EXPECT_EQ(FreePercentOfDrive(int64_t{3} << 40, int64_t{4} << 40), 75);  // 4 Tbytes
}

TEST(GaugeTextTest, AutomaticOrderWrapsAfterTheBarGraph) {
  GaugeMode mode = GaugeMode::FreeMemory;
  const GaugeMode expected[] = {GaugeMode::FreeDisk, GaugeMode::FreeSysRes, GaugeMode::DateTime,
                                GaugeMode::BarGraph, GaugeMode::FreeMemory};
  // Five steps from FreeMemory pass every gauge once and wrap from BarGraph back to FreeMemory.
  for (GaugeMode next : expected) {
    mode = NextGauge(mode);
    EXPECT_EQ(mode, next);
  }
}

}  // namespace
