// The report's lines from capability values: labels, numbers, bits, the
// technology names, and sections that stay empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "devices/ReportLines.h"

namespace {

using Caps = std::map<int, int>;

std::vector<std::string> Report(const Caps& caps) {
  // Any capability not named in the map reads as 0, so each case names only the values it sets.
  return qv::ReportLines([&](int index) {
    auto found = caps.find(index);
    return found == caps.end() ? 0 : found->second;
  });
}

bool Has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines between a heading and the next section end.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& heading) {
  auto begin = std::find(lines.begin(), lines.end(), heading);
  // A missing heading gives a line no expectation contains, so the comparison fails and shows
  // which heading was missing.
  if (begin == lines.end()) return {"(no " + heading + ")"};
  auto end = std::find(begin, lines.end(), "-");
  // The lines after the heading up to, but not including, the next "-". With no "-", they run to
  // the end.
  return {begin + 1, end};
}

TEST(ReportLinesTest, EveryBitSetGivesTheWholeReport) {
  // Every bit field is 0xFFFF. Technology 1 and clip value 1 are the single values that print a
  // line.
  const Caps all = {{2, 1}, {28, 0xFFFF}, {30, 0xFFFF}, {32, 0xFFFF}, {34, 0xFFFF}, {36, 1}, {38, 0xFFFF}};
  const auto lines = Report(all);
  EXPECT_EQ(lines.size(), 99u);
  EXPECT_EQ(lines.front(), "&Device driver");
  EXPECT_EQ(lines[2], "Technology: Raster display");
  EXPECT_EQ(lines.back(), "-");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "-"), 13);
  // 13 headings start with '&', one per section end counted above.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l[0] == '&'; }), 13);
  EXPECT_EQ(lines[60], "Can do winding polygons.");
  EXPECT_EQ(lines[97], "Number of fonts: 0");
}

TEST(ReportLinesTest, ValuesAreTheWholeSignedNumber) {
  // 0x030A prints as decimal 778.
  const auto lines = Report({{0, 0x030A}, {24, -1}, {8, 14040}, {10, 70000}, {88, 1200}});
  EXPECT_TRUE(Has(lines, "Driver version: 778"));
  EXPECT_TRUE(Has(lines, "Number of colors: -1"));
  EXPECT_TRUE(Has(lines, "Horizontal size in pixels: 14040"));
  EXPECT_TRUE(Has(lines, "Vertical size in pixels: 70000"));  // past 16 bits, not cut
  EXPECT_TRUE(Has(lines, "Horizontal resolution (dpi): 1200"));
  // Color planes is absent from the map, so it reads 0.
  EXPECT_TRUE(Has(lines, "Color planes: 0"));
}

TEST(ReportLinesTest, TechnologyByValueAndNoneOutside) {
  const char* names[] = {"Vector plotter", "Raster display", "Raster printer", "Raster camera",
                         "Character stream", "Metafile", "Display file"};
  for (int value = 0; value < 7; ++value) {
    EXPECT_EQ(Section(Report({{2, value}}), "&Device driver"),
              (std::vector<std::string>{"Driver version: 0", std::string("Technology: ") + names[value]}));
  }
  // 0x10002 keeps 2 in its low 16 bits, which alone would read "Raster printer". It gives no line,
  // because the value is compared whole.
  for (int value : {7, -1, 0x10002}) {
    EXPECT_EQ(Section(Report({{2, value}}), "&Device driver"), std::vector<std::string>{"Driver version: 0"});
  }
}

TEST(ReportLinesTest, BitsAndTheClipTest) {
  // No curve bits: the heading runs straight into its end.
  EXPECT_TRUE(Section(Report({}), "&Curve capabilities").empty());
  // The trapezoid bit also answers for winding polygons.
  EXPECT_EQ(Section(Report({{32, 0x0004}}), "&Polygonal capabilities"),
            (std::vector<std::string>{"Can do trapezoids.", "Can do winding polygons."}));
  // Two bits give two lines, in bit order.
  EXPECT_EQ(Section(Report({{30, 0x0002 | 0x0040}}), "&Line capabilities"),
            (std::vector<std::string>{"Can do polylines.", "Can do wide styled lines."}));
  EXPECT_EQ(Section(Report({{38, 0x2000 | 0x0001}}), "&Raster capabilities"),
            (std::vector<std::string>{"Can transfer bitmaps.", "Supports the StretchDIBits function."}));
  EXPECT_EQ(Section(Report({{34, 0x4000}}), "&Text capabilities"),
            std::vector<std::string>{"Can do vector fonts."});
  // Clipping is one value compared whole, not a bit.
  EXPECT_EQ(Section(Report({{36, 1}}), "&Clip capabilities"), std::vector<std::string>{"Can do rectangle clipping"});
  // 3 contains bit 1, yet it is not equal to 1, so no line appears.
  EXPECT_TRUE(Section(Report({{36, 3}}), "&Clip capabilities").empty());
}

TEST(ReportLinesTest, LineKinds) {
  EXPECT_EQ(qv::KindOf("&Palette"), qv::LineKind::Heading);
  EXPECT_EQ(qv::KindOf("-"), qv::LineKind::SectionEnd);
  // Only a line that is exactly "-" ends a section.
  EXPECT_EQ(qv::KindOf("-1"), qv::LineKind::Plain);
  EXPECT_EQ(qv::KindOf("Can do circles."), qv::LineKind::Plain);
  EXPECT_EQ(qv::KindOf(""), qv::LineKind::Plain);
}

}  // namespace
