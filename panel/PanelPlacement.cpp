/*
 * Places the panel by rectangle arithmetic alone. PlaceAfterDesktopChange falls back on CornerRect
 * in the first monitor's work area when the user has not moved the panel, or when the panel lies
 * on no monitor.
 */
#include "panel/PanelPlacement.h"

#include <algorithm>

namespace qv {

namespace {

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  // Strict comparisons with exclusive right and bottom edges: rectangles that only share an edge
  // do not overlap.
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

}  // namespace

ScreenRect CornerRect(const ScreenRect& workArea, int width, int height, const PanelCorner& corner) {
  ScreenRect place;
  if (corner.upper) {
    place.right = workArea.right - corner.captionButtonsRoom;
    place.top = workArea.top;
  } else {
    place.right = workArea.right;
    // e.g. a work area ending at 1920, 1040 and a 306 by 30 panel give left 1614, top 1010.
    place.top = workArea.bottom - height;
  }
  place.left = place.right - width;
  place.bottom = place.top + height;
  return place;
}

ScreenRect PlaceAfterDesktopChange(const std::vector<MonitorArea>& monitors, const ScreenRect& panel,
                                   bool movedByUser, const PanelCorner& corner) {
  if (monitors.empty()) return panel;
  if (movedByUser) {
    const bool reachable = std::any_of(monitors.begin(), monitors.end(),
                                       [&](const MonitorArea& monitor) { return Overlap(monitor.bounds, panel); });
    if (reachable) return panel;
  }
  return CornerRect(monitors.front().workArea, panel.Width(), panel.Height(), corner);
}

}  // namespace qv
