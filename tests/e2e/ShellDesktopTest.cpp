// The running panel on a desktop with a taskbar: the system's own shell on a
// desktop of its own, the program started by it as a user's program is. The
// panel keeps to the work area beside the taskbar, in either corner.
//
// The shell's desktop sets the display and the work area that every program
// under the same server sees, and they stay so after it closes: this program
// runs alone, and the server ends before the next one starts.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/RunningProgram.h"
#include "tests/support/TestSettings.h"

namespace {

using namespace qvtest;

// The shell shows its taskbar on the desktop of this name.
constexpr const char* kDesktopName = "shell";
constexpr int kDesktopWidth = 800;
constexpr int kDesktopHeight = 600;

RECT Frame(HWND window) {
  RECT frame{};
  GetWindowRect(window, &frame);
  return frame;
}

struct DesktopSearch {
  const char* className;
  HWND found = nullptr;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<DesktopSearch*>(param);
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  // Seen from another desktop, IsWindowVisible answers no for every window.
  if ((GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) && std::string(className) == search->className) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// The shell on a desktop of its own, running the program: what a user sees
// who starts the program from a desktop with a taskbar.
class ShellDesktop {
 public:
  explicit ShellDesktop(const std::string& program) {
    char windows[MAX_PATH];
    GetWindowsDirectoryA(windows, sizeof windows);
    const std::string shell = std::string(windows) + "\\explorer.exe";
    std::string commandLine = "explorer.exe /desktop=" + std::string(kDesktopName) + "," +
                              std::to_string(kDesktopWidth) + "x" + std::to_string(kDesktopHeight) + " \"" +
                              program + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessA(shell.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &shell_) != FALSE;
  }

  ~ShellDesktop() {
    if (!started_) return;
    // A program that a failed test left running goes first.
    if (HWND panel = FindWindowOnDesktop("QV-MEMINFO1")) {
      DWORD id = 0;
      GetWindowThreadProcessId(panel, &id);
      if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, id)) {
        TerminateProcess(process, 99);
        WaitForSingleObject(process, 5000);
        CloseHandle(process);
      }
    }
    if (desktop_) CloseDesktop(desktop_);
    // The shell closes its desktop once the last program on it is gone.
    if (WaitForSingleObject(shell_.hProcess, 10000) == WAIT_TIMEOUT) {
      TerminateProcess(shell_.hProcess, 99);
      WaitForSingleObject(shell_.hProcess, 5000);
    }
    CloseHandle(shell_.hThread);
    CloseHandle(shell_.hProcess);
  }

  bool Started() const { return started_; }

  // A visible top-level window of this class on the shell's desktop, waited
  // for; null when none came.
  HWND WaitForWindow(const char* className) {
    HWND found = nullptr;
    WaitUntil([&] { return (found = FindWindowOnDesktop(className)) != nullptr; });
    return found;
  }

 private:
  HWND FindWindowOnDesktop(const char* className) {
    if (!desktop_) desktop_ = OpenDesktopA(kDesktopName, 0, FALSE, DESKTOP_READOBJECTS | DESKTOP_ENUMERATE);
    if (!desktop_) return nullptr;
    DesktopSearch search{className};
    EnumDesktopWindows(desktop_, &FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  PROCESS_INFORMATION shell_{};
  bool started_ = false;
  HDESK desktop_ = nullptr;
};

class ShellDesktopTest : public ::testing::Test {
 protected:
  SettingsRestorer restorer_;
  const std::string program_ = qvtest::ProgramFile("QVPANEL.EXE");
};

TEST_F(ShellDesktopTest, PanelKeepsBesideTheShellsTaskbarInEitherCorner) {
  const int captionButtonsRoom = 2 * GetSystemMetrics(SM_CYCAPTION);
  for (const bool upper : {false, true}) {
    WriteSettingsFile(upper ? "[Panel]\r\nUpCorner=1\r\n" : "[Panel]\r\nUpCorner=0\r\n");
    ShellDesktop shell(program_);
    ASSERT_TRUE(shell.Started());
    HWND taskbar = shell.WaitForWindow("Shell_TrayWnd");
    HWND panel = shell.WaitForWindow("QV-MEMINFO1");
    ASSERT_NE(taskbar, nullptr);
    ASSERT_NE(panel, nullptr);

    // The taskbar lies along the bottom, the whole width: the work area is
    // the desktop above it.
    const RECT bar = Frame(taskbar);
    ASSERT_EQ(bar.left, 0);
    ASSERT_EQ(bar.right, kDesktopWidth);
    ASSERT_EQ(bar.bottom, kDesktopHeight);
    ASSERT_LT(bar.top, kDesktopHeight);

    RECT workArea{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &workArea, 0);
    ASSERT_EQ(workArea.bottom, bar.top);
    const RECT frame = Frame(panel);
    EXPECT_EQ(frame.right - frame.left, 308);
    EXPECT_EQ(frame.bottom - frame.top, 32);
    if (upper) {
      EXPECT_EQ(frame.top, workArea.top);
      EXPECT_EQ(frame.right, workArea.right - captionButtonsRoom);
    } else {
      // Its lowest row lies just above the taskbar's top row.
      EXPECT_EQ(frame.bottom, bar.top);
      EXPECT_EQ(frame.right, workArea.right);
    }

    DWORD panelProcess = 0;
    GetWindowThreadProcessId(panel, &panelProcess);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, panelProcess);
    PostMessageA(panel, WM_COMMAND, 100, 0);
    EXPECT_EQ(WaitForSingleObject(process, 20000), WAIT_OBJECT_0) << "upper " << upper;
    CloseHandle(process);
  }
}

}  // namespace
