// Benchmarks of the panel, each beside its floor (the same platform calls
// made directly, on the same window):
//   1. one timer tick per gauge while the values hold (sampling and keeping
//      the panel on top, no drawing);
//   2. one gauge redraw (text and bar graph).
// The idle CPU share of the running program beside FLOOR.EXE is measured
// from outside by scripts/bench.sh.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "bench/BenchClock.h"
#include "platform/ProgramDirectory.h"
#include "ui/PanelFont.h"
#include "bench/FloorCalls.h"
#include "panel/PanelWindow.h"

namespace {


void PumpPending() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

void TickCosts(qv::PanelWindow& panel, HBITMAP picture) {
  struct Gauge {
    const char* name;
    int command;
    int floorGauge;
  };
  const Gauge gauges[] = {{"Free memory", 101, 1}, {"Free disk", 102, 2}, {"Free sys res", 103, 3},
                          {"Date and time", 104, 4}, {"Bar-graph", 112, 5}};
  constexpr int kTicks = 300;
  std::printf("1. One tick while the values hold (median of %d, microseconds)\n", kTicks);
  std::printf("   %-14s %10s %10s %7s %s\n", "gauge", "panel", "floor", "ratio", "ticks that drew");
  for (const Gauge& gauge : gauges) {
    SendMessageA(panel.Handle(), WM_COMMAND, gauge.command, 0);
    panel.OnTimerTick();
    const unsigned long drawsBefore = panel.GaugeDraws();
    // The floor's topmost call leaves the panel topmost and first, as the
    // panel's own tick expects to find it.
    qvbench::FloorState floor;
    floor.picture = picture;
    qvbench::FloorTick(panel.Handle(), gauge.floorGauge, floor);
    const auto [panelTick, floorTick] = qvbench::InTurns(
        kTicks, [&] { panel.OnTimerTick(); }, [&] { qvbench::FloorTick(panel.Handle(), gauge.floorGauge, floor); });
    const unsigned long draws = panel.GaugeDraws() - drawsBefore;
    std::printf("   %-14s %10.1f %10.1f %6.2fx %lu of %d\n", gauge.name, panelTick, floorTick,
                panelTick / floorTick, draws, kTicks);
    PumpPending();
  }
}

void RedrawCosts(qv::PanelWindow& panel) {
  constexpr int kDraws = 200;
  std::printf("2. One gauge redraw on the window (median of %d, microseconds)\n", kDraws);
  HWND window = panel.Handle();
  // The floor: the same kind of work in the fewest calls, one copy and one text.
  const LOGFONTA logFont = qv::GaugeLogFont(qv::ThePanelFont());
  HBITMAP picture = LoadBitmapA(GetModuleHandleA(nullptr), "QV_PANEL");
  auto floorDraw = [&] {
    HDC dc = GetDC(window);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previousBitmap = SelectObject(source, picture);
    BitBlt(dc, 146, 0, 160, 30, source, 146, 0, SRCCOPY);
    SelectObject(source, previousBitmap);
    DeleteDC(source);
    HFONT font = CreateFontIndirectA(&logFont);
    HGDIOBJ previousFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 255, 0));
    TextOutA(dc, 147, 7, "Free RAM 16777216 Kbytes", 24);
    SelectObject(dc, previousFont);
    DeleteObject(font);
    ReleaseDC(window, dc);
  };
  const auto [text, floor] = qvbench::InTurns(
      kDraws,
      [&] {
        qv::WindowDC dc(window);
        panel.DrawGaugeText(dc, "Free RAM 16777216 Kbytes");
      },
      floorDraw);
  const auto [bars, floorAgain] = qvbench::InTurns(
      kDraws,
      [&] {
        qv::WindowDC dc(window);
        panel.DrawBarGraph(dc);
      },
      floorDraw);
  DeleteObject(picture);
  std::printf("   gauge text %8.1f beside floor %8.1f (%.2fx)   bar graph %8.1f beside floor %8.1f (%.2fx)\n",
              text, floor, text / floor, bars, floorAgain, bars / floorAgain);
}

}  // namespace

int main() {
  qv::ThePanelFont().Load();
  {
    qv::PanelWindow panel;
    if (!panel.Create()) {
      std::printf("could not make the panel\n");
      return 1;
    }
    ShowWindow(panel.Handle(), SW_SHOWNOACTIVATE);
    KillTimer(panel.Handle(), qv::PanelWindow::kTimerId);  // the bench ticks by itself
    PumpPending();
    HBITMAP picture = LoadBitmapA(GetModuleHandleA(nullptr), "QV_PANEL");
    TickCosts(panel, picture);
    DeleteObject(picture);
    RedrawCosts(panel);
  }
  return 0;
}
