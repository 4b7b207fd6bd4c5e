// Outline and cover are gone before the pixels are read, so the picture
// holds neither.
#include "panel/ScreenCapture.h"

#include <utility>

#include "platform/GdiHolders.h"

namespace qv {

namespace {

// Orders one pair of corners; false when they are equal and the capture is
// empty.
bool OrderEnds(int16_t& low, int16_t& high) {
  if (low == high) return false;
  if (low > high) std::swap(low, high);
  return true;
}

}  // namespace

void ScreenCapture::StartScreenCapture() {
  grabMode_ = true;
  grabStarted_ = false;
  ShowWindow(panel_, SW_HIDE);
  if (!cover_) {
    cover_ = std::make_unique<CaptureCover>(
        panel_, [this](UINT message, POINT screen) { GrabMouse(message, screen); },
        [this](HDC dc, POINT origin) {
          if (grabMode_ && grabStarted_) {
            InvertOutline(dc, grabRect_.x1 - origin.x, grabRect_.y1 - origin.y, grabRect_.x2 - origin.x,
                          grabRect_.y2 - origin.y);
          }
        });
  }
  // The cover takes the capture when it comes; without it the panel holds
  // it and sees at least what happens over this program's windows.
  if (!cover_->Cover()) SetCapture(panel_);
  SetCursor(LoadCursorA(GetModuleHandleA(nullptr), CaptureCover::kCursorName));
}

void ScreenCapture::GrabMouse(UINT message, POINT screen) {
  if (!grabMode_) return;
  switch (message) {
    case WM_LBUTTONDOWN:
      GrabPress(screen);
      break;
    case WM_MOUSEMOVE:
      GrabMove(screen);
      break;
    case WM_LBUTTONUP:
      GrabRelease(screen);
      break;
    case WM_RBUTTONDOWN:  // the menu waits for the panel
    case WM_KEYDOWN:      // Esc
    case WM_CAPTURECHANGED:
      CancelScreenCapture();
      break;
    default:
      break;
  }
}

void ScreenCapture::GrabPress(POINT screen) {
  // A second press without a release (one lost to another program) must not
  // leave its outline behind.
  if (grabStarted_) DrawRubberBand(grabRect_.x1, grabRect_.y1, grabRect_.x2, grabRect_.y2);
  grabRect_.x1 = grabRect_.x2 = static_cast<int16_t>(screen.x);
  grabRect_.y1 = grabRect_.y2 = static_cast<int16_t>(screen.y);
  DrawRubberBand(grabRect_.x1, grabRect_.y1, grabRect_.x2, grabRect_.y2);
  grabStarted_ = true;
}

void ScreenCapture::GrabMove(POINT screen) {
  if (!grabStarted_) return;
  DrawRubberBand(grabRect_.x1, grabRect_.y1, grabRect_.x2, grabRect_.y2);
  grabRect_.x2 = static_cast<int16_t>(screen.x);
  grabRect_.y2 = static_cast<int16_t>(screen.y);
  DrawRubberBand(grabRect_.x1, grabRect_.y1, grabRect_.x2, grabRect_.y2);
}

void ScreenCapture::GrabRelease(POINT screen) {
  // A release with no press of its own (the press began before the capture)
  // has no corner to start from: wait for a real press.
  if (!grabStarted_) return;
  DrawRubberBand(grabRect_.x1, grabRect_.y1, grabRect_.x2, grabRect_.y2);
  grabRect_.x2 = static_cast<int16_t>(screen.x);
  grabRect_.y2 = static_cast<int16_t>(screen.y);
  GrabRect rect = grabRect_;
  // x first: only when the x ends differ are the y ends looked at.
  const bool copy = OrderEnds(rect.x1, rect.x2) && OrderEnds(rect.y1, rect.y2);
  grabRect_ = rect;
  EndScreenCapture();
  if (copy) CopyScreenRectToClipboard(rect.x1, rect.y1, rect.x2, rect.y2);
  ShowWindow(panel_, SW_SHOW);
}

void ScreenCapture::CancelScreenCapture() {
  if (grabStarted_) DrawRubberBand(grabRect_.x1, grabRect_.y1, grabRect_.x2, grabRect_.y2);
  EndScreenCapture();
  ShowWindow(panel_, SW_SHOW);
}

// Lets the mouse go and takes the cover away, so that the screen shows again
// what lies under it.
void ScreenCapture::EndScreenCapture() {
  // Off first: letting the mouse go tells the cover it lost the capture.
  grabMode_ = false;
  ReleaseCapture();
  if (cover_) cover_->Uncover();
}

void ScreenCapture::DrawRubberBand(int x1, int y1, int x2, int y2) {
  DisplayDC dc;
  if (!dc) return;
  InvertOutline(dc, x1, y1, x2, y2);
  GdiFlush();
}

void ScreenCapture::InvertOutline(HDC dc, int x1, int y1, int x2, int y2) {
  const int previousMode = SetROP2(dc, R2_NOT);
  // Each line leaves out its last pixel, which the next one draws: every
  // pixel of the outline is inverted once, and a second call restores it.
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y1);
  LineTo(dc, x2, y2);
  LineTo(dc, x1, y2);
  LineTo(dc, x1, y1);
  SetROP2(dc, previousMode);
}

void ScreenCapture::CopyScreenRectToClipboard(int x1, int y1, int x2, int y2) {
  const int width = x2 - x1 + 1;
  const int height = y2 - y1 + 1;
  HBITMAP bitmap = nullptr;
  {
    WindowDC screen(nullptr);
    MemoryDC memory(screen);
    bitmap = CreateCompatibleBitmap(screen, width, height);
    if (!bitmap) return;
    Selection selection(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, x1, y1, SRCCOPY);
  }
  if (!OpenClipboard(panel_)) {
    DeleteObject(bitmap);
    return;
  }
  // Once handed over, the bitmap belongs to the clipboard.
  if (!EmptyClipboard() || !SetClipboardData(CF_BITMAP, bitmap)) DeleteObject(bitmap);
  CloseClipboard();
}

}  // namespace qv
