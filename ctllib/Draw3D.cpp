/*
 * Draws the controls' shared pieces straight onto a device context and puts back every background
 * colour, text colour and background mode it changes, so a control's own DC settings survive each
 * call. Small helpers for window text, the drawing font, click notices and mouse points sit beside
 * them.
 */
#include "ctllib/Draw3D.h"

#include "ctllib/Library.h"

namespace ctl {

void FillSolid(HDC dc, const RECT& area, COLORREF colour) {
  // An opaque empty text run fills with the background colour and needs
  // no brush to be made.
  const COLORREF previous = SetBkColor(dc, colour);
  ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
  SetBkColor(dc, previous);
}

// Example: area {0,0,13,13} paints the top row x 0..11 and the left column y 0..11 in topLeft. The
// bottom row and right column run full length in bottomRight, so pixels (12,0) and (0,12) take
// bottomRight. It answers {1,1,12,12}.
RECT Ring(HDC dc, RECT area, COLORREF topLeft, COLORREF bottomRight) {
  const RECT& a = area;
  FillSolid(dc, {a.left, a.top, a.right - 1, a.top + 1}, topLeft);
  FillSolid(dc, {a.left, a.top, a.left + 1, a.bottom - 1}, topLeft);
  FillSolid(dc, {a.left, a.bottom - 1, a.right, a.bottom}, bottomRight);
  FillSolid(dc, {a.right - 1, a.top, a.right, a.bottom}, bottomRight);
  InflateRect(&area, -1, -1);
  return area;
}

void DottedFrame(HDC dc, const RECT& area, COLORREF colour) {
  // Set pixel by pixel: a pattern brush would XOR with whatever is below
  // and come out in a different colour on every background.
  const RECT& a = area;
  // An empty or inverted area draws nothing.
  if (a.right <= a.left || a.bottom <= a.top) return;
  for (int x = a.left; x < a.right; x += 2) {
    SetPixelV(dc, x, a.top, colour);
    SetPixelV(dc, x, a.bottom - 1, colour);
  }
  for (int y = a.top; y < a.bottom; y += 2) {
    SetPixelV(dc, a.left, y, colour);
    SetPixelV(dc, a.right - 1, y, colour);
  }
}

void DrawControlText(HDC dc, const char* text, RECT area, UINT format, bool enabled) {
  const int mode = SetBkMode(dc, TRANSPARENT);
  if (enabled) {
    const COLORREF previous = SetTextColor(dc, kBlack);
    DrawTextA(dc, text, -1, &area, format);
    SetTextColor(dc, previous);
  } else {
    // The white copy goes one pixel down and right first, and the grey text is drawn over it at
    // the true place, so the white shows only along the lower right.
    RECT raised = area;
    OffsetRect(&raised, 1, 1);
    const COLORREF previous = SetTextColor(dc, kHighlight);
    DrawTextA(dc, text, -1, &raised, format);
    SetTextColor(dc, kShadow);
    DrawTextA(dc, text, -1, &area, format);
    SetTextColor(dc, previous);
  }
  SetBkMode(dc, mode);
}

std::string WindowTextOf(HWND window) {
  // One more byte for the terminating NUL; the resize then keeps only the count actually copied,
  // which can be fewer than the length asked for.
  std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

HFONT FontOrSystem(HFONT font) { return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }

void NotifyClicked(HWND control) {
  const int id = GetDlgCtrlID(control);
  SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(control));
}

POINT MousePoint(LPARAM lParam) {
  // Casting through short keeps the sign, so a captured pointer left of or above the window gives
  // negative coordinates instead of large positive ones.
  return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

bool ClientContains(HWND window, POINT point) {
  RECT client;
  GetClientRect(window, &client);
  return PtInRect(&client, point);
}

}  // namespace ctl
