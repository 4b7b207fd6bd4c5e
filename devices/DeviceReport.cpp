/*
 * Fills the report list with the lines ReportLines builds, and paints each line when the list
 * asks. A heading draws its raised box and the top of the section's frame, a plain line draws the
 * frame's sides, and a section end draws its bottom. Consecutive items therefore join into one
 * frame per section. Each edge of the frame is a pair of lines three pixels apart, one drawn with
 * the white pen and one with the black.
 */
#include "devices/DeviceReport.h"

#include <initializer_list>

#include "devices/ReportLines.h"
#include "platform/GdiHolders.h"
#include "ui/ListBox.h"

namespace qv {

namespace {

// A line drawn from its first point up to, not including, its last.
void Path(HDC dc, std::initializer_list<POINT> points) {
  // points must hold at least one point: the first only moves the pen, and each later one is drawn
  // to.
  auto point = points.begin();
  MoveToEx(dc, point->x, point->y, nullptr);
  for (++point; point != points.end(); ++point) LineTo(dc, point->x, point->y);
}

void BlackText(HDC dc, int x, int y, const std::string& text) {
  // The text is black on a transparent background so the gray fill shows through; the DC's
  // previous colour and mode are restored afterwards.
  const COLORREF colour = SetTextColor(dc, RGB(0, 0, 0));
  const int mode = SetBkMode(dc, TRANSPARENT);
  TextOutA(dc, x, y, text.c_str(), static_cast<int>(text.size()));
  SetBkMode(dc, mode);
  SetTextColor(dc, colour);
}

}  // namespace

void ReportDeviceCaps(HWND list, HDC dc) {
  // Each index the report table asks for is answered by GetDeviceCaps on this dc.
  const std::vector<std::string> lines = ReportLines([dc](int index) { return GetDeviceCaps(dc, index); });
  const ListFill fill(list);
  for (const std::string& line : lines) fill.Add(line);
}

void DrawReportLine(HDC dc, const RECT& item, const std::string& text, UINT action) {
  const int L = item.left, T = item.top, R = item.right, B = item.bottom;
  // h is half the item height, and a heading's frame edges sit near that middle. For example, with
  // an item 16 pixels high, h is 8 and the frame's top lines lie at T + 5 and T + 8.
  const int h = (B - T) / 2;
  Selection brush(dc, GetStockObject(LTGRAY_BRUSH));
  Selection pen(dc, GetStockObject(NULL_PEN));
  if (action == ODA_DRAWENTIRE) Rectangle(dc, L, T, R, B + 1);

  HGDIOBJ white = GetStockObject(WHITE_PEN);
  HGDIOBJ black = GetStockObject(BLACK_PEN);
  switch (KindOf(text)) {
    case LineKind::Heading: {
      // The leading & is dropped before measuring. X, the right edge of the heading's box, is the
      // text width plus 26, so a heading 74 pixels wide gives 100.
      const std::string heading = text.substr(1);
      SIZE extent{};
      GetTextExtentPoint32A(dc, heading.c_str(), static_cast<int>(heading.size()), &extent);
      const int X = extent.cx + 26;
      SelectObject(dc, white);
      Path(dc, {{L + 7, B}, {L + 7, T + h - 3}, {L + 20, T + h - 3}});
      Path(dc, {{L + 20, B - 2}, {L + 20, T}, {X, T}});
      Path(dc, {{R - 10, B}, {R - 10, T + h}});
      Path(dc, {{R - 8, T + h - 3}, {X, T + h - 3}});
      SelectObject(dc, black);
      Path(dc, {{L + 10, B}, {L + 10, T + h}, {L + 20, T + h}});
      Path(dc, {{L + 21, B - 1}, {X, B - 1}, {X, T}});
      Path(dc, {{R - 7, B}, {R - 7, T + h - 3}});
      Path(dc, {{R - 11, T + h}, {X, T + h}});
      BlackText(dc, L + 23, T + 1, heading);
      break;
    }
    case LineKind::SectionEnd:
      SelectObject(dc, white);
      // T - 1 as an end point makes these lines reach the item's top row, because Path leaves out
      // its last point; the lines then join the sides drawn by the item above.
      Path(dc, {{L + 7, T + h + 2}, {L + 7, T - 1}});
      Path(dc, {{L + 11, T + h}, {R - 10, T + h}, {R - 10, T - 1}});
      SelectObject(dc, black);
      Path(dc, {{L + 8, T + h + 3}, {R - 7, T + h + 3}, {R - 7, T - 1}});
      Path(dc, {{L + 10, T - 1}, {L + 10, T + h}});
      break;
    case LineKind::Plain:
      SelectObject(dc, white);
      // The sides run the item's full height, so stacked plain items form unbroken lines. The text
      // starts at L + 13, inside the left pair at L + 7 and L + 10.
      Path(dc, {{L + 7, T}, {L + 7, B}});
      Path(dc, {{R - 10, T}, {R - 10, B}});
      SelectObject(dc, black);
      Path(dc, {{L + 10, T}, {L + 10, B}});
      Path(dc, {{R - 7, T}, {R - 7, B}});
      BlackText(dc, L + 13, T + 1, text);
      break;
  }
}

}  // namespace qv
