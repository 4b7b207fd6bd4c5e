// Makes the pictures of the user's guide: starts the built QVPANEL.EXE,
// opens each of its windows the way a user does (real clicks and keys) and
// saves each window, cropped to its frame, as a BMP in the folder given.
// scripts/screenshots.sh runs it and turns the BMPs into PNGs.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/ProgramDirectory.h"
#include "resources/FontIds.h"
#include "resources/LauncherIds.h"
#include "tests/e2e/RunningProgram.h"

namespace {

using namespace qvtest;

std::string outputFolder;
RunningPanel running;

void Keys(std::initializer_list<WORD> keys) {
  for (WORD key : keys) {
    keybd_event(static_cast<BYTE>(key), 0, 0, 0);
    keybd_event(static_cast<BYTE>(key), 0, KEYEVENTF_KEYUP, 0);
    Sleep(60);
  }
  Sleep(300);
}

// Writes the screen's pixels inside a rectangle as a 24-bit BMP.
bool SaveScreenRect(const RECT& area, const std::string& name) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return false;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB};
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();
  const DWORD rowBytes = ((width * 3 + 3) / 4) * 4;
  const DWORD imageBytes = rowBytes * height;
  BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + imageBytes),
                        0, 0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
  const std::string path = outputFolder + "\\" + name + ".bmp";
  FILE* out = std::fopen(path.c_str(), "wb");
  bool written = false;
  if (out) {
    written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
              std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
              std::fwrite(bits, imageBytes, 1, out) == 1;
    std::fclose(out);
  }
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  std::printf("%s %s (%dx%d)\n", written ? "saved" : "FAILED", path.c_str(), width, height);
  return written;
}

bool SaveWindow(HWND window, const std::string& name) {
  if (!window) {
    std::printf("FAILED %s: no window\n", name.c_str());
    return false;
  }
  Sleep(400);  // let it finish painting
  RECT frame;
  GetWindowRect(window, &frame);
  return SaveScreenRect(frame, name);
}

POINT WellPoint() {
  RECT frame;
  GetWindowRect(running.panel, &frame);
  return {frame.right - 30, frame.top + 15};
}

// Opens the panel's popup menu with a right click on the well.
HWND OpenPopupMenu() {
  const POINT at = WellPoint();
  MouseAt(at.x, at.y, MOUSEEVENTF_RIGHTDOWN);
  MouseAt(at.x, at.y, MOUSEEVENTF_RIGHTUP);
  HWND menu = WaitForWindow(0, "#32768");
  Sleep(300);
  return menu;
}

// Chooses the popup menu's item that many items down (separators skipped).
void ChooseMenuItem(int itemsDown) {
  OpenPopupMenu();
  for (int i = 0; i < itemsDown; ++i) Keys({VK_DOWN});
  Keys({VK_RETURN});
}

// The menu's items in their order, separators left out.
enum MenuItem {
  kFreeMemory = 1,
  kFreeDisk,
  kFreeSysRes,
  kDateAndTime,
  kBarGraph,
  kActiveModules,
  kActiveTasks,
  kDefinedClasses,
  kPanelDialog,
};

HWND ProgramWindow(const char* className, const char* caption = "") {
  return WaitForWindow(running.program->Id(), className, caption);
}

void CloseWithEscape(HWND window) {
  if (!window) return;
  SetForegroundWindow(window);
  Keys({VK_ESCAPE});
  WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); });
}

// A real double-click on a line of an info list, scrolled into view first.
void DoubleClickListLine(HWND dialog, int index) {
  HWND list = GetDlgItem(dialog, 100);
  SendMessageA(list, LB_SETTOPINDEX, index, 0);
  RECT line{};
  SendMessageA(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&line));
  POINT at{line.left + 10, (line.top + line.bottom) / 2};
  ClientToScreen(list, &at);
  MouseAt(at.x, at.y);
  for (int click = 0; click < 2; ++click) {
    mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
    mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    Sleep(30);
  }
}

// One picture: how to open the window, which window it is, how to close it.
struct Shot {
  const char* name;
  const char* className;  // the window class this picture shows
  std::function<HWND()> open;
  std::function<void(HWND)> close;
};

const std::vector<Shot>& Shots() {
  static const std::vector<Shot> shots = {
      {"panel", "QV-MEMINFO1",
       [] {
         ChooseMenuItem(kDateAndTime);
         return running.panel;
       },
       [](HWND) {}},
      {"panel-bars", "QV-MEMINFO1",
       [] {
         ChooseMenuItem(kBarGraph);
         Sleep(1200);
         return running.panel;
       },
       [](HWND) {}},
      {"menu", "#32768", [] { return OpenPopupMenu(); }, [](HWND) { Keys({VK_ESCAPE}); }},
      {"control-panel", "BorDlg",
       [] {
         ChooseMenuItem(kPanelDialog);
         return ProgramWindow("", "Control Panel");
       },
       CloseWithEscape},
      {"about", "bordlg",
       [] {
         ClickPanelButton(running.panel, 6);
         return ProgramWindow("", "About");
       },
       CloseWithEscape},
      {"task-list", "BORDLG_QVMEMINFO",
       [] {
         ChooseMenuItem(kActiveTasks);
         return ProgramWindow("BORDLG_QVMEMINFO", "Task list");
       },
       [](HWND) {}},
      // The program's own task, from the task list left open above.
      {"memory-map", "BORDLG_QVMEMINFO",
       [] {
         HWND tasks = ProgramWindow("BORDLG_QVMEMINFO", "Task list");
         if (!tasks) return HWND{};
         const std::string own = std::to_string(running.program->Id()) + "\t";
         HWND list = GetDlgItem(tasks, 100);
         const int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
         for (int index = 2; index < count; ++index) {
           wchar_t wide[256] = L"";
           SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(wide));
           char line[256] = "";
           WideCharToMultiByte(CP_ACP, 0, wide, -1, line, sizeof line, nullptr, nullptr);
           if (std::string(line).rfind(own, 0) == 0) DoubleClickListLine(tasks, index);
         }
         return ProgramWindow("BORDLG_QVMEMINFO",
                              ("Module " + std::to_string(running.program->Id()) + " QVPANEL - Memory map").c_str());
       },
       [](HWND map) {
         CloseWithEscape(map);
         CloseWithEscape(ProgramWindow("BORDLG_QVMEMINFO", "Task list"));
       }},
      {"module-list", "BORDLG_QVMEMINFO",
       [] {
         ChooseMenuItem(kActiveModules);
         return ProgramWindow("BORDLG_QVMEMINFO", "Module list");
       },
       CloseWithEscape},
      {"class-list", "BORDLG_QVMEMINFO",
       [] {
         ChooseMenuItem(kDefinedClasses);
         return ProgramWindow("BORDLG_QVMEMINFO", "Window class list");
       },
       CloseWithEscape},
      {"run-program", "BORDLG",
       [] {
         ClickPanelButton(running.panel, 1);
         return ProgramWindow("", "Run program");
       },
       [](HWND) {}},
      // The first entry of the Run program dialog left open above, edited.
      {"program-properties", "BorDlg",
       [] {
         HWND run = ProgramWindow("", "Run program");
         if (!run) return HWND{};
         HWND list = GetDlgItem(run, QV_ID_PROGRAM_LIST);
         RECT line{};
         SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&line));
         POINT at{line.left + 10, (line.top + line.bottom) / 2};
         ClientToScreen(list, &at);
         MouseAt(at.x, at.y, MOUSEEVENTF_LEFTDOWN);
         MouseAt(at.x, at.y, MOUSEEVENTF_LEFTUP);
         HWND edit = GetDlgItem(run, QV_ID_EDIT_PROGRAM);
         RECT button;
         GetWindowRect(edit, &button);
         MouseAt((button.left + button.right) / 2, (button.top + button.bottom) / 2, MOUSEEVENTF_LEFTDOWN);
         MouseAt((button.left + button.right) / 2, (button.top + button.bottom) / 2, MOUSEEVENTF_LEFTUP);
         return ProgramWindow("", "Program Properties");
       },
       [](HWND properties) {
         CloseWithEscape(properties);
         CloseWithEscape(ProgramWindow("", "Run program"));
       }},
      // A family chosen, so that the sample line shows; closed without
      // saving (a fresh prefix has no FONTINFO.DAT, so the closing asks).
      {"font-manager", "bordlg_qvfontman",
       [] {
         ClickPanelButton(running.panel, 3);
         HWND manager = ProgramWindow("bordlg_qvfontman", "Font Manager");
         if (!manager) return HWND{};
         HWND list = GetDlgItem(manager, QV_FONT_FONTS_LIST);
         RECT line{};
         SendMessageA(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&line));
         POINT at{line.left + 10, (line.top + line.bottom) / 2};
         ClientToScreen(list, &at);
         MouseAt(at.x, at.y, MOUSEEVENTF_LEFTDOWN);
         MouseAt(at.x, at.y, MOUSEEVENTF_LEFTUP);
         Sleep(300);
         return manager;
       },
       [](HWND manager) {
         if (!manager) return;
         SetForegroundWindow(manager);
         Keys({VK_ESCAPE});
         HWND question = nullptr;
         WaitUntil([&] {
           for (HWND window : TopLevelWindows(running.program->Id(), "", "Font Manager")) {
             if (window != manager) question = window;
           }
           return question != nullptr || !IsWindow(manager);
         });
         if (question) PostMessageA(question, WM_COMMAND, IDNO, 0);
         WaitUntil([&] { return !IsWindow(manager); });
       }},
      // Left open for the next picture, which opens Device info from it.
      {"printer-setup", "bordlg",
       [] {
         ClickPanelButton(running.panel, 2);
         return ProgramWindow("", "Printer Setup");
       },
       [](HWND) {}},
      {"device-info", "bordlg_qvdevinfo",
       [] {
         HWND setup = ProgramWindow("", "Printer Setup");
         if (!setup) return HWND{};
         RECT button;
         GetWindowRect(GetDlgItem(setup, 2000), &button);
         const int x = (button.left + button.right) / 2, y = (button.top + button.bottom) / 2;
         MouseAt(x, y, MOUSEEVENTF_LEFTDOWN);
         MouseAt(x, y, MOUSEEVENTF_LEFTUP);
         return ProgramWindow("", "Device info");
       },
       CloseWithEscape},
      {"capture", "QV-GRABCOVER",
       [] {
         ClickPanelButton(running.panel, 5);
         WaitUntil([] { return !IsWindowVisible(running.panel); });
         Sleep(500);
         MouseAt(300, 200, MOUSEEVENTF_LEFTDOWN);
         MouseAt(400, 260);
         MouseAt(520, 330);
         return ProgramWindow("QV-GRABCOVER");
       },
       [](HWND) {
         Keys({VK_ESCAPE});
         MouseAt(520, 330, MOUSEEVENTF_LEFTUP);
         WaitUntil([] { return IsWindowVisible(running.panel) != FALSE; });
       }},
  };
  return shots;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::printf("usage: SHOTS.EXE <output folder>\n");
    return 2;
  }
  outputFolder = argv[1];
  running = StartPanel(qv::ProgramDirectoryFile("QVPANEL.EXE"));
  if (!running.panel) {
    std::printf("FAILED: the panel did not start\n");
    return 1;
  }
  int failures = 0;
  for (const Shot& shot : Shots()) {
    HWND window = shot.open();
    // The capture in progress is shown around its outline, not as the
    // screen-wide cover.
    if (std::string(shot.name) == "capture") {
      failures += SaveScreenRect(RECT{250, 150, 570, 380}, shot.name) ? 0 : 1;
    } else {
      failures += SaveWindow(window, shot.name) ? 0 : 1;
    }
    shot.close(window);
    Sleep(300);
  }
  PostMessageA(running.panel, WM_COMMAND, 100, 0);
  running.program->WaitForExit();
  return failures == 0 ? 0 : 1;
}
