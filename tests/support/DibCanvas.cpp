/*
 * Owns a memory DC with a 32-bit top-down DIB section selected into it. GDI draws into it through
 * Dc(), while Pixel, Count and Bounds read the bits directly, converting each to a COLORREF. Fill
 * and CopyClient write the pixels. GdiFlush runs before direct access so that batched GDI drawing
 * has reached the bits.
 */
#include "tests/support/DibCanvas.h"

#include <algorithm>

namespace qvtest {

DibCanvas::DibCanvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes row 0 the top, so pixel (x, y) is bits_[y * width_ + x].
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  dc_ = CreateCompatibleDC(nullptr);
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  bits_ = static_cast<DWORD*>(bits);
  // The old bitmap is kept so the destructor can select it back before deleting, since a selected
  // bitmap cannot be deleted.
  previous_ = SelectObject(dc_, bitmap_);
  Fill(fill);
}

DibCanvas::~DibCanvas() {
  SelectObject(dc_, previous_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

COLORREF DibCanvas::Pixel(int x, int y) const {
  // Outside the canvas the test gets CLR_INVALID, so Count and Bounds may take areas larger than
  // the canvas.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  GdiFlush();
  const DWORD pixel = bits_[y * width_ + x];
  // The DIB keeps red in bits 16 to 23 and blue in the low byte, the reverse of COLORREF; e.g.
  // 0x00FF0000 gives RGB(255, 0, 0).
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

void DibCanvas::Fill(COLORREF colour) {
  GdiFlush();
  const DWORD pixel = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
  for (int i = 0; i < width_ * height_; ++i) bits_[i] = pixel;
}

int DibCanvas::Count(const RECT& area, const std::function<bool(COLORREF)>& test) const {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += test(Pixel(x, y)) ? 1 : 0;
  }
  return count;
}

RECT DibCanvas::Bounds(const RECT& area, const std::function<bool(COLORREF)>& test) const {
  // Starts inverted, so with no match the result has right < left, an empty rectangle; e.g. a
  // 100x50 canvas gives {100, 50, -1, -1}.
  RECT bounds{width_, height_, -1, -1};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (!test(Pixel(x, y))) continue;
      bounds.left = std::min<LONG>(bounds.left, x);
      bounds.top = std::min<LONG>(bounds.top, y);
      // Right and bottom are exclusive: a single match at (3, 4) gives {3, 4, 4, 5}.
      bounds.right = std::max<LONG>(bounds.right, x + 1);
      bounds.bottom = std::max<LONG>(bounds.bottom, y + 1);
    }
  }
  return bounds;
}

void DibCanvas::CopyClient(HWND window) {
  HDC source = GetDC(window);
  BitBlt(dc_, 0, 0, width_, height_, source, 0, 0, SRCCOPY);
  ReleaseDC(window, source);
  GdiFlush();
}

}  // namespace qvtest
