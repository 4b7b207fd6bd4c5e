/*
 * Turns a table of report rows into the report's text lines. It asks a function given by the
 * caller for each capability value, so no DC is needed here. A section is a heading row whose text
 * begins with &, followed by value or test rows and an end row "-". KindOf reads those same
 * markers back for drawing. A row whose test fails leaves no line, so a section may have nothing
 * between its heading and its end.
 */
#include "devices/ReportLines.h"

#include <iterator>

namespace qv {

namespace {

// GetDeviceCaps indexes.
enum : int {
  // The indexes that GetDeviceCaps takes, written as plain numbers; kReport refers to them by name
  // only.
  kDriverVersion = 0,
  kTechnology = 2,
  kHorzSize = 4,
  kVertSize = 6,
  kHorzRes = 8,
  kVertRes = 10,
  kBitsPixel = 12,
  kPlanes = 14,
  kNumBrushes = 16,
  kNumPens = 18,
  kNumMarkers = 20,
  kNumFonts = 22,
  kNumColors = 24,
  kCurveCaps = 28,
  kLineCaps = 30,
  kPolygonalCaps = 32,
  kTextCaps = 34,
  kClipCaps = 36,
  kRasterCaps = 38,
  kAspectX = 40,
  kAspectY = 42,
  kAspectXY = 44,
  kLogPixelsX = 88,
  kLogPixelsY = 90,
  kSizePalette = 104,
  kNumReserved = 106,
  kColorRes = 108,
};

// How a row turns into a line, or into no line.
enum class Row {
  Heading,     // the text as it stands
  End,         // "-"
  Value,       // the label and the number
  Bit,         // the text when (value AND test) = test
  Equal,       // the text when value = test
  Technology,  // one of the technology texts by value
};

// index and test default to 0; only rows that read a capability use them. Technology rows have no
// text, because their line comes from kTechnologies.
struct ReportRow {
  Row row;
  const char* text;
  int index = 0;
  int test = 0;
};

// The report shows its lines in exactly this table's order, and each Heading is followed, after
// its rows, by an End.
constexpr ReportRow kReport[] = {
    {Row::Heading, "&Device driver"},
    {Row::Value, "Driver version: ", kDriverVersion},
    {Row::Technology, nullptr, kTechnology},
    {Row::End, "-"},
    {Row::Heading, "&Device size"},
    {Row::Value, "Horizontal size in mm: ", kHorzSize},
    {Row::Value, "Vertical size in mm: ", kVertSize},
    {Row::Value, "Horizontal size in pixels: ", kHorzRes},
    {Row::Value, "Vertical size in pixels: ", kVertRes},
    {Row::End, "-"},
    {Row::Heading, "&Resolution"},
    {Row::Value, "Horizontal resolution (dpi): ", kLogPixelsX},
    {Row::Value, "Vertical resolution (dpi): ", kLogPixelsY},
    {Row::End, "-"},
    {Row::Heading, "&Aspect ratio"},
    {Row::Value, "Relative pixel width: ", kAspectX},
    {Row::Value, "Relative pixel height: ", kAspectY},
    {Row::Value, "Diagonal pixel length: ", kAspectXY},
    {Row::End, "-"},
    {Row::Heading, "&Color capabilities"},
    {Row::Value, "Bits per pixel: ", kBitsPixel},
    {Row::Value, "Color resolution: ", kColorRes},
    {Row::Value, "Number of colors: ", kNumColors},
    {Row::Value, "Color planes: ", kPlanes},
    {Row::End, "-"},
    {Row::Heading, "&Palette"},
    {Row::Value, "Entries in palette: ", kSizePalette},
    {Row::Value, "Reserved entries: ", kNumReserved},
    {Row::End, "-"},
    {Row::Heading, "&Clip capabilities"},
    {Row::Equal, "Can do rectangle clipping", kClipCaps, 1},
    {Row::End, "-"},
    {Row::Heading, "&Curve capabilities"},
    {Row::Bit, "Can do chord arcs.", kCurveCaps, 0x0004},
    {Row::Bit, "Can do circles.", kCurveCaps, 0x0001},
    {Row::Bit, "Can do ellipses.", kCurveCaps, 0x0008},
    {Row::Bit, "Can do interiors.", kCurveCaps, 0x0080},
    {Row::Bit, "Can do pie wedges.", kCurveCaps, 0x0002},
    {Row::Bit, "Can do styled lines.", kCurveCaps, 0x0020},
    {Row::Bit, "Can do wide lines.", kCurveCaps, 0x0010},
    {Row::Bit, "Can do wide styled lines.", kCurveCaps, 0x0040},
    {Row::End, "-"},
    {Row::Heading, "&Line capabilities"},
    {Row::Bit, "Can do interiors.", kLineCaps, 0x0080},
    {Row::Bit, "Can do markers.", kLineCaps, 0x0004},
    {Row::Bit, "Can do polylines.", kLineCaps, 0x0002},
    {Row::Bit, "Can do polymarkers.", kLineCaps, 0x0008},
    {Row::Bit, "Can do styled lines.", kLineCaps, 0x0020},
    {Row::Bit, "Can do wide lines.", kLineCaps, 0x0010},
    {Row::Bit, "Can do wide styled lines.", kLineCaps, 0x0040},
    {Row::End, "-"},
    {Row::Heading, "&Polygonal capabilities"},
    {Row::Bit, "Can do interiors.", kPolygonalCaps, 0x0080},
    {Row::Bit, "Can do polygons.", kPolygonalCaps, 0x0001},
    {Row::Bit, "Can do rectangles.", kPolygonalCaps, 0x0002},
    {Row::Bit, "Can do scanlines.", kPolygonalCaps, 0x0008},
    {Row::Bit, "Can do styled borders.", kPolygonalCaps, 0x0020},
    {Row::Bit, "Can do trapezoids.", kPolygonalCaps, 0x0004},
    {Row::Bit, "Can do wide borders.", kPolygonalCaps, 0x0010},
    {Row::Bit, "Can do wide styled borders.", kPolygonalCaps, 0x0040},
    {Row::Bit, "Can do winding polygons.", kPolygonalCaps, 0x0004},
    {Row::End, "-"},
    {Row::Heading, "&Raster capabilities"},
    {Row::Bit, "Device requires banding support.", kRasterCaps, 0x0002},
    {Row::Bit, "Supports larger than 64K fonts.", kRasterCaps, 0x0400},
    {Row::Bit, "Can transfer bitmaps.", kRasterCaps, 0x0001},
    {Row::Bit, "Device can support larger than 64K bitmaps.", kRasterCaps, 0x0008},
    {Row::Bit, "Supports DIB to memory.", kRasterCaps, 0x0080},
    {Row::Bit, "Supports SetDIBitsToDevice function.", kRasterCaps, 0x0200},
    {Row::Bit, "Supports the FloodFill function.", kRasterCaps, 0x1000},
    {Row::Bit, "Device supports Windows 2.0 capabilities.", kRasterCaps, 0x0010},
    {Row::Bit, "Supports a palette.", kRasterCaps, 0x0100},
    {Row::Bit, "Device requires scaling support.", kRasterCaps, 0x0004},
    {Row::Bit, "Supports the StretchBlt function.", kRasterCaps, 0x0800},
    {Row::Bit, "Supports the StretchDIBits function.", kRasterCaps, 0x2000},
    {Row::End, "-"},
    {Row::Heading, "&Text capabilities"},
    {Row::Bit, "Can do stroke clip precision.", kTextCaps, 0x0004},
    {Row::Bit, "Can do 90-degree character rotation.", kTextCaps, 0x0008},
    {Row::Bit, "Can do any character rotation.", kTextCaps, 0x0010},
    {Row::Bit, "Can do double-weight characters.", kTextCaps, 0x0200},
    {Row::Bit, "Can do italic characters.", kTextCaps, 0x0400},
    {Row::Bit, "Can do character output precision.", kTextCaps, 0x0001},
    {Row::Bit, "Can do stroke output precision.", kTextCaps, 0x0002},
    {Row::Bit, "Can do raster fonts.", kTextCaps, 0x2000},
    {Row::Bit, "Can do any multiples for scaling.", kTextCaps, 0x0100},
    {Row::Bit, "Can do doubled character for scaling.", kTextCaps, 0x0040},
    {Row::Bit, "Can do integer multiples for scaling.", kTextCaps, 0x0080},
    {Row::Bit, "Can do scaling independent of X and Y.", kTextCaps, 0x0020},
    {Row::Bit, "Can do striked-out characters.", kTextCaps, 0x1000},
    {Row::Bit, "Can do underlined characters.", kTextCaps, 0x0800},
    {Row::Bit, "Can do vector fonts.", kTextCaps, 0x4000},
    {Row::End, "-"},
    {Row::Heading, "&Resources"},
    {Row::Value, "Number of brushes: ", kNumBrushes},
    {Row::Value, "Number of pens: ", kNumPens},
    {Row::Value, "Number of markers: ", kNumMarkers},
    {Row::Value, "Number of fonts: ", kNumFonts},
    {Row::End, "-"},
};

// Indexed by the technology value itself: a value of 2 gives "Technology: Raster printer", and a
// value outside 0 to 6 gives no line.
constexpr const char* kTechnologies[] = {
    "Technology: Vector plotter",   "Technology: Raster display", "Technology: Raster printer",
    "Technology: Raster camera",    "Technology: Character stream", "Technology: Metafile",
    "Technology: Display file",
};

}  // namespace

// The & stays in the text here, and DrawReportLine removes it before drawing. An empty line counts
// as plain.
LineKind KindOf(const std::string& line) {
  if (!line.empty() && line[0] == '&') return LineKind::Heading;
  if (line == "-") return LineKind::SectionEnd;
  return LineKind::Plain;
}

// capability is called once for each Value, Bit, Equal or Technology row, even when several rows
// read the same index, as the bit rows of each section do.
std::vector<std::string> ReportLines(const std::function<int(int index)>& capability) {
  std::vector<std::string> lines;
  for (const ReportRow& row : kReport) {
    switch (row.row) {
      case Row::Heading:
      case Row::End:
        lines.emplace_back(row.text);
        break;
      case Row::Value:
        // The whole signed value: today's devices pass 16 bits (a 1200 dpi
        // plotter's width in pixels).
        lines.push_back(row.text + std::to_string(capability(row.index)));
        break;
      case Row::Bit:
        // Every bit of test must be set. With test 0x0004 and a value of 0x000D, the AND is
        // 0x0004, so the line appears; a value of 0x0009 gives 0 and no line.
        if ((capability(row.index) & row.test) == row.test) lines.emplace_back(row.text);
        break;
      case Row::Equal:
        // The value must match exactly: with test 1, a value of 3 gives no line, even though its
        // low bit is set.
        if (capability(row.index) == row.test) lines.emplace_back(row.text);
        break;
      case Row::Technology: {
        const int technology = capability(row.index);
        // Both bounds are checked before the array is read, so a negative value gives no line as
        // well.
        if (technology >= 0 && technology < static_cast<int>(std::size(kTechnologies))) {
          lines.emplace_back(kTechnologies[technology]);
        }
        break;
      }
    }
  }
  return lines;
}

}  // namespace qv
