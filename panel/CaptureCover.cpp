#include "panel/CaptureCover.h"

#include <utility>

namespace qv {

namespace {

// How long the windows that the cover hid get to paint themselves again
// before the screen is read. Under Wine each window repairs itself when its
// own thread reads the X server's exposure; on Windows the compositor needs
// a frame or two.
constexpr DWORD kSettleMilliseconds = 100;

// Paints this thread's windows that the cover uncovered and gives the other
// programs' windows their time. Only paint messages run here: the capture's
// release is still being handled.
void LetScreenSettle() {
  const DWORD start = GetTickCount();
  MSG message;
  do {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_PAINT)) {
      DispatchMessageA(&message);
    }
    Sleep(10);
  } while (GetTickCount() - start < kSettleMilliseconds);
  GdiFlush();
}

}  // namespace

const OnMessage<CaptureCover> CaptureCover::kMessages[] = {
    {WM_LBUTTONDOWN, &CaptureCover::WmMouse},
    {WM_MOUSEMOVE, &CaptureCover::WmMouse},
    {WM_LBUTTONUP, &CaptureCover::WmMouse},
    {WM_RBUTTONDOWN, &CaptureCover::WmMouse},
    {WM_KEYDOWN, &CaptureCover::WmKeyDown},
    {WM_CAPTURECHANGED, &CaptureCover::WmCaptureChanged},
    {WM_MOUSEACTIVATE, &CaptureCover::WmMouseActivate},
    {WM_ERASEBKGND, &CaptureCover::WmEraseBackground},
    {WM_PAINT, &CaptureCover::WmPaint},
};

template class TableWindow<CaptureCover>;

CaptureCover::CaptureCover(HWND owner, MouseHandler handler, OverlayPainter overlay)
    : owner_(owner), handler_(std::move(handler)), overlay_(std::move(overlay)) {}

bool CaptureCover::Cover() {
  area_.left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  area_.top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  area_.right = area_.left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
  area_.bottom = area_.top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  const int width = area_.right - area_.left;
  const int height = area_.bottom - area_.top;

  if (!Handle()) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Window::WindowProc;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(windowClass.hInstance, kCursorName);
    windowClass.lpszClassName = kClassName;
    RegisterWindowClass(windowClass);
    // Layered at alpha 1: invisible to the eye, yet hit by the mouse, which a
    // transparent or fully clear window would not be.
    if (!Create(kClassName, "", WS_POPUP, WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TOOLWINDOW, area_.left,
                area_.top, width, height, owner_)) {
      return false;
    }
    SetLayeredWindowAttributes(Handle(), 0, 1, LWA_ALPHA);
  }

  // What was just hidden (the panel) must not stay in the picture.
  LetScreenSettle();
  {
    WindowDC screen(nullptr);
    MemoryDC memory(screen);
    snapshot_.Reset(CreateCompatibleBitmap(screen, width, height));
    Selection selection(memory, snapshot_);
    BitBlt(memory, 0, 0, width, height, screen, area_.left, area_.top, SRCCOPY);
  }

  SetWindowPos(Handle(), HWND_TOPMOST, area_.left, area_.top, width, height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  UpdateWindow(Handle());
  // The keyboard comes here too, so that Esc can end the capture; the panel
  // that had it is hidden.
  SetForegroundWindow(Handle());
  SetFocus(Handle());
  SetCapture(Handle());
  // The display answers the cover's showing with exposures that repaint it;
  // let them pass now rather than over an outline that is already up.
  LetScreenSettle();
  return true;
}

void CaptureCover::Uncover() {
  if (!Handle()) return;
  if (GetCapture() == Handle()) ReleaseCapture();
  ShowWindow(Handle(), SW_HIDE);
  snapshot_.Reset();
  LetScreenSettle();
}

LRESULT CaptureCover::WmMouse(const Message& message) {
  POINT point = MousePoint(message);
  ClientToScreen(Handle(), &point);
  if (handler_) handler_(message.id, point);
  return 0;
}

LRESULT CaptureCover::WmKeyDown(const Message& message) {
  if (message.wParam == VK_ESCAPE && handler_) handler_(WM_KEYDOWN, POINT{});
  return 0;
}

// Another window took the mouse away: the drag cannot go on.
LRESULT CaptureCover::WmCaptureChanged(const Message& message) {
  if (reinterpret_cast<HWND>(message.lParam) != Handle() && handler_) handler_(WM_CAPTURECHANGED, POINT{});
  return 0;
}

// A press on the cover does not activate it again.
LRESULT CaptureCover::WmMouseActivate(const Message&) { return MA_NOACTIVATE; }

LRESULT CaptureCover::WmEraseBackground(const Message&) { return 1; }

LRESULT CaptureCover::WmPaint(const Message&) {
  PaintDC dc(Handle());
  if (!snapshot_) return 0;
  MemoryDC memory(dc);
  Selection selection(memory, snapshot_);
  const RECT& area = dc.Area();
  BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, memory, area.left, area.top,
         SRCCOPY);
  // A repaint that comes while the outline is up (a late exposure) wiped it
  // here and nowhere else: put it back here, so that it stays whole and the
  // next inversion takes it off cleanly.
  if (overlay_) overlay_(dc, POINT{area_.left, area_.top});
  return 0;
}

}  // namespace qv
