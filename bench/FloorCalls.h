// The platform calls that one panel tick makes, made directly: keep the
// window on top, sample what the gauge shows, and only when a value changed,
// copy the well from the picture and draw the text or the bars.
#pragma once

#include <windows.h>

#include <cstdio>

namespace qvbench {

// Each value starts at -1, which no sample here gives, so the first tick always counts as a change
// and draws; setting values[0] back to -1 forces the next draw the same way.
struct FloorState {
  HBITMAP picture = nullptr;
  long long values[3] = {-1, -1, -1};
};

inline void FloorDraw(HWND window, int gauge, const FloorState& state) {
  HDC dc = GetDC(window);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ previousBitmap = SelectObject(source, state.picture);
  // The well, 160 by 30 pixels from x 146, is restored from the picture first, so the new text or
  // bars never land on the old ones.
  BitBlt(dc, 146, 0, 160, 30, source, 146, 0, SRCCOPY);
  SelectObject(source, previousBitmap);
  DeleteDC(source);
  if (gauge == 5) {
    for (int bar = 0; bar < 3; ++bar) {
      HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
      HGDIOBJ previousPen = SelectObject(dc, pen);
      // Each bar is two rows, six apart: rows 8-9, 14-15 and 20-21.
      for (int row = 8 + 6 * bar; row <= 9 + 6 * bar; ++row) {
        MoveToEx(dc, 163, row, nullptr);
        // The length is the value modulo 136, so a bar never runs more than 135 pixels past x 163;
        // for example 300 gives 28.
        LineTo(dc, 163 + static_cast<int>(state.values[bar] % 136), row);
      }
      SelectObject(dc, previousPen);
      DeleteObject(pen);
    }
  } else {
    LOGFONTA logFont{};
    logFont.lfHeight = 15;
    logFont.lfOutPrecision = OUT_TT_PRECIS;
    lstrcpyA(logFont.lfFaceName, "DorvanArial");
    HFONT font = CreateFontIndirectA(&logFont);
    HGDIOBJ previousFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 255, 0));
    char text[64];
    // Only the first two values are shown, and the length that snprintf answers is the one passed
    // to TextOutA.
    const int length = std::snprintf(text, sizeof text, "Free %lld %lld", state.values[0], state.values[1]);
    TextOutA(dc, 147, 7, text, length);
    SelectObject(dc, previousFont);
    DeleteObject(font);
  }
  ReleaseDC(window, dc);
}

inline void FloorTick(HWND window, int gauge, FloorState& state) {
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  MEMORYSTATUSEX memory{};
  memory.dwLength = sizeof memory;
  ULARGE_INTEGER available{}, total{};
  SYSTEMTIME now{};
  long long values[3] = {0, 0, 0};
  switch (gauge) {
    case 1:
      GlobalMemoryStatusEx(&memory);
      values[0] = static_cast<long long>(memory.ullAvailPhys / 1024);
      break;
    case 2:
      GetDiskFreeSpaceExA(nullptr, &available, &total, nullptr);
      values[0] = static_cast<long long>(available.QuadPart / 1024);
      // The percentage free is a whole number, for example 25 of 100 gigabytes gives 25; an empty
      // total gives 0 rather than a division by zero.
      values[1] = total.QuadPart ? static_cast<long long>(available.QuadPart * 100.0 / total.QuadPart) : 0;
      break;
    case 3:
      values[0] = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
      values[1] = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
      break;
    case 4:
      GetLocalTime(&now);
      // The time packs as HHMM, so 14:05 gives 1405, and the date as DDMM.
      values[0] = now.wHour * 100 + now.wMinute;
      values[1] = now.wDay * 100 + now.wMonth;
      break;
    default:
      GlobalMemoryStatusEx(&memory);
      values[0] = static_cast<long long>(memory.ullAvailPhys / 1024);
      values[1] = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
      // The user object count is taken and discarded, so the tick makes the same calls as the
      // panel without showing the count.
      GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
      GetDiskFreeSpaceExA(nullptr, &available, &total, nullptr);
      values[2] = static_cast<long long>(available.QuadPart / 1024);
      break;
  }
  bool changed = false;
  // Every value is stored even after a change is found, so the next tick compares against this
  // sample.
  for (int i = 0; i < 3; ++i) {
    changed = changed || values[i] != state.values[i];
    state.values[i] = values[i];
  }
  if (changed) FloorDraw(window, gauge, state);
}

}  // namespace qvbench
