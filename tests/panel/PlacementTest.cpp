// The panel's corner and its return after the desktop changed, worked out on
// made-up desktops: a taskbar at each edge, a second monitor that goes away,
// a smaller resolution.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "panel/PanelPlacement.h"

namespace qv {

// Lets a failing EXPECT_EQ print rectangles as {left, top, right, bottom} rather than raw bytes.
std::ostream& operator<<(std::ostream& out, const ScreenRect& rect) {
  return out << "{" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << "}";
}

}  // namespace qv

namespace {

using qv::MonitorArea;
using qv::PanelCorner;
using qv::ScreenRect;

// The default corner is the lower right; the upper one is the top right moved 40 pixels in from
// the right edge: on 640x480 a 308-wide panel ends at 600, so its left is 292.
constexpr PanelCorner kLower{};
constexpr PanelCorner kUpper{true, 40};  // two caption heights of 20

// A panel rectangle of 308x32 (its full size) unless a collapsed width is given.
ScreenRect At(int left, int top, int width = 308, int height = 32) {
  return {left, top, left + width, top + height};
}

TEST(PlacementTest, CornerOfTheWorkArea) {
  struct Case {
    const char* desktop;
    ScreenRect workArea;
    PanelCorner corner;
    int width;
    ScreenRect expected;
  };
  // Worked out: taskbar at the bottom of 1024x768 leaves a work area 740 high, so the lower corner
  // is 1024 - 308 = 716 by 740 - 32 = 708; collapsed to 168 wide it starts at 856, keeping the
  // same right edge.
  const Case cases[] = {
      // No taskbar: the screen's corners, as on the old desktop.
      {"640x480, lower", {0, 0, 640, 480}, kLower, 308, At(332, 448)},
      {"640x480, upper", {0, 0, 640, 480}, kUpper, 308, At(292, 0)},
      {"taskbar at the bottom, lower", {0, 0, 1024, 740}, kLower, 308, At(716, 708)},
      {"taskbar at the bottom, upper", {0, 0, 1024, 740}, kUpper, 308, At(676, 0)},
      {"taskbar at the top, lower", {0, 28, 1024, 768}, kLower, 308, At(716, 736)},
      {"taskbar at the top, upper", {0, 28, 1024, 768}, kUpper, 308, At(676, 28)},
      {"taskbar at the left, lower", {60, 0, 1024, 768}, kLower, 308, At(716, 736)},
      {"taskbar at the right, lower", {0, 0, 964, 768}, kLower, 308, At(656, 736)},
      {"taskbar at the right, upper", {0, 0, 964, 768}, kUpper, 308, At(616, 0)},
      // Collapsed, the panel keeps its right edge in the corner.
      {"collapsed, taskbar at the bottom", {0, 0, 1024, 740}, kLower, 168, At(856, 708, 168)},
      // A primary monitor right of a second one at negative coordinates.
      {"primary not at the origin", {1280, 100, 2304, 868}, kLower, 308, At(1996, 836)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qv::CornerRect(c.workArea, c.width, 32, c.corner), c.expected) << c.desktop;
  }
}

TEST(PlacementTest, ReturnAfterTheDesktopChanged) {
  // Each area is the monitor's whole rectangle followed by its work area, the part the taskbar
  // leaves free.
  const MonitorArea plain{{0, 0, 1024, 768}, {0, 0, 1024, 768}};
  const MonitorArea taskbarBelow{{0, 0, 1024, 768}, {0, 0, 1024, 740}};
  const MonitorArea taskbarRight{{0, 0, 1024, 768}, {0, 0, 964, 768}};
  const MonitorArea secondRight{{1024, 0, 2304, 1024}, {1024, 0, 2304, 1024}};
  const MonitorArea secondLeft{{-1280, 0, 0, 1024}, {-1280, 0, 0, 1024}};
  const MonitorArea large{{0, 0, 1280, 1024}, {0, 0, 1280, 1024}};
  const MonitorArea small{{0, 0, 800, 600}, {0, 0, 800, 570}};
  struct Case {
    const char* change;
    std::vector<MonitorArea> monitors;
    ScreenRect panel;
    bool moved;
    PanelCorner corner;
    ScreenRect expected;
  };
  // A panel not moved by the user always goes to the new corner; a moved one stays while it
  // overlaps any monitor's whole rectangle, even over the taskbar, and goes to the corner only
  // when it lies wholly off them. Merely touching an edge (left at 1024) does not count as
  // overlap. With no monitor known, the panel stays where it is.
  const Case cases[] = {
      {"taskbar appears below: the corner follows", {taskbarBelow}, At(716, 736), false, kLower, At(716, 708)},
      {"taskbar goes to the right edge", {taskbarRight}, At(716, 708), false, kLower, At(656, 736)},
      {"taskbar goes to the right edge, upper", {taskbarRight}, At(676, 0), false, kUpper, At(616, 0)},
      {"taskbar appears below a moved panel", {taskbarBelow}, At(100, 300), true, kLower, At(100, 300)},
      {"a moved panel on the taskbar stays", {taskbarBelow}, At(500, 745), true, kLower, At(500, 745)},
      {"second monitor added", {plain, secondRight}, At(716, 736), false, kLower, At(716, 736)},
      {"moved onto the second monitor", {plain, secondRight}, At(1500, 500), true, kLower, At(1500, 500)},
      {"the second monitor gone", {plain}, At(1500, 500), true, kLower, At(716, 736)},
      {"the second monitor gone, upper", {plain}, At(1500, 500), true, kUpper, At(676, 0)},
      {"the left monitor gone", {taskbarBelow}, At(-700, 20), true, kLower, At(716, 708)},
      {"straddling, the second gone", {plain}, At(900, 400), true, kLower, At(900, 400)},
      {"touching the edge only", {plain}, At(1024, 400), true, kLower, At(716, 736)},
      {"collapsed on the gone monitor", {plain}, At(1500, 500, 168), true, kLower, At(856, 736, 168)},
      {"the second now left of the primary", {plain, secondLeft}, At(-600, 900), true, kLower, At(-600, 900)},
      {"resolution smaller, in the corner", {small}, At(972, 992), false, kLower, At(492, 538)},
      {"resolution smaller, moved out of it", {small}, At(900, 700), true, kLower, At(492, 538)},
      {"resolution smaller, moved, still partly on it", {small}, At(700, 590), true, kLower, At(700, 590)},
      {"resolution larger, in the corner", {large}, At(716, 736), false, kLower, At(972, 992)},
      {"no monitor known", {}, At(1500, 500), true, kLower, At(1500, 500)},
  };
  // The change's name is printed with a failure, since the cases share one loop.
  for (const Case& c : cases) {
    EXPECT_EQ(qv::PlaceAfterDesktopChange(c.monitors, c.panel, c.moved, c.corner), c.expected) << c.change;
  }
}

}  // namespace
