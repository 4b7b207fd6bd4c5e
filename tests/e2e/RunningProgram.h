// The built program run from outside, as a user runs it: started until its
// panel shows, its windows found, real mouse input on it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qvtest {

// A path of the ANSI code page in wide characters.
inline std::wstring Wide(const std::string& text) {
  std::wstring wide(text.size(), L'\0');
  wide.resize(static_cast<size_t>(MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                                      wide.data(), static_cast<int>(wide.size()))));
  return wide;
}

class Program {
 public:
  explicit Program(const std::string& path) : Program(Wide(path)) {}
  // A path in wide characters reaches folders whose names the ANSI code
  // page cannot hold.
  explicit Program(const std::wstring& path) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + path + L"\"";
    started_ = CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_) != FALSE;
  }
  ~Program() {
    if (!started_) return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
      TerminateProcess(process_.hProcess, 99);
      WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  bool Started() const { return started_; }
  DWORD Id() const { return process_.dwProcessId; }
  // The exit code, or STILL_ACTIVE when it did not end in time.
  DWORD WaitForExit(DWORD milliseconds = 20000) {
    WaitForSingleObject(process_.hProcess, milliseconds);
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
  }

 private:
  PROCESS_INFORMATION process_{};
  bool started_ = false;
};

// A file of the shipped program's folder, which holds only what the release
// zip holds: the build's own, or the folder that the environment variable
// QV_PROGRAM_FOLDER names (a script that runs a copy of its own).
std::string ProgramFile(const char* fileName);

// The folder of the shipped program, QVPANEL.EXE, with a trailing
// backslash: where the system looks first for a program named without one.
std::string ShippedFolder();

// Lines of another process's list or combo box, in UTF-8: read in the wide
// form, which Wine marshals whole across processes (the ANSI form of a line
// comes back wide, in a buffer sized for narrow text).
std::string RemoteLine(HWND box, UINT length, UINT get, int index);
std::vector<std::string> RemoteListLines(HWND list);
std::vector<std::string> RemoteComboLines(HWND combo);
inline std::string RemoteListLine(HWND list, int index) { return RemoteLine(list, LB_GETTEXTLEN, LB_GETTEXT, index); }

// Visible top-level windows of a process (0: of every process), by class
// and caption where given.
std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className, const std::string& caption = "");
// The first such window, waited for up to 20 s; null when none came.
HWND WaitForWindow(DWORD processId, const std::string& className, const std::string& caption = "");

// The program started until its panel shows. Wine's loader now and then
// fails a process at its very start, before any code of ours runs: such a
// start is tried once more, so that a panel that never comes still fails.
struct RunningPanel {
  std::unique_ptr<Program> program;
  HWND panel = nullptr;
};
RunningPanel StartPanel(const std::string& path);
RunningPanel StartPanel(const std::wstring& path);

// Moves the real mouse to a screen point and, when given, sends button
// events there.
void MouseAt(int x, int y, DWORD buttons = 0);
// A real click, pressed and released over the middle of a panel button.
void ClickPanelButton(HWND panel, int index);
// Real clicks (two: a double-click) at a screen point.
void ClickAt(POINT screen, int clicks = 1);
// A real click in the middle of a window, or of a dialog's control.
void ClickWindow(HWND window, int clicks = 1);
void ClickControl(HWND dialog, int id, int clicks = 1);
// A real click (or double-click) on a line of a list box; a line out of
// sight is scrolled to just below the top first, as a user scrolls to it.
void ClickListLine(HWND list, int index, int clicks = 1);
// Polls the condition for up to 10 s.
bool WaitUntil(const std::function<bool()>& condition);

}  // namespace qvtest
