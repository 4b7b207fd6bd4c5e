// A 32-bit top-down DIB section in a memory DC: draw into it, read pixels.
#pragma once

#include <windows.h>

#include <functional>

namespace qvtest {

class DibCanvas {
 public:
  DibCanvas(int width, int height, COLORREF fill = RGB(0, 0, 255));
  ~DibCanvas();
  DibCanvas(const DibCanvas&) = delete;
  DibCanvas& operator=(const DibCanvas&) = delete;

  HDC Dc() const { return dc_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  COLORREF Pixel(int x, int y) const;
  void Fill(COLORREF colour);
  RECT Whole() const { return {0, 0, width_, height_}; }
  // How many pixels of the area pass the test, and the smallest rectangle
  // that holds them all (empty when none does).
  int Count(const RECT& area, const std::function<bool(COLORREF)>& test) const;
  RECT Bounds(const RECT& area, const std::function<bool(COLORREF)>& test) const;
  // Copies a window's client area (as it is on its surface) into the canvas.
  void CopyClient(HWND window);

 private:
  int width_;
  int height_;
  HDC dc_;
  HBITMAP bitmap_;
  HGDIOBJ previous_;
  DWORD* bits_ = nullptr;
};

}  // namespace qvtest
