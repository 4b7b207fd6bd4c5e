// A 32-bit top-down DIB section in a memory DC: draw into it, read pixels.
#pragma once

#include <windows.h>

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
