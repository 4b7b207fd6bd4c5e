/*
 * Lists the desktop's monitors by enumerating them with a callback that receives the result vector
 * through its LPARAM and records each monitor's full and work rectangles, placing the primary one
 * at the front.
 */
#include "platform/DisplayMonitors.h"

namespace qv {

namespace {

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM param) {
  auto* monitors = reinterpret_cast<std::vector<DisplayMonitor>*>(param);
  MONITORINFO info{};
  info.cbSize = sizeof info;
  // A monitor whose details cannot be read is skipped, and TRUE keeps the enumeration going.
  if (!GetMonitorInfoA(monitor, &info)) return TRUE;
  const DisplayMonitor found{info.rcMonitor, info.rcWork};
  if (info.dwFlags & MONITORINFOF_PRIMARY) {
    monitors->insert(monitors->begin(), found);
  } else {
    monitors->push_back(found);
  }
  return TRUE;
}

}  // namespace

std::vector<DisplayMonitor> DisplayMonitors() {
  std::vector<DisplayMonitor> monitors;
  EnumDisplayMonitors(nullptr, nullptr, &CollectMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

}  // namespace qv
