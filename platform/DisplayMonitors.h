// The monitors of the desktop as they are now.
#pragma once

#include <windows.h>

#include <vector>

namespace qv {

struct DisplayMonitor {
  RECT bounds;
  // The monitor less the taskbar and other docked bars.
  RECT workArea;
};

// Every monitor, the primary one first.
std::vector<DisplayMonitor> DisplayMonitors();

}  // namespace qv
