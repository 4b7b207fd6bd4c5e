// The panel: a captionless 308 x 32 strip above all other windows, six
// picture buttons on the left and a black well on the right showing one gauge
// at a time. Sampling, drawing and behaviour live in their own files:
// ResourceSampling.cpp, PanelDrawing.cpp and PanelWindow.cpp.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "panel/GaugeText.h"
#include "panel/PanelPlacement.h"
#include "panel/ScreenCapture.h"
#include "platform/GdiHolders.h"
#include "platform/SystemMeasures.h"
#include "platform/WindowObject.h"
#include "resources/PanelIds.h"
#include "ui/ProductName.h"

namespace qv {

struct PanelFont;

// The gauge text's font: 15 pixels, TrueType preferred, the face cut to the
// 31 characters a LOGFONT holds.
LOGFONTA GaugeLogFont(const PanelFont& panelFont);

// The three values a gauge was last drawn from.
struct GaugeValues {
  int64_t value1 = 0;
  int64_t value2 = 0;
  int64_t value3 = 0;
  bool operator==(const GaugeValues&) const = default;
};

class PanelWindow : public TableWindow<PanelWindow> {
 public:
  static constexpr const char* kClassName = "QV-MEMINFO1";
  static constexpr const char* kTitle = kProductWindowTitle;
  static constexpr int kWidth = 308;
  static constexpr int kHeight = 32;
  static constexpr int kCollapseShift = 140;
  static constexpr UINT_PTR kTimerId = 1;
  static constexpr UINT kTimerPeriod = 500;

  // Menu commands.
  enum : int {
    kCmClose = QV_CM_CLOSE,
    kCmFreeMemory = QV_CM_FREE_MEMORY,
    kCmFreeDisk = QV_CM_FREE_DISK,
    kCmFreeSysRes = QV_CM_FREE_SYS_RES,
    kCmDateTime = QV_CM_DATE_TIME,
    kCmActiveModules = QV_CM_ACTIVE_MODULES,
    kCmDefinedClasses = QV_CM_DEFINED_CLASSES,
    kCmActiveTasks = QV_CM_ACTIVE_TASKS,
    kCmPanel = QV_CM_PANEL,
    kCmBarGraph = QV_CM_BAR_GRAPH,
  };

  static const OnMessage<PanelWindow> kMessages[];
  static const OnCommand<PanelWindow> kCommands[];

  explicit PanelWindow(SystemMeasures& system = LiveSystem());
  ~PanelWindow() override;

  // Creates and sets up the window, not yet shown; false when it could not
  // be made.
  bool Create();
  // The main window's destruction ends the program's message loop.
  void SetMainWindow(bool isMain) { isMainWindow_ = isMain; }

  // Sampling: the timer handler.
  void OnTimerTick();

  // Drawing, in panel coordinates (shifted while collapsed).
  void PaintPanel(HDC dc);
  void DrawGaugeText(HDC dc, const std::string& text);
  void DrawBarGraph(HDC dc);
  void DrawBar(HDC dc, int64_t value, int64_t fullScale, int row);
  void DrawButtonFace(int index, bool pressed);

  // Behaviour.
  static int HitTestButton(int x, int y);
  void SetCollapsed(bool state);
  // busy and not topmost around a modal dialog; answers its end code.
  INT_PTR RunModalFromPanel(std::unique_ptr<Dialog> dialog);
  // The same around a modal dialog that a subsystem runs itself: busy is
  // set and the panel leaves the topmost band for the scope's life; the
  // next tick after it puts the panel back on top.
  class ModalScope {
   public:
    explicit ModalScope(PanelWindow& panel);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

   private:
    PanelWindow& panel_;
  };

  // The screen capture of button 5; made with the window.
  ScreenCapture& Capture() { return *capture_; }

  // State, for the parts of the program that look at it.
  GaugeMode Mode() const { return gaugeMode_; }
  const GaugeValues& Values() const { return values_; }
  bool RedrawPending() const { return redrawPending_; }
  bool Busy() const { return busy_; }
  bool AutoCycle() const { return autoCycle_; }
  unsigned CycleCounter() const { return cycleCounter_; }
  bool Collapsed() const { return collapsed_; }
  HMENU PopupMenu() const { return popupMenu_; }
  // How many times a tick has drawn the gauge since the panel was made.
  unsigned long GaugeDraws() const { return gaugeDraws_; }
  int64_t MaxRam() const { return maxRam_; }
  int64_t MaxDisk() const { return maxDisk_; }

 protected:
  // What a panel button opens; runs on a release over the pressed button.
  virtual void RunButtonAction(int button);

 private:
  void SetUp();
  void BuildPopupMenu();
  void KeepOnTop();
  // The window's rectangle on the screen.
  ScreenRect Frame();
  // The panel's place in its corner of the primary monitor's work area.
  ScreenRect CornerPlace();
  GaugeValues Sample();
  std::string GaugeTextFromValues();
  void CopyFromPicture(HDC dc, HBITMAP picture, int x, int y, int width, int height, int sourceX,
                       int sourceY);

  LRESULT WmTimer(const Message&);
  LRESULT WmPaint(const Message&);
  LRESULT WmRButtonDown(const Message&);
  LRESULT WmLButtonDown(const Message&);
  LRESULT WmMouseMove(const Message&);
  LRESULT WmLButtonUp(const Message&);
  LRESULT WmSetFocus(const Message&);
  LRESULT WmKillFocus(const Message&);
  LRESULT WmSysKey(const Message&);
  LRESULT WmSysCommand(const Message&);
  LRESULT WmMouseActivate(const Message&);
  LRESULT WmCaptureChanged(const Message&);
  LRESULT WmExitSizeMove(const Message&);
  LRESULT WmSettingChange(const Message&);
  LRESULT WmDisplayChange(const Message&);
  void FollowDesktop();
  // A mouse message's point in today's client coordinates.
  POINT PointerPoint(const Message& message);
  void EndButtonTracking();
  LRESULT WmDestroy(const Message&);
  void CmClose(const Command&);
  void CmGauge(const Command&);
  void CmPanel(const Command&);
  void CmList(const Command&);

  // While capturing, the panel's own mouse messages go to the capture.
  bool RoutedToCapture(const Message& message);

  SystemMeasures& system_;
  bool isMainWindow_ = false;

  // Gauges.
  GaugeMode gaugeMode_ = GaugeMode::FreeMemory;
  GaugeValues values_;
  ClockReading clock_;  // the date gauge's last reading
  bool redrawPending_ = true;
  unsigned long gaugeDraws_ = 0;
  bool autoCycle_ = true;
  unsigned cycleCounter_ = 1;
  int64_t maxRam_ = 0;  // read at construction
  int64_t maxDisk_ = 0;

  // Window.
  bool busy_ = false;
  bool collapsed_ = false;
  PanelCorner corner_;  // read at set-up
  bool movedByUser_ = false;  // dragged out of the corner
  OwnedMenu popupMenu_;
  Bitmap panelBitmap_;
  Bitmap barsBitmap_;
  bool timerRunning_ = false;

  // Button tracking.
  bool buttonTracking_ = false;
  bool pressActivated_ = false;  // the press now arriving activated the panel
  int trackedButton_ = 0;
  bool trackedButtonDown_ = false;

  std::unique_ptr<ScreenCapture> capture_;
};

extern template class TableWindow<PanelWindow>;

}  // namespace qv
