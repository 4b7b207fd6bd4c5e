// The panel's timer handler: keep the panel on top, sample what the current
// gauge shows, redraw it only when a value changed, and step the automatic
// cycle.
#include "panel/PanelWindow.h"

namespace qv {

namespace {

// Ticks that one gauge stays before the automatic mode moves on (the first
// advance after set-up comes one tick sooner, the counter starting at 1).
constexpr unsigned kTicksPerGauge = 9;

}  // namespace

void PanelWindow::OnTimerTick() {
  if (busy_) return;
  KeepOnTop();

  const GaugeValues sample = Sample();
  if (redrawPending_ || sample != values_) {
    values_ = sample;
    redrawPending_ = false;
    ++gaugeDraws_;
    WindowDC dc(Handle());
    if (gaugeMode_ == GaugeMode::BarGraph) {
      DrawBarGraph(dc);
    } else {
      DrawGaugeText(dc, GaugeTextFromValues());
    }
  }

  if (autoCycle_ && ++cycleCounter_ >= kTicksPerGauge) {
    cycleCounter_ = 0;
    gaugeMode_ = NextGauge(gaugeMode_);
  }
}

void PanelWindow::KeepOnTop() {
  // Already topmost with nothing above it: the call would change nothing and
  // costs most of a tick under Wine.
  if ((GetWindowLongA(Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST) && !GetWindow(Handle(), GW_HWNDPREV)) return;
  SetWindowPos(Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

GaugeValues PanelWindow::Sample() {
  switch (gaugeMode_) {
    case GaugeMode::FreeMemory:
      return {Kbytes(system_.FreeMemoryBytes()), 0, 0};
    case GaugeMode::FreeDisk: {
      const DriveSpace drive = system_.CurrentDriveSpace();
      return {Kbytes(drive.freeBytes), FreePercentOfDrive(drive.freeBytes, drive.totalBytes), 0};
    }
    case GaugeMode::FreeSysRes: {
      const HeapFreePercents heap = system_.HeapFree();
      return {heap.gdi, heap.user, 0};
    }
    case GaugeMode::DateTime: {
      // The year is not among the values; the text is made from the reading
      // only when the values changed.
      clock_ = system_.LocalClock();
      return {clock_.hour * 100 + clock_.minute, clock_.day * 100 + clock_.month, 0};
    }
    case GaugeMode::BarGraph: {
      const int64_t freeKbytes = Kbytes(system_.FreeMemoryBytes());
      const HeapFreePercents heap = system_.HeapFree();
      const unsigned resources = heap.user < heap.gdi ? heap.user : heap.gdi;
      return {freeKbytes, resources, Kbytes(system_.CurrentDriveSpace().freeBytes)};
    }
  }
  return {};
}

std::string PanelWindow::GaugeTextFromValues() {
  switch (gaugeMode_) {
    case GaugeMode::FreeMemory:
      return FreeMemoryText(values_.value1);
    case GaugeMode::FreeDisk:
      return FreeDiskText(system_.CurrentDirectory(), values_.value1, values_.value2);
    case GaugeMode::FreeSysRes:
      return FreeSysResText(values_.value1, values_.value2);
    case GaugeMode::DateTime:
      return DateTimeText(clock_.hour, clock_.minute, clock_.day, clock_.month, clock_.year);
    default:
      return {};
  }
}

}  // namespace qv
