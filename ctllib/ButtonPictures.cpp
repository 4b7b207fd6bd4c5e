#include "ctllib/ButtonPictures.h"

#include <algorithm>
#include <iterator>

#include "ctllib/Draw3D.h"
#include "ctllib/Library.h"
#include "platform/GdiHolders.h"

namespace ctl {

namespace {

constexpr Picture kPictures[] = {
    {IDOK, Glyph::Tick, "OK"},           {IDCANCEL, Glyph::Cross, "Cancel"},
    {IDABORT, Glyph::Stop, "&Abort"},    {IDRETRY, Glyph::Retry, "&Retry"},
    {IDIGNORE, Glyph::Skip, "&Ignore"},  {IDYES, Glyph::Tick, "&Yes"},
    {IDNO, Glyph::NoSign, "&No"},
};

// Plain colours of the 16-colour palette, so the pictures stay crisp on the
// displays they were made for.
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kTeal = RGB(0, 128, 128);
constexpr COLORREF kNavy = RGB(0, 0, 128);

struct Ink {
  COLORREF main;
  COLORREF edge;    // outline of filled shapes
  COLORREF detail;  // marks drawn on top of filled shapes
};

// Glyphs are laid out on a 16 x 16 grid and scaled to the box they get.
class Grid {
 public:
  Grid(int x, int y, int size) : x_(x), y_(y), size_(size) {}
  POINT At(int gx, int gy) const { return {x_ + gx * size_ / 16, y_ + gy * size_ / 16}; }
  // Stroke width for the glyph's lines: 2 pixels at small sizes, more as it grows.
  int Stroke() const { return std::max(2, (size_ + 2) / 8); }

 private:
  int x_;
  int y_;
  int size_;
};

// A thick diagonal line as parallel one-pixel lines: no pen end caps, so
// the ends stay square and sharp at any size.
void Strokes(HDC dc, const POINT* points, int count, int thickness, int dx, int dy, COLORREF colour) {
  qv::Pen pen(CreatePen(PS_SOLID, 1, colour));
  qv::Selection selectPen(dc, pen);
  for (int i = 0; i < thickness; ++i) {
    const int ox = dx * (i - (dx ? thickness / 2 : 0));
    const int oy = dy * i;
    MoveToEx(dc, points[0].x + ox, points[0].y + oy, nullptr);
    for (int p = 1; p < count; ++p) LineTo(dc, points[p].x + ox, points[p].y + oy);
    // LineTo stops one pixel short; finish the last end.
    SetPixelV(dc, points[count - 1].x + ox, points[count - 1].y + oy, colour);
  }
}

void FilledShape(HDC dc, const POINT* points, int count, COLORREF fill, COLORREF edge) {
  qv::Pen pen(CreatePen(PS_SOLID, 1, edge));
  qv::Brush brush(CreateSolidBrush(fill));
  qv::Selection selectPen(dc, pen);
  qv::Selection selectBrush(dc, brush);
  Polygon(dc, points, count);
}

void DrawTick(HDC dc, const Grid& grid, const Ink& ink) {
  const POINT points[] = {grid.At(2, 7), grid.At(6, 11), grid.At(14, 3)};
  Strokes(dc, points, 3, grid.Stroke() + 2, 0, 1, ink.main);
}

void DrawCross(HDC dc, const Grid& grid, const Ink& ink) {
  const POINT down[] = {grid.At(3, 3), grid.At(13, 13)};
  const POINT up[] = {grid.At(13, 3), grid.At(3, 13)};
  Strokes(dc, down, 2, grid.Stroke() + 2, 1, 0, ink.main);
  Strokes(dc, up, 2, grid.Stroke() + 2, 1, 0, ink.main);
}

void DrawNoSign(HDC dc, const Grid& grid, const Ink& ink) {
  const POINT topLeft = grid.At(1, 1);
  const POINT bottomRight = grid.At(15, 15);
  {
    qv::Pen pen(CreatePen(PS_INSIDEFRAME, grid.Stroke(), ink.main));
    qv::Selection selectPen(dc, pen);
    qv::Selection selectBrush(dc, GetStockObject(NULL_BRUSH));
    Ellipse(dc, topLeft.x, topLeft.y, bottomRight.x + 1, bottomRight.y + 1);
  }
  const POINT bar[] = {grid.At(4, 4), grid.At(12, 12)};
  Strokes(dc, bar, 2, grid.Stroke(), 1, 0, ink.main);
}

void DrawStop(HDC dc, const Grid& grid, const Ink& ink) {
  const POINT octagon[] = {grid.At(5, 1),   grid.At(11, 1), grid.At(15, 5), grid.At(15, 11),
                           grid.At(11, 15), grid.At(5, 15), grid.At(1, 11), grid.At(1, 5)};
  FilledShape(dc, octagon, 8, ink.main, ink.edge);
  const POINT from = grid.At(4, 7);
  const POINT to = grid.At(12, 9);
  FillSolid(dc, {from.x, from.y, to.x + 1, std::max(to.y, from.y + 2)}, ink.detail);
}

void DrawRetry(HDC dc, const Grid& grid, const Ink& ink) {
  // Three quarters of a circle running clockwise, the arrow head at the top.
  const POINT topLeft = grid.At(2, 3);
  const POINT bottomRight = grid.At(14, 15);
  const POINT start = grid.At(8, 3);
  const POINT end = grid.At(14, 9);
  {
    LOGBRUSH stroke{BS_SOLID, ink.main, 0};
    qv::Pen pen(ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, grid.Stroke(), &stroke, 0, nullptr));
    qv::Selection selectPen(dc, pen);
    Arc(dc, topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, start.x, start.y, end.x, end.y);
  }
  const POINT head[] = {grid.At(7, 0), grid.At(12, 3), grid.At(7, 7)};
  FilledShape(dc, head, 3, ink.main, ink.main);
}

void DrawSkip(HDC dc, const Grid& grid, const Ink& ink) {
  const POINT first[] = {grid.At(1, 3), grid.At(7, 8), grid.At(1, 13)};
  const POINT second[] = {grid.At(8, 3), grid.At(14, 8), grid.At(8, 13)};
  FilledShape(dc, first, 3, ink.main, ink.main);
  FilledShape(dc, second, 3, ink.main, ink.main);
}

void DrawGlyph(HDC dc, Glyph glyph, const Grid& grid, const Ink& ink) {
  switch (glyph) {
    case Glyph::Tick:
      return DrawTick(dc, grid, ink);
    case Glyph::Cross:
      return DrawCross(dc, grid, ink);
    case Glyph::NoSign:
      return DrawNoSign(dc, grid, ink);
    case Glyph::Stop:
      return DrawStop(dc, grid, ink);
    case Glyph::Retry:
      return DrawRetry(dc, grid, ink);
    case Glyph::Skip:
      return DrawSkip(dc, grid, ink);
  }
}

Ink InkFor(Glyph glyph) {
  switch (glyph) {
    case Glyph::Tick:
      return {kGreen, kGreen, kGreen};
    case Glyph::Cross:
    case Glyph::NoSign:
      return {kRed, kRed, kRed};
    case Glyph::Stop:
      return {kRed, kDarkRed, kWhite};
    case Glyph::Retry:
      return {kTeal, kTeal, kTeal};
    case Glyph::Skip:
      return {kNavy, kNavy, kNavy};
  }
  return {kBlack, kBlack, kBlack};
}

// A disabled glyph is embossed like disabled text: white, then dark grey
// one pixel up and to the left.
void DrawGlyphInState(HDC dc, Glyph glyph, int x, int y, int size, bool enabled) {
  if (enabled) {
    DrawGlyph(dc, glyph, Grid(x, y, size), InkFor(glyph));
    return;
  }
  DrawGlyph(dc, glyph, Grid(x + 1, y + 1, size), {kHighlight, kHighlight, kHighlight});
  DrawGlyph(dc, glyph, Grid(x, y, size), {kShadow, kShadow, kFace});
}

struct Measures {
  int glyphSize;
  int gap;
  SIZE label;
};

Measures Measure(HDC dc, const Picture& picture) {
  RECT label{0, 0, 0, 0};
  DrawTextA(dc, picture.label, -1, &label, DT_CALCRECT | DT_SINGLELINE);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  // The glyph stands taller than the word beside it, so that it reads at a
  // glance; an even size keeps its diagonals symmetric.
  const int glyphSize = std::max(14, static_cast<int>(metrics.tmHeight) + 6) & ~1;
  return {glyphSize, std::max(3, glyphSize / 4), {label.right, label.bottom}};
}

}  // namespace

SIZE PictureSize(HDC dc, const Picture& picture) {
  const Measures m = Measure(dc, picture);
  return {m.glyphSize + m.gap + m.label.cx, std::max(m.glyphSize, static_cast<int>(m.label.cy))};
}

const Picture* PictureFor(int id) {
  auto found = std::find_if(std::begin(kPictures), std::end(kPictures),
                            [id](const Picture& picture) { return picture.id == id; });
  return found == std::end(kPictures) ? nullptr : found;
}

RECT DrawPicture(HDC dc, const Picture& picture, const RECT& area, bool enabled) {
  const Measures m = Measure(dc, picture);
  int glyphSize = m.glyphSize;
  const int gap = m.gap;
  const int labelWidth = m.label.cx;
  const int labelHeight = m.label.cy;
  RECT label;
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  const int middleY = area.top + height / 2;

  const bool besideFits = glyphSize + gap + labelWidth <= width && glyphSize <= height;
  const bool aboveFits = glyphSize + 1 + labelHeight <= height && glyphSize <= width;
  if (!besideFits && !aboveFits) {
    // A small button: a smaller glyph beside the word, or the word alone
    // when even that would not read.
    glyphSize = std::min(height - 2, width - gap - labelWidth) & ~1;
    if (glyphSize < 8) glyphSize = 0;
  }
  int glyphX;
  int glyphY;
  if (!aboveFits || besideFits) {
    const int used = glyphSize ? glyphSize + gap + labelWidth : labelWidth;
    const int left = area.left + (width - used) / 2;
    glyphX = left;
    glyphY = middleY - glyphSize / 2;
    const int labelLeft = left + used - labelWidth;
    label = {labelLeft, middleY - labelHeight / 2, labelLeft + labelWidth, middleY - labelHeight / 2 + labelHeight};
  } else {
    const int top = area.top + (height - (glyphSize + 1 + labelHeight)) / 2;
    glyphX = area.left + (width - glyphSize) / 2;
    glyphY = top;
    const int labelLeft = area.left + (width - labelWidth) / 2;
    label = {labelLeft, top + glyphSize + 1, labelLeft + labelWidth, top + glyphSize + 1 + labelHeight};
  }
  if (glyphSize > 0) DrawGlyphInState(dc, picture.glyph, glyphX, glyphY, glyphSize, enabled);
  DrawControlText(dc, picture.label, label, DT_SINGLELINE | DT_LEFT | DT_TOP, enabled);
  return label;
}

}  // namespace ctl
