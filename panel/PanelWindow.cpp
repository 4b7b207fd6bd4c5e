// The panel's behaviour: creation and placement, the popup menu, the gauge
// commands, the buttons, dragging, collapsing with the focus, destruction.
#include "panel/PanelWindow.h"

#include "ui/DialogRunner.h"
#include "ui/SettingsFile.h"
#include "devices/Devices.h"
#include "fonts/FontManager.h"
#include "launcher/Launcher.h"
#include "panel/AboutDialog.h"
#include "panel/ControlPanelDialog.h"
#include "platform/DisplayMonitors.h"
#include "platform/FileManager.h"
#include "sysinfo/SystemInfo.h"

namespace qv {

namespace {

constexpr int kButtonCount = 6;
constexpr int kButtonTop = 4;
constexpr int kButtonBottom = 25;
constexpr int kButtonSize = 22;
constexpr int kButtonPitch = 23;

int ButtonLeft(int index) { return 3 + kButtonPitch * (index - 1); }

struct MenuItem {
  int id;  // 0: separator
  const char* text;
};

constexpr MenuItem kPopupMenu[] = {
    {PanelWindow::kCmFreeMemory, "Free memory"},
    {PanelWindow::kCmFreeDisk, "Free disk"},
    {PanelWindow::kCmFreeSysRes, "Free sys res"},
    {PanelWindow::kCmDateTime, "Date and time"},
    {PanelWindow::kCmBarGraph, "Bar-graph"},
    {0, nullptr},
    {PanelWindow::kCmActiveModules, "Active modules"},
    {PanelWindow::kCmActiveTasks, "Active tasks"},
    {PanelWindow::kCmDefinedClasses, "Defined classes"},
    {0, nullptr},
    {PanelWindow::kCmPanel, "Panel"},
    {0, nullptr},
    {PanelWindow::kCmClose, "Close"},
};

struct GaugeCommand {
  int command;
  GaugeMode mode;
};

std::vector<MonitorArea> MonitorAreas() {
  const auto toScreenRect = [](const RECT& rect) { return ScreenRect{rect.left, rect.top, rect.right, rect.bottom}; };
  std::vector<MonitorArea> areas;
  for (const DisplayMonitor& monitor : DisplayMonitors()) {
    areas.push_back({toScreenRect(monitor.bounds), toScreenRect(monitor.workArea)});
  }
  return areas;
}

constexpr GaugeCommand kGaugeCommands[] = {
    {PanelWindow::kCmFreeMemory, GaugeMode::FreeMemory}, {PanelWindow::kCmFreeDisk, GaugeMode::FreeDisk},
    {PanelWindow::kCmFreeSysRes, GaugeMode::FreeSysRes}, {PanelWindow::kCmDateTime, GaugeMode::DateTime},
    {PanelWindow::kCmBarGraph, GaugeMode::BarGraph},
};

}  // namespace

const OnMessage<PanelWindow> PanelWindow::kMessages[] = {
    {WM_TIMER, &PanelWindow::WmTimer},
    {WM_PAINT, &PanelWindow::WmPaint},
    {WM_RBUTTONDOWN, &PanelWindow::WmRButtonDown},
    {WM_LBUTTONDOWN, &PanelWindow::WmLButtonDown},
    {WM_MOUSEMOVE, &PanelWindow::WmMouseMove},
    {WM_LBUTTONUP, &PanelWindow::WmLButtonUp},
    {WM_SETFOCUS, &PanelWindow::WmSetFocus},
    {WM_KILLFOCUS, &PanelWindow::WmKillFocus},
    {WM_SYSKEYDOWN, &PanelWindow::WmSysKey},
    {WM_SYSKEYUP, &PanelWindow::WmSysKey},
    {WM_SYSCHAR, &PanelWindow::WmSysKey},
    {WM_SYSCOMMAND, &PanelWindow::WmSysCommand},
    {WM_MOUSEACTIVATE, &PanelWindow::WmMouseActivate},
    {WM_CAPTURECHANGED, &PanelWindow::WmCaptureChanged},
    {WM_EXITSIZEMOVE, &PanelWindow::WmExitSizeMove},
    {WM_SETTINGCHANGE, &PanelWindow::WmSettingChange},
    {WM_DISPLAYCHANGE, &PanelWindow::WmDisplayChange},
    {WM_DESTROY, &PanelWindow::WmDestroy},
};

const OnCommand<PanelWindow> PanelWindow::kCommands[] = {
    {kCmClose, kAnyNotification, &PanelWindow::CmClose},
    {kCmFreeMemory, kAnyNotification, &PanelWindow::CmGauge},
    {kCmFreeDisk, kAnyNotification, &PanelWindow::CmGauge},
    {kCmFreeSysRes, kAnyNotification, &PanelWindow::CmGauge},
    {kCmDateTime, kAnyNotification, &PanelWindow::CmGauge},
    {kCmBarGraph, kAnyNotification, &PanelWindow::CmGauge},
    {kCmPanel, kAnyNotification, &PanelWindow::CmPanel},
    {kCmActiveModules, kAnyNotification, &PanelWindow::CmList},
    {kCmDefinedClasses, kAnyNotification, &PanelWindow::CmList},
    {kCmActiveTasks, kAnyNotification, &PanelWindow::CmList},
};

template class TableWindow<PanelWindow>;

PanelWindow::PanelWindow(SystemMeasures& system) : system_(system) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  panelBitmap_.Reset(LoadBitmapA(instance, "QV_PANEL"));
  barsBitmap_.Reset(LoadBitmapA(instance, "BARS"));
  maxRam_ = SettingsFile::ReadPanelInt("MaxRAM");
  maxDisk_ = SettingsFile::ReadPanelInt("MaxDisk");
}

PanelWindow::~PanelWindow() = default;

bool PanelWindow::Create() {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_SAVEBITS;
  windowClass.lpfnWndProc = &Window::WindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hIcon = LoadIconA(windowClass.hInstance, "ICON");
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  RegisterWindowClass(windowClass);

  if (!Window::Create(kClassName, kTitle, WS_POPUP | WS_BORDER | WS_SYSMENU, 0, 0, 0, kWidth, kHeight,
                      nullptr)) {
    return false;
  }
  SetUp();
  return true;
}

void PanelWindow::SetUp() {
  HCURSOR previousCursor = SetCursor(LoadCursorA(nullptr, IDC_WAIT));

  redrawPending_ = true;
  gaugeMode_ = GaugeMode::FreeMemory;
  autoCycle_ = true;
  cycleCounter_ = 1;

  if (SettingsFile::ReadPanelWord("UpCorner") == 1) {
    corner_ = PanelCorner{true, 2 * GetSystemMetrics(SM_CYCAPTION)};
  }
  movedByUser_ = false;
  const ScreenRect place = CornerPlace();
  SetWindowPos(Handle(), nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

  timerRunning_ = SetTimer(Handle(), kTimerId, kTimerPeriod, nullptr) != 0;
  busy_ = false;
  BuildPopupMenu();
  capture_ = std::make_unique<ScreenCapture>(Handle());
  SetCursor(previousCursor);

  if (SettingsFile::ReadPanelWord("SelectBars") != 0) {
    CmGauge(Command{kCmBarGraph, 0, nullptr});
  }
}

void PanelWindow::BuildPopupMenu() {
  popupMenu_.Reset(CreatePopupMenu());
  for (const MenuItem& item : kPopupMenu) {
    if (item.text) {
      AppendMenuA(popupMenu_, MF_STRING, item.id, item.text);
    } else {
      AppendMenuA(popupMenu_, MF_SEPARATOR, 0, nullptr);
    }
  }
}

LRESULT PanelWindow::WmTimer(const Message&) {
  OnTimerTick();
  return 0;
}

LRESULT PanelWindow::WmPaint(const Message&) {
  PaintDC dc(Handle());
  PaintPanel(dc);
  return 0;
}

// A press that activates the panel is given its client point before the
// activation expands a collapsed panel by 140 pixels; where the pointer was
// is still the message's screen position, which today's origin converts.
POINT PanelWindow::PointerPoint(const Message& message) {
  if (!pressActivated_) return MousePoint(message);
  const DWORD position = GetMessagePos();
  POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  ScreenToClient(Handle(), &point);
  return point;
}

LRESULT PanelWindow::WmMouseActivate(const Message& message) {
  pressActivated_ = true;
  return CallDefault(message);
}

LRESULT PanelWindow::WmRButtonDown(const Message& message) {
  if (RoutedToCapture(message)) return 0;
  POINT point = PointerPoint(message);
  pressActivated_ = false;
  ClientToScreen(Handle(), &point);
  busy_ = true;
  TrackPopupMenu(popupMenu_, 0, point.x, point.y, 0, Handle(), nullptr);
  busy_ = false;
  return 0;
}

void PanelWindow::CmGauge(const Command& command) {
  for (const GaugeCommand& gauge : kGaugeCommands) {
    if (gauge.command != command.id) {
      CheckMenuItem(popupMenu_, gauge.command, MF_BYCOMMAND | MF_UNCHECKED);
      continue;
    }
    const bool wasChecked = (GetMenuState(popupMenu_, gauge.command, MF_BYCOMMAND) & MF_CHECKED) != 0;
    CheckMenuItem(popupMenu_, gauge.command, MF_BYCOMMAND | (wasChecked ? MF_UNCHECKED : MF_CHECKED));
    // A checked gauge stays; choosing it again returns to the cycle.
    autoCycle_ = wasChecked;
    gaugeMode_ = gauge.mode;
  }
  redrawPending_ = true;
  cycleCounter_ = 0;
}

void PanelWindow::CmClose(const Command&) {
  // Unsaved font tags are never dropped without a question.
  if (!FontManagerAllowsExit()) return;
  PostMessageA(Handle(), WM_CLOSE, 0, 0);
}

void PanelWindow::CmPanel(const Command&) { RunModalFromPanel(std::make_unique<ControlPanelDialog>()); }

void PanelWindow::CmList(const Command& command) {
  switch (command.id) {
    case kCmActiveTasks:
      OpenTaskList();
      break;
    case kCmActiveModules:
      OpenModuleList();
      break;
    case kCmDefinedClasses:
      OpenClassList();
      break;
    default:
      break;
  }
}

PanelWindow::ModalScope::ModalScope(PanelWindow& panel) : panel_(panel) {
  panel_.busy_ = true;
  // Let the dialog come above the panel; the next tick puts the panel back.
  SetWindowPos(panel_.Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

PanelWindow::ModalScope::~ModalScope() { panel_.busy_ = false; }

INT_PTR PanelWindow::RunModalFromPanel(std::unique_ptr<Dialog> dialog) {
  ModalScope scope(*this);
  return RunModalDialog(std::move(dialog), Handle());
}

int PanelWindow::HitTestButton(int x, int y) {
  const short sx = static_cast<short>(x);
  const short sy = static_cast<short>(y);
  if (sy < kButtonTop || sy > kButtonBottom) return 0;
  for (int index = 1; index <= kButtonCount; ++index) {
    const int left = ButtonLeft(index);
    if (sx >= left && sx <= left + kButtonSize - 1) return index;
  }
  return 0;
}

void PanelWindow::RunButtonAction(int button) {
  switch (button) {
    case 1: {
      ModalScope scope(*this);
      OpenRunProgram(Handle());
      break;
    }
    case 2: {
      ModalScope scope(*this);
      OpenPrinterSetup(Handle());
      break;
    }
    case 3:
      OpenFontManager();
      break;
    case 4:
      StartFileManager();
      break;
    case 5:
      capture_->StartScreenCapture();
      break;
    case 6:
      RunModalFromPanel(std::make_unique<AboutDialog>());
      break;
    default:
      break;
  }
}

bool PanelWindow::RoutedToCapture(const Message& message) {
  if (!capture_ || !capture_->GrabMode()) return false;
  POINT screen = PointerPoint(message);
  ClientToScreen(Handle(), &screen);
  capture_->GrabMouse(message.id, screen);
  return true;
}

LRESULT PanelWindow::WmLButtonDown(const Message& message) {
  if (RoutedToCapture(message)) return 0;
  const POINT point = PointerPoint(message);
  pressActivated_ = false;
  const int button = HitTestButton(point.x, point.y);
  if (button == 0) {
    // Anywhere outside the buttons the panel moves as if by its caption.
    POINT screen = point;
    ClientToScreen(Handle(), &screen);
    return DefWindowProcA(Handle(), WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(screen.x, screen.y));
  }
  buttonTracking_ = true;
  SetCapture(Handle());
  DrawButtonFace(button, true);
  trackedButton_ = button;
  trackedButtonDown_ = true;
  return 0;
}

LRESULT PanelWindow::WmMouseMove(const Message& message) {
  if (RoutedToCapture(message)) return 0;
  if (!buttonTracking_) return 0;
  const POINT point = PointerPoint(message);
  const int button = HitTestButton(point.x, point.y);
  if (button == trackedButton_ && !trackedButtonDown_) {
    DrawButtonFace(trackedButton_, true);
    trackedButtonDown_ = true;
  } else if (button != trackedButton_ && trackedButtonDown_) {
    trackedButtonDown_ = false;
    DrawButtonFace(trackedButton_, false);
  }
  return 0;
}

LRESULT PanelWindow::WmLButtonUp(const Message& message) {
  if (RoutedToCapture(message)) return 0;
  if (!buttonTracking_) return 0;
  const POINT point = PointerPoint(message);
  const int button = HitTestButton(point.x, point.y);
  EndButtonTracking();
  if (button == trackedButton_) RunButtonAction(button);
  return 0;
}

void PanelWindow::EndButtonTracking() {
  if (trackedButtonDown_) DrawButtonFace(trackedButton_, false);
  trackedButtonDown_ = false;
  buttonTracking_ = false;
  // Cleared before the release, whose WM_CAPTURECHANGED then finds nothing
  // to end.
  if (GetCapture() == Handle()) ReleaseCapture();
}

// Another window took the mouse (the popup menu of a right press, another
// program): the held button comes up and its action is off.
LRESULT PanelWindow::WmCaptureChanged(const Message& message) {
  if (capture_ && capture_->GrabMode() && reinterpret_cast<HWND>(message.lParam) != capture_->CoverWindow()) {
    capture_->CancelScreenCapture();
  }
  if (buttonTracking_) EndButtonTracking();
  return 0;
}

ScreenRect PanelWindow::Frame() {
  RECT frame;
  GetWindowRect(Handle(), &frame);
  return {frame.left, frame.top, frame.right, frame.bottom};
}

// The corner is the work area's, not the screen's: the screen's lower right
// corner is the taskbar's clock and tray, which a panel kept on top would
// hide for good.
ScreenRect PanelWindow::CornerPlace() {
  const std::vector<MonitorArea> monitors = MonitorAreas();
  const ScreenRect frame = Frame();
  const ScreenRect screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return CornerRect(monitors.empty() ? screen : monitors.front().workArea, frame.Width(), frame.Height(), corner_);
}

// The end of a drag: a panel put back exactly in its corner counts as not
// moved, and follows the corner again.
LRESULT PanelWindow::WmExitSizeMove(const Message& message) {
  const LRESULT result = CallDefault(message);
  movedByUser_ = Frame() != CornerPlace();
  return result;
}

LRESULT PanelWindow::WmSettingChange(const Message& message) {
  const LRESULT result = CallDefault(message);
  if (message.wParam == SPI_SETWORKAREA) FollowDesktop();
  return result;
}

LRESULT PanelWindow::WmDisplayChange(const Message& message) {
  const LRESULT result = CallDefault(message);
  FollowDesktop();
  return result;
}

// The taskbar moved or the monitors changed: a panel in its corner goes to
// the new corner, and one the user moved comes back only when it is left on
// no monitor at all, where nobody could reach it.
void PanelWindow::FollowDesktop() {
  const ScreenRect frame = Frame();
  const ScreenRect place = PlaceAfterDesktopChange(MonitorAreas(), frame, movedByUser_, corner_);
  if (place == frame) return;
  // A change of the desktop is no reason to take the focus (and expand).
  SetWindowPos(Handle(), nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  movedByUser_ = false;
}

LRESULT PanelWindow::WmSetFocus(const Message& message) {
  const LRESULT result = CallDefault(message);
  SetCollapsed(false);
  return result;
}

LRESULT PanelWindow::WmKillFocus(const Message& message) {
  const LRESULT result = CallDefault(message);
  SetCollapsed(true);
  return result;
}

// Alt+F4, Alt+Space and the other system keys do nothing: "Close" ends the
// program.
LRESULT PanelWindow::WmSysKey(const Message&) { return 0; }

// The window menu is never opened from the keyboard; the system's move, which
// a press outside the buttons starts, goes on as usual.
LRESULT PanelWindow::WmSysCommand(const Message& message) {
  if ((message.wParam & 0xFFF0) == SC_KEYMENU) return 0;
  return CallDefault(message);
}

void PanelWindow::SetCollapsed(bool state) {
  if (state == collapsed_) return;
  RECT frame;
  GetWindowRect(Handle(), &frame);
  frame.left += state ? kCollapseShift : -kCollapseShift;
  collapsed_ = state;
  SetWindowPos(Handle(), nullptr, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT PanelWindow::WmDestroy(const Message&) {
  if (timerRunning_) KillTimer(Handle(), kTimerId);
  timerRunning_ = false;
  popupMenu_.Reset();
  panelBitmap_.Reset();
  barsBitmap_.Reset();
  if (isMainWindow_) PostQuitMessage(0);
  return 0;
}

}  // namespace qv
