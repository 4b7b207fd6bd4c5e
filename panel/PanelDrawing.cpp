// Drawing the panel: the picture, the gauge text, the bar graph and the
// buttons. Every operation copies only what it changes from the panel's
// picture; there is no off-screen copy of the panel.
#include <cstdlib>
#include <cstring>

#include "ui/PanelFont.h"
#include "panel/PanelWindow.h"
#include "platform/Utf8Text.h"

namespace qv {

namespace {

constexpr int kPictureWidth = 306;
constexpr int kPictureHeight = 30;
constexpr int kBarsWidth = 20;
constexpr POINT kBarsOrigin = {140, 0};
// The part of the picture that a gauge draws over: from x 146 to the edge.
constexpr int kGaugeAreaLeft = 146;
constexpr POINT kTextOrigin = {147, 7};
// The well's black interior; a gauge text never paints past it.
constexpr RECT kWellInterior = {145, 6, 301, 24};
constexpr COLORREF kGaugeGreen = RGB(0, 255, 0);
constexpr COLORREF kBarRed = RGB(255, 0, 0);
constexpr COLORREF kBarYellow = RGB(255, 255, 0);
constexpr COLORREF kBarEmpty = RGB(128, 128, 128);
constexpr int kBarLeft = 163;
constexpr int kBarFullLength = 135;
constexpr int kRamBarRow = 8;
constexpr int kResourcesBarRow = 14;
constexpr int kDiskBarRow = 20;

// While collapsed the window has lost its left 140 pixels: draw everything
// that much to the left so that it stays in place on the screen.
class CollapseShift {
 public:
  CollapseShift(HDC dc, bool collapsed) : dc_(dc), shifted_(collapsed) {
    if (shifted_) SetViewportOrgEx(dc_, -PanelWindow::kCollapseShift, 0, &previous_);
  }
  ~CollapseShift() {
    if (shifted_) SetViewportOrgEx(dc_, previous_.x, previous_.y, nullptr);
  }
  CollapseShift(const CollapseShift&) = delete;
  CollapseShift& operator=(const CollapseShift&) = delete;

 private:
  HDC dc_;
  bool shifted_;
  POINT previous_{};
};

}  // namespace

LOGFONTA GaugeLogFont(const PanelFont& panelFont) {
  LOGFONTA font{};
  font.lfHeight = 15;
  font.lfOutPrecision = OUT_TT_PRECIS;
  font.lfWeight = panelFont.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = panelFont.italic ? 1 : 0;
  // The settings may hold up to 38 bytes; a face name holds 31, cut on a
  // whole character.
  const std::string_view face = CutOnWholeCharacter(panelFont.faceName, LF_FACESIZE - 1);
  std::memcpy(font.lfFaceName, face.data(), face.size());
  return font;
}

void PanelWindow::CopyFromPicture(HDC dc, HBITMAP picture, int x, int y, int width, int height,
                                  int sourceX, int sourceY) {
  MemoryDC source(dc);
  Selection selected(source, picture);
  BitBlt(dc, x, y, width, height, source, sourceX, sourceY, SRCCOPY);
}

void PanelWindow::PaintPanel(HDC dc) {
  CollapseShift shift(dc, collapsed_);
  CopyFromPicture(dc, panelBitmap_, 0, 0, kPictureWidth, kPictureHeight, 0, 0);
  // The gauge comes with the next tick.
  redrawPending_ = true;
}

void PanelWindow::DrawGaugeText(HDC dc, const std::string& text) {
  CollapseShift shift(dc, collapsed_);
  const LOGFONTA logFont = GaugeLogFont(ThePanelFont());
  Font font(CreateFontIndirectA(&logFont));
  Selection selectedFont(dc, font);
  const int previousMode = SetBkMode(dc, TRANSPARENT);

  CopyFromPicture(dc, panelBitmap_, kGaugeAreaLeft, 0, kPictureWidth - kGaugeAreaLeft, kPictureHeight,
                  kGaugeAreaLeft, 0);

  const COLORREF previousColour = SetTextColor(dc, kGaugeGreen);
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, kWellInterior.left, kWellInterior.top, kWellInterior.right, kWellInterior.bottom);
  TextOutA(dc, kTextOrigin.x, kTextOrigin.y, text.data(), static_cast<int>(text.size()));
  RestoreDC(dc, saved);
  SetTextColor(dc, previousColour);
  SetBkMode(dc, previousMode);
}

void PanelWindow::DrawBarGraph(HDC dc) {
  CollapseShift shift(dc, collapsed_);
  CopyFromPicture(dc, panelBitmap_, kGaugeAreaLeft, 0, kPictureWidth - kGaugeAreaLeft, kPictureHeight,
                  kGaugeAreaLeft, 0);
  CopyFromPicture(dc, barsBitmap_, kBarsOrigin.x, kBarsOrigin.y, kBarsWidth, kPictureHeight, 0, 0);
  DrawBar(dc, values_.value1, maxRam_, kRamBarRow);
  DrawBar(dc, values_.value2, 100, kResourcesBarRow);
  DrawBar(dc, values_.value3, maxDisk_, kDiskBarRow);
}

void PanelWindow::DrawBar(HDC dc, int64_t value, int64_t fullScale, int row) {
  value = std::llabs(value);
  fullScale = std::llabs(fullScale);
  if (fullScale == 0) return;
  // 64 bits: free memory in Kbytes times 135 no longer fits in 32.
  const int length = value >= fullScale ? kBarFullLength : static_cast<int>(value * kBarFullLength / fullScale);
  const COLORREF colour = length <= 45 ? kBarRed : length <= 90 ? kBarYellow : kGaugeGreen;

  auto drawRows = [dc, row](int fromX, int toX) {
    for (int y = row; y <= row + 1; ++y) {
      MoveToEx(dc, fromX, y, nullptr);
      LineTo(dc, toX, y);
    }
  };
  {
    Pen pen(CreatePen(PS_SOLID, 1, colour));
    Selection selected(dc, pen);
    drawRows(kBarLeft, kBarLeft + length);
  }
  if (length != kBarFullLength) {
    Pen pen(CreatePen(PS_SOLID, 1, kBarEmpty));
    Selection selected(dc, pen);
    drawRows(kBarLeft + length, kBarLeft + kBarFullLength);
  }
}

void PanelWindow::DrawButtonFace(int index, bool pressed) {
  const int left = 3 + 23 * (index - 1);
  WindowDC dc(Handle());
  if (!pressed) {
    CopyFromPicture(dc, panelBitmap_, left, 4, 22, 22, left, 4);
    return;
  }
  // The picture one pixel right and down, and the bevel turned round.
  CopyFromPicture(dc, panelBitmap_, left + 2, 6, 19, 19, left + 1, 5);
  MoveToEx(dc, left, 25, nullptr);
  {
    Selection black(dc, GetStockObject(BLACK_PEN));
    LineTo(dc, left, 4);
    LineTo(dc, left + 21, 4);
  }
  Selection white(dc, GetStockObject(WHITE_PEN));
  LineTo(dc, left + 21, 25);
  LineTo(dc, left, 25);
}

}  // namespace qv
