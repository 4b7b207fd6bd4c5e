// "BorShade": the grooves that group a dialog's controls. Style 1 (with the
// 0x8000 flag in templates) is a sunken frame, 2 a horizontal dip line, 3 a
// vertical one; anything else draws as the frame.
//
// A frame usually comes before the controls it surrounds in the template,
// so it lies above them. It draws only its lines, erases nothing and lets
// the mouse through, so what is inside stays visible and clickable.
#include "ctllib/Draw3D.h"
#include "ctllib/Library.h"
#include "platform/GdiHolders.h"

namespace ctl {

namespace {

constexpr LONG_PTR kKindMask = 0x7FFF;
constexpr LONG_PTR kHorizontalDip = 2;
constexpr LONG_PTR kVerticalDip = 3;

void Paint(HWND shade, HDC dc) {
  RECT client;
  GetClientRect(shade, &client);
  const LONG_PTR kind = GetWindowLongPtrA(shade, GWL_STYLE) & kKindMask;
  if (kind == kHorizontalDip) {
    const int y = client.top + (client.bottom - client.top - 2) / 2;
    FillSolid(dc, {client.left, y, client.right, y + 1}, kShadow);
    FillSolid(dc, {client.left, y + 1, client.right, y + 2}, kHighlight);
  } else if (kind == kVerticalDip) {
    const int x = client.left + (client.right - client.left - 2) / 2;
    FillSolid(dc, {x, client.top, x + 1, client.bottom}, kShadow);
    FillSolid(dc, {x + 1, client.top, x + 2, client.bottom}, kHighlight);
  } else {
    Ring(dc, client, kShadow, kHighlight);
  }
}

}  // namespace

LRESULT CALLBACK ShadeProc(HWND shade, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCCREATE: {
      auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
      SetWindowLongPtrA(shade, GWL_EXSTYLE, create->dwExStyle | WS_EX_TRANSPARENT);
      break;
    }
    case WM_PAINT: {
      qv::PaintDC dc(shade);
      Paint(shade, dc);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(shade, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      break;
  }
  return DefWindowProcA(shade, message, wParam, lParam);
}

}  // namespace ctl
