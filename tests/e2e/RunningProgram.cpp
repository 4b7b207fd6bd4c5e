/*
 * Finds, starts and drives the built program from outside through Win32 calls alone.
 * TopLevelWindows enumerates visible top-level windows against a process, class and caption
 * filter; WaitForWindow and StartPanel poll it until the wanted window shows. MouseAt moves the
 * real pointer and sends button events, and each click helper is built on it. RemoteLine reads one
 * line of another process's list or combo box in wide form and turns it into UTF-8, and
 * RemoteLines repeats that for every line.
 */
#include "tests/e2e/RunningProgram.h"

#include <cstdint>

#include "platform/ProgramDirectory.h"
#include "tests/support/DialogDriver.h"

namespace qvtest {

namespace {

// Filter and result of one enumeration: a zero process id or an empty class or caption matches any
// window.
struct WindowSearch {
  DWORD processId;
  std::string className;
  std::string caption;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  // A class name longer than 63 characters is cut off by GetClassNameA, so it never equals a
  // longer wanted name.
  if ((search->processId == 0 || owner == search->processId) && IsWindowVisible(window) &&
      (search->className.empty() || search->className == className) &&
      (search->caption.empty() || search->caption == WindowText(window))) {
    search->found.push_back(window);
  }
  // TRUE keeps the enumeration going, so every matching window is collected.
  return TRUE;
}

}  // namespace

std::string ProgramFile(const char* fileName) {
  char folder[MAX_PATH] = "";
  // The call returns the size it needs when the buffer is too small and 0 when the variable is
  // unset; both cases fall back to the build's own folder.
  const DWORD length = GetEnvironmentVariableA("QV_PROGRAM_FOLDER", folder, sizeof folder);
  const std::string path = (length > 0 && length < sizeof folder ? std::string(folder)
                                                                  : qv::ProgramDirectoryFile(QV_BUILT_PROGRAM_FOLDER)) +
                           "\\" + fileName;
  char full[MAX_PATH];
  // When the full path cannot be made or does not fit, the joined path is returned as it stands.
  const DWORD fullLength = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  return fullLength > 0 && fullLength < sizeof full ? std::string(full, fullLength) : path;
}

std::vector<HWND> TopLevelWindows(DWORD processId, const std::string& className, const std::string& caption) {
  WindowSearch search{processId, className, caption, {}};
  EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

HWND WaitForWindow(DWORD processId, const std::string& className, const std::string& caption) {
  // 400 polls 50 ms apart give about 20 s.
  for (int i = 0; i < 400; ++i) {
    auto windows = TopLevelWindows(processId, className, caption);
    if (!windows.empty()) return windows.front();
    Sleep(50);
  }
  return nullptr;
}

RunningPanel StartPanel(const std::wstring& path) {
  RunningPanel running;
  for (int attempt = 0; attempt < 2 && !running.panel; ++attempt) {
    running.program = std::make_unique<Program>(path);
    // A process that could not be created is not tried again; the result keeps a null panel.
    if (!running.program->Started()) break;
    for (int i = 0; i < 400 && !running.panel; ++i) {
      auto windows = TopLevelWindows(running.program->Id(), "QV-MEMINFO1");
      if (!windows.empty()) {
        running.panel = windows.front();
      } else if (running.program->WaitForExit(50) != STILL_ACTIVE) {
        break;  // gone before its panel came: try again
      }
    }
    // A process still running without a panel is not started a second time.
    if (!running.panel && running.program->WaitForExit(0) == STILL_ACTIVE) break;
  }
  return running;
}

RunningPanel StartPanel(const std::string& path) { return StartPanel(Wide(path)); }

// The button events carry their own point. A window mapped under the
// pointer (the capture's cover, a dialog) reports the pointer's place at
// that moment when its program reads the display's events, which can be
// after the pointer was moved on; a button event without a point of its own
// would then land at that old place.
void MouseAt(int x, int y, DWORD buttons) {
  SetCursorPos(x, y);
  if (buttons) {
    // Normalized screen coordinates, rounded up so that they map back to
    // exactly this pixel.
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    // Rounding up keeps the pixel: for x = 1 on an 800-pixel screen, 65536/800 = 81.92 rounds to
    // 82, which maps back to pixel 1, while 81 would map back to pixel 0.
    input.mi.dx = static_cast<LONG>((static_cast<int64_t>(x) * 65536 + width - 1) / width);
    input.mi.dy = static_cast<LONG>((static_cast<int64_t>(y) * 65536 + height - 1) / height);
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
    SendInput(1, &input, sizeof input);
  }
  // The pause gives the receiving program time to take each event before the next one comes.
  Sleep(100);
}

void ClickPanelButton(HWND panel, int index) {
  // A collapsed panel shows no buttons: a click on its well brings them
  // back first, as a user's would.
  const auto width = [panel] {
    RECT frame;
    GetWindowRect(panel, &frame);
    return frame.right - frame.left;
  };
  // 308 is the expanded panel's width, so anything narrower counts as collapsed.
  if (width() < 308) {
    RECT frame;
    GetWindowRect(panel, &frame);
    MouseAt(frame.right - 20, frame.top + 15, MOUSEEVENTF_LEFTDOWN);
    MouseAt(frame.right - 20, frame.top + 15, MOUSEEVENTF_LEFTUP);
    WaitUntil([&] { return width() == 308; });
  }
  // Buttons lie 23 pixels apart from client x = 3, and +11 aims near the middle of one; button 5
  // lands at x = 3 + 92 + 11 = 106.
  POINT button{3 + 23 * (index - 1) + 11, 15};
  ClientToScreen(panel, &button);
  MouseAt(button.x, button.y, MOUSEEVENTF_LEFTDOWN);
  MouseAt(button.x, button.y, MOUSEEVENTF_LEFTUP);
}

void ClickAt(POINT screen, int clicks) {
  for (int click = 0; click < clicks; ++click) {
    MouseAt(screen.x, screen.y, MOUSEEVENTF_LEFTDOWN);
    MouseAt(screen.x, screen.y, MOUSEEVENTF_LEFTUP);
  }
}

void ClickWindow(HWND window, int clicks) {
  RECT frame;
  GetWindowRect(window, &frame);
  ClickAt({(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2}, clicks);
}

void ClickControl(HWND dialog, int id, int clicks) { ClickWindow(GetDlgItem(dialog, id), clicks); }

void ClickListLine(HWND list, int index, int clicks) {
  RECT client, line{};
  GetClientRect(list, &client);
  SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&line));
  if (line.top < client.top || line.bottom > client.bottom) {
    // The line becomes the third one shown: for index 10 the top line becomes 8, and indexes 0 to
    // 2 scroll to the very top.
    SendMessageA(list, LB_SETTOPINDEX, index > 2 ? index - 2 : 0, 0);
    UpdateWindow(list);
    SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&line));
  }
  POINT at{line.left + 10, (line.top + line.bottom) / 2};
  ClientToScreen(list, &at);
  ClickAt(at, clicks);
}

bool WaitUntil(const std::function<bool()>& condition) {
  // The condition is checked before the first sleep, so one that already holds returns at once.
  for (int i = 0; i < 200; ++i) {
    if (condition()) return true;
    Sleep(50);
  }
  return false;
}

std::string ShippedFolder() {
  std::string folder = ProgramFile("QVPANEL.EXE");
  // ProgramFile always joins with a backslash, so rfind finds one and the +1 keeps it.
  folder.resize(folder.rfind('\\') + 1);
  return folder;
}

std::string RemoteLine(HWND box, UINT length, UINT get, int index) {
  const LRESULT size = SendMessageW(box, length, static_cast<WPARAM>(index), 0);
  // A negative answer, such as the error for an index out of range, gives an empty line.
  if (size < 0) return {};
  // One extra character leaves room for the terminating null that the get message writes.
  std::wstring wide(static_cast<size_t>(size) + 1, L'\0');
  const LRESULT got = SendMessageW(box, get, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(wide.data()));
  wide.resize(got < 0 ? 0 : static_cast<size_t>(got));
  // A UTF-16 unit takes at most three UTF-8 bytes, so this buffer always holds the converted text.
  std::string text(wide.size() * 3 + 1, '\0');
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), text.data(),
                                        static_cast<int>(text.size()), nullptr, nullptr);
  text.resize(static_cast<size_t>(bytes > 0 ? bytes : 0));
  return text;
}

namespace {

std::vector<std::string> RemoteLines(HWND box, UINT count, UINT length, UINT get) {
  std::vector<std::string> lines;
  const int total = static_cast<int>(SendMessageW(box, count, 0, 0));
  for (int i = 0; i < total; ++i) lines.push_back(RemoteLine(box, length, get, i));
  return lines;
}

}  // namespace

std::vector<std::string> RemoteListLines(HWND list) { return RemoteLines(list, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT); }
std::vector<std::string> RemoteComboLines(HWND combo) {
  return RemoteLines(combo, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

}  // namespace qvtest
