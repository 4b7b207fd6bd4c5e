// The timer handler over fixed measures: values per gauge, redraw only on
// change, the automatic cycle, busy ticks, and keeping the panel on top.
#include <gtest/gtest.h>

#include "tests/panel/PanelFixture.h"
#include "tests/support/DialogDriver.h"

namespace {

using qv::GaugeMode;
using qv::GaugeValues;
using qv::PanelWindow;

class SamplingTest : public qvtest::PanelFixture {
 protected:
  // The values that one tick of this gauge samples.
  GaugeValues SampleOf(int command) {
    SendMessageA(Panel().Handle(), WM_COMMAND, command, 0);
    Ticks(1);
    return Panel().Values();
  }
};

TEST_F(SamplingTest, ValuesPerGauge) {
  MakePanel();
  system_.drive = {812 * 1024, 812 * 1024 * 20};
  system_.heap = {70, 35};  // USER 70, GDI 35
  struct Case {
    int command;
    GaugeValues expected;
  };
  const Case cases[] = {
      {PanelWindow::kCmFreeMemory, {640, 0, 0}},
      {PanelWindow::kCmFreeDisk, {812, 5, 0}},
      {PanelWindow::kCmFreeSysRes, {35, 70, 0}},
      {PanelWindow::kCmDateTime, {905, 703, 0}},
      {PanelWindow::kCmBarGraph, {640, 35, 812}},
  };
  for (const Case& c : cases) EXPECT_EQ(SampleOf(c.command), c.expected) << c.command;

  system_.drive = {-1, -1};  // an invalid drive
  EXPECT_EQ(SampleOf(PanelWindow::kCmFreeDisk), (GaugeValues{0, 100, 0}));
  system_.drive = {4096, 0};  // a drive that reports size 0
  EXPECT_EQ(SampleOf(PanelWindow::kCmFreeDisk), (GaugeValues{4, 0, 0}));
  system_.freeMemory = int64_t{64} << 30;  // 64 Gbytes: more Kbytes than 32 bits hold times 135
  EXPECT_EQ(SampleOf(PanelWindow::kCmFreeMemory).value1, int64_t{64} << 20);
}

TEST_F(SamplingTest, RedrawsOnlyWhenAValueChanges) {
  MakePanel();
  SendMessageA(Panel().Handle(), WM_COMMAND, PanelWindow::kCmDateTime, 0);
  Ticks(1);
  EXPECT_FALSE(Panel().RedrawPending());

  MarkWell(280, 15);
  system_.clock = {9, 5, 7, 3, 1994};
  Ticks(3);  // same minute: nothing drawn
  EXPECT_EQ(WindowPixel(281, 16), RGB(0, 0, 255));

  system_.clock.minute = 6;  // 09:06: drawn again
  Ticks(1);
  EXPECT_NE(WindowPixel(281, 16), RGB(0, 0, 255));
  EXPECT_EQ(Panel().Values().value1, 906);

  // A paint asks for the gauge again even with the same values.
  MarkWell(280, 15);
  InvalidateRect(Panel().Handle(), nullptr, FALSE);
  UpdateWindow(Panel().Handle());
  EXPECT_TRUE(Panel().RedrawPending());
  Ticks(1);
  EXPECT_FALSE(Panel().RedrawPending());
}

TEST_F(SamplingTest, AutomaticCycleFirstAfterEightTicksThenEveryNine) {
  MakePanel();
  EXPECT_EQ(Panel().Mode(), GaugeMode::FreeMemory);
  Ticks(7);
  EXPECT_EQ(Panel().Mode(), GaugeMode::FreeMemory);
  Ticks(1);
  EXPECT_EQ(Panel().Mode(), GaugeMode::FreeDisk);
  for (GaugeMode next : {GaugeMode::FreeSysRes, GaugeMode::DateTime, GaugeMode::BarGraph, GaugeMode::FreeMemory}) {
    Ticks(8);
    EXPECT_NE(Panel().Mode(), next);
    Ticks(1);
    EXPECT_EQ(Panel().Mode(), next);
  }
}

TEST_F(SamplingTest, FixedGaugeStaysAndChoosingItAgainResumesFromIt) {
  MakePanel();
  SendMessageA(Panel().Handle(), WM_COMMAND, PanelWindow::kCmFreeDisk, 0);
  EXPECT_FALSE(Panel().AutoCycle());
  Ticks(30);
  EXPECT_EQ(Panel().Mode(), GaugeMode::FreeDisk);

  SendMessageA(Panel().Handle(), WM_COMMAND, PanelWindow::kCmFreeDisk, 0);
  EXPECT_TRUE(Panel().AutoCycle());
  EXPECT_EQ(Panel().CycleCounter(), 0u);
  Ticks(8);
  EXPECT_EQ(Panel().Mode(), GaugeMode::FreeDisk);
  Ticks(1);
  EXPECT_EQ(Panel().Mode(), GaugeMode::FreeSysRes);
}

TEST_F(SamplingTest, TicksDuringThePopupMenuDoNothing) {
  MakePanel();
  Ticks(1);
  system_.freeMemory = 2048 * 1024;  // would be drawn if the tick ran
  bool busyInside = false;
  unsigned counterInside = 99;
  qv::GaugeValues valuesInside;
  // Inside the menu's own loop: tick as the timer would, look, close the menu.
  qvtest::RunInsideLoop([&] {
    busyInside = Panel().Busy();
    Ticks(20);
    counterInside = Panel().CycleCounter();
    valuesInside = Panel().Values();
    EndMenu();
  });
  const unsigned before = Panel().CycleCounter();
  SendMessageA(Panel().Handle(), WM_RBUTTONDOWN, 0, MAKELPARAM(200, 10));
  EXPECT_TRUE(busyInside);
  EXPECT_EQ(counterInside, before);
  EXPECT_EQ(valuesInside.value1, 640);
  EXPECT_FALSE(Panel().Busy());
}

TEST_F(SamplingTest, AWindowRaisedAboveThePanelIsPutBelowItOnTheNextTick) {
  MakePanel();
  Ticks(1);
  HWND other = CreateWindowExA(WS_EX_TOPMOST, "STATIC", "above", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                               nullptr, nullptr, nullptr);
  ASSERT_NE(other, nullptr);
  auto above = [](HWND first, HWND second) {
    for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT)) {
      if (w == first) return true;
      if (w == second) return false;
    }
    return false;
  };
  EXPECT_TRUE(above(other, Panel().Handle()));
  Ticks(1);
  EXPECT_TRUE(above(Panel().Handle(), other));
  EXPECT_TRUE(GetWindowLongA(Panel().Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  DestroyWindow(other);
}

}  // namespace
