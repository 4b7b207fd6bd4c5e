// The floor for the panel's benchmarks: a minimal Win32 program that makes
// the same platform calls on the same timer as the panel, and nothing else.
#include <windows.h>

#include "bench/FloorCalls.h"

namespace {

int tick = 0;

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_TIMER:
      // The same gauge order and pace as the panel: nine ticks a gauge.
      qvbench::FloorTick(window, (tick++ / 9) % 5 + 1);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(window, &paint);
      EndPaint(window, &paint);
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
  HWND window = CreateWindowExA(0, "QV-FLOOR", "Floor", WS_POPUP | WS_BORDER, 0, 0, 308, 32, nullptr, nullptr,
                                instance, nullptr);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  SetTimer(window, 1, 500, nullptr);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}
