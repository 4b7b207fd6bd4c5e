/*
 * Turns mouse and space-bar presses into clicks for the push controls, which pass their messages
 * here first and handle whatever comes back false. A press held by the mouse (tracking, with the
 * capture) or by the space bar (spaceDown) draws the control pushed, and the look stays pushed
 * while either still holds. Losing the focus, being disabled or losing the capture ends a press
 * without a click.
 */
#include "ctllib/PushControl.h"

#include "ctllib/Draw3D.h"
#include "platform/GdiHolders.h"

namespace ctl {

void SetPushed(HWND control, PushState& state, bool pushed) {
  // An unchanged state is left alone, so mouse moves that stay inside the control cause no
  // repaint.
  if (state.pushed == pushed) return;
  state.pushed = pushed;
  InvalidateRect(control, nullptr, FALSE);
}

namespace {

// Lets go of a press that did not end in a click (focus lost, disabled).
void CancelPress(HWND control, PushState& state) {
  // Both holds are dropped, so the button-up or key-up that follows finds nothing to finish and
  // gives no click.
  state.spaceDown = false;
  if (state.tracking) {
    state.tracking = false;
    ReleaseCapture();
  }
  SetPushed(control, state, false);
}

}  // namespace

bool HandlePushMessage(HWND control, PushState& state, const PushBehaviour& behaviour, UINT message,
                       WPARAM wParam, LPARAM lParam, LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_PAINT: {
      qv::PaintDC dc(control);
      behaviour.paint(control, dc, state);
      return true;
    }
    case WM_PRINTCLIENT:
      behaviour.paint(control, reinterpret_cast<HDC>(wParam), state);
      return true;
    case WM_ERASEBKGND:
      result = TRUE;  // the paint covers every pixel
      return true;
    case WM_SETFONT:
      state.font = reinterpret_cast<HFONT>(wParam);
      if (LOWORD(lParam)) InvalidateRect(control, nullptr, FALSE);
      return true;
    case WM_GETFONT:
      result = reinterpret_cast<LRESULT>(state.font);
      return true;
    case WM_SETTEXT:
      result = DefWindowProcA(control, message, wParam, lParam);
      InvalidateRect(control, nullptr, FALSE);
      return true;
    case WM_ENABLE:
      if (!wParam) CancelPress(control, state);
      InvalidateRect(control, nullptr, FALSE);
      return true;
    case WM_SETFOCUS:
      state.focused = true;
      InvalidateRect(control, nullptr, FALSE);
      return true;
    case WM_KILLFOCUS:
      state.focused = false;
      CancelPress(control, state);
      InvalidateRect(control, nullptr, FALSE);
      return true;
    case WM_CAPTURECHANGED:
      // Someone else took the mouse: the press is over, without a click.
      if (state.tracking && reinterpret_cast<HWND>(lParam) != control) {
        state.tracking = false;
        // A press the space bar still holds keeps the pushed look.
        SetPushed(control, state, state.spaceDown);
      }
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (GetFocus() != control) SetFocus(control);
      SetCapture(control);
      state.tracking = true;
      SetPushed(control, state, true);
      return true;
    case WM_MOUSEMOVE:
      if (state.tracking) SetPushed(control, state, ClientContains(control, MousePoint(lParam)));
      return true;
    case WM_LBUTTONUP:
      if (state.tracking) {
        const bool over = ClientContains(control, MousePoint(lParam));
        state.tracking = false;
        ReleaseCapture();
        // The look is restored before the click runs; a release outside the control gives no
        // click.
        SetPushed(control, state, state.spaceDown);
        if (over) behaviour.click(control, state);
      }
      return true;
    case WM_KEYDOWN:
      // Bit 30 of lParam is set on auto-repeated key-downs, so holding space presses once; any
      // other key is left to the control.
      if (wParam != VK_SPACE || (lParam & (1 << 30))) return false;
      state.spaceDown = true;
      SetPushed(control, state, true);
      return true;
    case WM_KEYUP:
      if (wParam != VK_SPACE || !state.spaceDown) return false;
      state.spaceDown = false;
      // The space bar clicks wherever the mouse is; a mouse still held keeps the control drawn
      // pushed.
      SetPushed(control, state, state.tracking);
      behaviour.click(control, state);
      return true;
    case BM_CLICK:
      if (IsWindowEnabled(control)) behaviour.click(control, state);
      return true;
    case BM_SETSTATE:
      SetPushed(control, state, wParam != 0);
      return true;
    default:
      return false;
  }
}

}  // namespace ctl
