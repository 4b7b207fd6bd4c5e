// "BorStatic": left-aligned, word-wrapped text on the grey face, in the
// dialog's font. SS_NOPREFIX shows '&' as it is (the message box's text).
#include "ctllib/Draw3D.h"
#include "ctllib/Library.h"
#include "platform/GdiHolders.h"

namespace ctl {

namespace {

// The font sits in the window's extra bytes: it is all the state there is.
HFONT FontOf(HWND text) { return reinterpret_cast<HFONT>(GetWindowLongPtrA(text, 0)); }

void Paint(HWND text, HDC dc) {
  RECT client;
  GetClientRect(text, &client);
  FillSolid(dc, client, kFace);
  qv::Selection font(dc, FontOrSystem(FontOf(text)));
  UINT format = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS;
  if (GetWindowLongPtrA(text, GWL_STYLE) & SS_NOPREFIX) format |= DT_NOPREFIX;
  const std::string label = WindowTextOf(text);
  DrawControlText(dc, label.c_str(), client, format, IsWindowEnabled(text));
}

}  // namespace

LRESULT CALLBACK StaticProc(HWND text, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      qv::PaintDC dc(text);
      Paint(text, dc);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(text, reinterpret_cast<HDC>(wParam));
      return 0;
    case WM_ERASEBKGND:
      return TRUE;
    case WM_SETFONT:
      SetWindowLongPtrA(text, 0, static_cast<LONG_PTR>(wParam));
      if (LOWORD(lParam)) InvalidateRect(text, nullptr, FALSE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(FontOf(text));
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcA(text, message, wParam, lParam);
      InvalidateRect(text, nullptr, FALSE);
      return result;
    }
    case WM_ENABLE:
      InvalidateRect(text, nullptr, FALSE);
      return 0;
    case WM_NCHITTEST:
      return HTTRANSPARENT;
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      break;
  }
  return DefWindowProcA(text, message, wParam, lParam);
}

}  // namespace ctl
