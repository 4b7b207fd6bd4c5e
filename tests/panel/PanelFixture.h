// A real panel on the test display, over fixed system measures and a known
// settings file (restored afterwards).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "panel/PanelWindow.h"
#include "tests/panel/FixedSystem.h"
#include "tests/support/DialogDriver.h"
#include "tests/support/TestSettings.h"

namespace qvtest {

class PanelFixture : public ::testing::Test {
 protected:
  void TearDown() override { panel_.reset(); }

  // Makes the panel with these [Panel] lines in the settings file.
  template <class Panel = qv::PanelWindow>
  Panel& MakePanel(const std::string& panelSettings = "Font=Arial\r\n", bool show = true) {
    WriteSettingsFile("[Panel]\r\n" + panelSettings);
    auto panel = std::make_unique<Panel>(system_);
    Panel& made = *panel;
    EXPECT_TRUE(panel->Create());
    if (show) ShowWindow(panel->Handle(), SW_SHOWNOACTIVATE);
    panel_ = std::move(panel);
    return made;
  }

  qv::PanelWindow& Panel() { return *panel_; }

  void Ticks(int count) {
    for (int i = 0; i < count; ++i) panel_->OnTimerTick();
  }

  // A pixel of the panel's client area as it is on the window.
  COLORREF WindowPixel(int x, int y) {
    HDC dc = GetDC(panel_->Handle());
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(panel_->Handle(), dc);
    return pixel;
  }

  // Paints a blue mark on the window, which only a redraw can take away.
  void MarkWell(int x, int y) {
    HDC dc = GetDC(panel_->Handle());
    RECT mark{x, y, x + 4, y + 4};
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(dc, &mark, blue);
    DeleteObject(blue);
    ReleaseDC(panel_->Handle(), dc);
  }

  // Opens a modal dialog from the panel with open() and checks, from inside
  // the dialog's loop, that the panel owns it, is busy and not topmost and
  // keeps its gauge while ticks arrive; then OK ends the dialog, and the
  // next tick puts the panel back on top with fresh values.
  void ExpectModalFromPanel(const std::string& caption, const std::function<void()>& open) {
    qv::PanelWindow& panel = *panel_;
    auto topmost = [&] { return (GetWindowLongA(panel.Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
    panel.OnTimerTick();
    ASSERT_TRUE(topmost());
    const qv::GaugeValues before = panel.Values();
    bool busyInside = false;
    bool topmostInside = true;
    HWND owner = nullptr;
    qv::GaugeValues inside;
    DialogDriver driver;
    driver.Expect(caption, [&](HWND dialog) {
      busyInside = panel.Busy();
      owner = GetWindow(dialog, GW_OWNER);
      system_.freeMemory /= 2;
      Ticks(3);
      inside = panel.Values();
      topmostInside = topmost();
      PressButton(dialog, IDOK);
    });
    open();
    EXPECT_TRUE(driver.Done()) << caption;
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(topmostInside);
    EXPECT_EQ(owner, panel.Handle());
    EXPECT_EQ(inside, before);
    EXPECT_FALSE(panel.Busy());
    Ticks(1);
    EXPECT_TRUE(topmost());
    EXPECT_NE(panel.Values(), before);
  }

  SettingsRestorer restorer_;
  FixedSystem system_;
  std::unique_ptr<qv::PanelWindow> panel_;
};

}  // namespace qvtest
