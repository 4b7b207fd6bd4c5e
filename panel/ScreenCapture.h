// Button 5: a rectangle dragged out on the screen goes to the clipboard as a
// bitmap. The panel hides while the user drags; a cover window over the
// whole screen takes the drag (see CaptureCover.h) and an inverted outline
// follows the mouse on the display. The panel holds one ScreenCapture.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>

#include "panel/CaptureCover.h"

namespace qv {

class ScreenCapture {
 public:
  // panel: the window hidden while capturing and the clipboard's owner.
  explicit ScreenCapture(HWND panel) : panel_(panel) {}

  // Hides the panel and lays the cover over the screen: grabMode is 1.
  void StartScreenCapture();
  // A mouse message of the capture (from the cover, or from the panel while
  // grabMode is 1) with its point on the screen; the right button, Esc
  // (WM_KEYDOWN) and a lost capture (WM_CAPTURECHANGED) cancel.
  void GrabMouse(UINT message, POINT screen);
  // Ends the capture with nothing copied: outline off, cover away, panel
  // shown.
  void CancelScreenCapture();

  // Inverts a rectangle's outline on the display (a second call restores it).
  void DrawRubberBand(int x1, int y1, int x2, int y2);
  // Copies a screen rectangle, both ends included, to the clipboard.
  void CopyScreenRectToClipboard(int x1, int y1, int x2, int y2);

  bool GrabMode() const { return grabMode_; }
  bool GrabStarted() const { return grabStarted_; }
  // The window that takes the drag; null before the first capture.
  HWND CoverWindow() const { return cover_ ? cover_->Handle() : nullptr; }

 private:
  struct GrabRect {
    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;
  };

  void GrabPress(POINT screen);
  void GrabMove(POINT screen);
  void GrabRelease(POINT screen);
  void EndScreenCapture();
  // Inverts the outline of a rectangle on a DC, in that DC's coordinates.
  static void InvertOutline(HDC dc, int x1, int y1, int x2, int y2);

  HWND panel_;
  bool grabMode_ = false;
  bool grabStarted_ = false;
  GrabRect grabRect_;
  std::unique_ptr<CaptureCover> cover_;
};

}  // namespace qv
