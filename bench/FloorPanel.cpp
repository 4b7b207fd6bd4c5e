// The floor for the panel's benchmarks: a minimal Win32 program that makes
// the same platform calls on the same timer as the panel (sampling, keeping
// on top, drawing the well when a value changed), and nothing else.
#include <windows.h>

#include "bench/FloorCalls.h"

namespace {

int tick = 0;
int gauge = 0;
qvbench::FloorState state;

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER: {
      // The same gauge order and pace as the panel: nine ticks a gauge, and
      // a new gauge is drawn at once.
      const int next = (tick++ / 9) % 5 + 1;
      if (next != gauge) state.values[0] = -1;
      gauge = next;
      qvbench::FloorTick(window, gauge, state);
      return 0;
    }
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      HDC source = CreateCompatibleDC(dc);
      HGDIOBJ previous = SelectObject(source, state.picture);
      BitBlt(dc, 0, 0, 306, 30, source, 0, 0, SRCCOPY);
      SelectObject(source, previous);
      DeleteDC(source);
      EndPaint(window, &paint);
      state.values[0] = -1;
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = FloorProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = "QV-FLOOR";
  RegisterClassA(&windowClass);
  state.picture = LoadBitmapA(instance, "QV_PANEL");
  const int width = 308;
  const int height = 32;
  HWND window = CreateWindowExA(0, "QV-FLOOR", "Floor", WS_POPUP | WS_BORDER, GetSystemMetrics(SM_CXSCREEN) - width,
                                GetSystemMetrics(SM_CYSCREEN) - height, width, height, nullptr, nullptr, instance,
                                nullptr);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  SetTimer(window, 1, 500, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  DeleteObject(state.picture);
  return 0;
}
