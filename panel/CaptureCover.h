// The screen capture's cover: a borderless topmost window of the program over
// the whole virtual screen, all but invisible, that takes the press, the moves
// and the release of the capture's drag. A hidden window holding the mouse
// capture is sent no press made over another program's window, so without
// the cover the hidden panel could not see the drag.
#pragma once

#include <windows.h>

#include <functional>

#include "platform/GdiHolders.h"
#include "platform/WindowObject.h"

namespace qv {

class CaptureCover : public TableWindow<CaptureCover> {
 public:
  static constexpr const char* kClassName = "QV-GRABCOVER";
  static constexpr const char* kCursorName = "GRAB_C";

  // Receives WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP and WM_RBUTTONDOWN
  // with the message's point on the screen, WM_KEYDOWN for Esc and
  // WM_CAPTURECHANGED when another window takes the mouse.
  using MouseHandler = std::function<void(UINT message, POINT screen)>;
  // Draws what lies on the screen over the cover (the capture's outline)
  // again after the cover repainted part of itself; the DC is clipped to
  // that part, and origin is the screen point of the cover's top left.
  using OverlayPainter = std::function<void(HDC dc, POINT origin)>;

  CaptureCover(HWND owner, MouseHandler handler, OverlayPainter overlay);

  // Lays the cover over the virtual screen, showing the screen as it is once
  // what was just hidden has gone, and takes the mouse capture; false when
  // the window could not be made.
  bool Cover();
  // Lets the capture go and takes the cover away. The pixels it hid are
  // back on the screen when this returns (as far as this program can tell:
  // other programs repaint in their own time).
  void Uncover();

  static const OnMessage<CaptureCover> kMessages[];

 private:
  LRESULT WmMouse(const Message&);
  LRESULT WmKeyDown(const Message&);
  LRESULT WmCaptureChanged(const Message&);
  LRESULT WmMouseActivate(const Message&);
  LRESULT WmEraseBackground(const Message&);
  LRESULT WmPaint(const Message&);

  HWND owner_;
  MouseHandler handler_;
  OverlayPainter overlay_;
  RECT area_{};
  // What the screen showed when the cover came: without a compositor the
  // near-transparent cover is drawn opaque, so it shows the screen itself.
  Bitmap snapshot_;
};

extern template class TableWindow<CaptureCover>;

}  // namespace qv
