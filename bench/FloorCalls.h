// The platform calls that one panel tick makes for a gauge, made directly.
#pragma once

#include <windows.h>

namespace qvbench {

inline void FloorTick(HWND window, int gauge) {
  SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  MEMORYSTATUSEX memory{sizeof memory};
  ULARGE_INTEGER available, total;
  SYSTEMTIME now;
  switch (gauge) {
    case 1:
      GlobalMemoryStatusEx(&memory);
      break;
    case 2:
      GetDiskFreeSpaceExA(nullptr, &available, &total, nullptr);
      break;
    case 3:
      GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
      GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
      break;
    case 4:
      GetLocalTime(&now);
      break;
    default:
      GlobalMemoryStatusEx(&memory);
      GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
      GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
      GetDiskFreeSpaceExA(nullptr, &available, &total, nullptr);
      break;
  }
}

}  // namespace qvbench
