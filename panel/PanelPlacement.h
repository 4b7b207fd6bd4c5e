// Where the panel sits on the desktop: in a corner of the primary monitor's
// work area, and where it goes when the taskbar or the monitors change. Plain
// arithmetic on rectangles, so that every desktop can be tried without one.
#pragma once

#include <vector>

namespace qv {

// Screen coordinates; right and bottom lie just outside.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const ScreenRect&) const = default;
};

// One monitor: all of it, and what is left of it beside the taskbar and
// other docked bars.
struct MonitorArea {
  ScreenRect bounds;
  ScreenRect workArea;
};

// The corner the panel keeps to.
struct PanelCorner {
  bool upper = false;
  // In the upper corner: room kept free at the right for a maximized
  // window's caption buttons.
  int captionButtonsRoom = 0;
};

// The panel's rectangle, of its present size, in its corner of this work
// area.
ScreenRect CornerRect(const ScreenRect& workArea, int width, int height, const PanelCorner& corner);

// Where the panel goes once the work areas or the monitors have changed,
// the primary monitor first: a panel the user has not moved follows its
// corner; a moved one stays where it is as long as some part of it lies on a
// monitor, and otherwise comes back to its corner. With no monitor known
// the panel stays.
ScreenRect PlaceAfterDesktopChange(const std::vector<MonitorArea>& monitors, const ScreenRect& panel,
                                   bool movedByUser, const PanelCorner& corner);

}  // namespace qv
