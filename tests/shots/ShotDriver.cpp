// Makes the pictures of the user's guide: starts the built QVPANEL.EXE,
// opens each of its windows the way a user does (real clicks and keys) and
// saves each window, cropped to its frame, as a BMP in the folder given.
// scripts/screenshots.sh runs it and turns the BMPs into PNGs.
//
// With --tag-fonts it makes the tagged FONTINFO.DAT the font pictures start
// from instead: the program, with no FONTINFO.DAT in its folder, tags a few
// families by clicks in the Font Manager and saves.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/GdiHolders.h"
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
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  qv::WindowDC screen(nullptr);
  qv::MemoryDC memory(screen);
  qv::Bitmap bitmap(CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  const std::string path = outputFolder + "\\" + name + ".bmp";
  if (!bitmap || !bits) {
    std::printf("FAILED %s: no bitmap\n", path.c_str());
    return false;
  }
  qv::Selection selection(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();
  const DWORD rowBytes = ((width * 3 + 3) / 4) * 4;
  const DWORD imageBytes = rowBytes * height;
  BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + imageBytes),
                        0, 0, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
  FILE* out = std::fopen(path.c_str(), "wb");
  bool written = false;
  if (out) {
    written = std::fwrite(&file, sizeof file, 1, out) == 1 &&
              std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out) == 1 &&
              std::fwrite(bits, imageBytes, 1, out) == 1;
    std::fclose(out);
  }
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

// A real click on a list's line, and a moment for what it opens.
void ClickLine(HWND list, int index, int clicks = 1) {
  ClickListLine(list, index, clicks);
  Sleep(200);
}

// A real double-click on a line of an info list.
void DoubleClickListLine(HWND dialog, int index) { ClickLine(GetDlgItem(dialog, 100), index, 2); }

// A real click on the line of a dialog's list that reads text (any letter
// case); false when no line does.
bool ClickListText(HWND dialog, int listId, const char* text) {
  HWND list = GetDlgItem(dialog, listId);
  const LRESULT index = SendMessageA(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
  if (index == LB_ERR) {
    std::printf("FAILED: no line \"%s\" in list %d\n", text, listId);
    return false;
  }
  ClickLine(list, static_cast<int>(index));
  return true;
}

// A window of the program that is not the one given, by caption: the
// question a closing window asks under its own caption.
HWND OtherProgramWindow(HWND besides, const char* caption) {
  for (HWND window : TopLevelWindows(running.program->Id(), "", caption)) {
    if (window != besides) return window;
  }
  return nullptr;
}

// Closes the Font Manager with Esc; should it ask about unsaved tags (the
// tags file missing, or the installed families changed since it was made),
// the answer is No, so the file stays as it was.
void CloseFontManager(HWND manager) {
  if (!manager) return;
  SetForegroundWindow(manager);
  Keys({VK_ESCAPE});
  HWND question = nullptr;
  WaitUntil([&] {
    question = OtherProgramWindow(manager, "Font Manager");
    return question != nullptr || !IsWindow(manager);
  });
  if (question) {
    std::printf("note: the Font Manager asked to save: the tags file does not match the installed families\n");
    PostMessageA(question, WM_COMMAND, IDNO, 0);
  }
  WaitUntil([&] { return !IsWindow(manager); });
}

// The families the font pictures show, with their tags (the Member list's
// words). --tag-fonts makes FONTINFO.DAT from this table.
struct TaggedFamily {
  const char* family;
  std::vector<const char*> words;
};
const std::vector<TaggedFamily> kTaggedFamilies = {
    {"DejaVu Sans", {"Sans-serif", "Proportional", "Normal Weight", "Normal Width", "Greek", "Good kerning",
                     "Good Hints", "Lower case also"}},
    {"DejaVu Sans Mono", {"Sans-serif", "Normal Weight", "Normal Width", "Greek", "Lower case also"}},
    {"DejaVu Serif", {"Roman", "Proportional", "Normal Weight", "Normal Width", "Greek", "Good kerning",
                      "Lower case also"}},
    {"Liberation Mono", {"Normal Weight", "Normal Width", "Good Hints", "Lower case also"}},
    {"Liberation Sans", {"Sans-serif", "Proportional", "Normal Weight", "Normal Width", "Good Hints",
                         "Lower case also"}},
    {"Liberation Serif", {"Roman", "Proportional", "Normal Weight", "Normal Width", "Good Hints",
                          "Lower case also"}},
};
// The Font Manager picture's family, and the Find font picture's search
// and the family chosen among its results.
constexpr const char* kManagerFamily = "DejaVu Sans";
const std::vector<const char*> kSearchWords = {"Roman", "Proportional"};
constexpr const char* kFoundFamily = "Liberation Serif";

HWND OpenFontManager() {
  ClickPanelButton(running.panel, 3);
  return ProgramWindow("bordlg_qvfontman", "Font Manager");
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
      // The menu opens over the pointer, which lights the item under it;
      // the pointer is moved onto the menu's top edge, above every item, so
      // that no item shows as about to be chosen (Wine keeps the light when
      // the pointer leaves the menu).
      {"menu", "#32768",
       [] {
         HWND menu = OpenPopupMenu();
         RECT frame;
         GetWindowRect(menu, &frame);
         MouseAt((frame.left + frame.right) / 2, frame.top + 1, MOUSEEVENTF_MOVE);
         Sleep(300);
         return menu;
       },
       [](HWND) { Keys({VK_ESCAPE}); }},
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
         ClickLine(GetDlgItem(run, QV_ID_PROGRAM_LIST), 0);
         ClickControl(run, QV_ID_EDIT_PROGRAM);
         return ProgramWindow("", "Program Properties");
       },
       [](HWND properties) {
         CloseWithEscape(properties);
         CloseWithEscape(ProgramWindow("", "Run program"));
       }},
      // A tagged family chosen: its tags in the Member list, Registered
      // ticked, the sample line in its face. Left open for the search.
      {"font-manager", "bordlg_qvfontman",
       [] {
         HWND manager = OpenFontManager();
         if (!manager || !ClickListText(manager, QV_FONT_FONTS_LIST, kManagerFamily)) return HWND{};
         if (!WaitUntil([&] { return IsDlgButtonChecked(manager, QV_FONT_REGISTERED) == BST_CHECKED; })) {
           std::printf("FAILED: %s is not tagged: is FONTINFO.DAT beside the program?\n", kManagerFamily);
           return HWND{};
         }
         return manager;
       },
       [](HWND) {}},
      // Find font... from the Font Manager left open above: the words of
      // the search picked.
      {"font-attributes", "bordlg",
       [] {
         HWND manager = ProgramWindow("bordlg_qvfontman", "Font Manager");
         if (!manager) return HWND{};
         ClickControl(manager, QV_FONT_FIND);
         HWND attributes = ProgramWindow("", "Font attributes");
         if (!attributes) return HWND{};
         for (const char* word : kSearchWords) {
           if (!ClickListText(attributes, QV_FONT_MEMBER_LIST, word)) return HWND{};
         }
         return attributes;
       },
       [](HWND) {}},
      // OK in the attributes above: the families carrying those words, one
      // of them chosen for its sample line.
      {"find-font", "bordlg",
       [] {
         HWND attributes = ProgramWindow("", "Font attributes");
         if (!attributes) return HWND{};
         ClickControl(attributes, IDOK);
         HWND find = ProgramWindow("", "Find font");
         if (!find || !ClickListText(find, QV_FONT_FONTS_LIST, kFoundFamily)) return HWND{};
         return find;
       },
       [](HWND find) {
         CloseWithEscape(find);
         CloseWithEscape(ProgramWindow("", "Font attributes"));
         CloseFontManager(ProgramWindow("bordlg_qvfontman", "Font Manager"));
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
         ClickControl(setup, 2000);
         return ProgramWindow("", "Device info");
       },
       CloseWithEscape},
      // The cover of a capture in progress, its outline drawn round the
      // sample line of a Font Manager left on the screen; the picture is
      // cropped to the Font Manager, which the cover shows as it was.
      {"capture", "QV-GRABCOVER",
       [] {
         HWND manager = OpenFontManager();
         if (!manager || !ClickListText(manager, QV_FONT_FONTS_LIST, kManagerFamily)) return HWND{};
         RECT sample;
         GetWindowRect(GetDlgItem(manager, QV_FONT_SAMPLE), &sample);
         ClickPanelButton(running.panel, 5);
         WaitUntil([] { return !IsWindowVisible(running.panel); });
         Sleep(500);
         MouseAt(sample.left - 3, sample.top - 3, MOUSEEVENTF_LEFTDOWN);
         MouseAt((sample.left + sample.right) / 2, (sample.top + sample.bottom) / 2);
         MouseAt(sample.right + 3, sample.bottom + 3);
         return ProgramWindow("QV-GRABCOVER") ? manager : HWND{};
       },
       [](HWND manager) {
         Keys({VK_ESCAPE});
         POINT at;
         GetCursorPos(&at);
         MouseAt(at.x, at.y, MOUSEEVENTF_LEFTUP);
         WaitUntil([] { return IsWindowVisible(running.panel) != FALSE; });
         CloseFontManager(manager);
       }},
  };
  return shots;
}

// Tags the table's families in the Font Manager with real clicks and saves:
// FONTINFO.DAT beside the program holds them afterwards.
int TagFonts() {
  const std::string path = qvtest::ProgramFile("FONTINFO.DAT");
  DeleteFileA(path.c_str());
  HWND manager = OpenFontManager();
  if (!manager) {
    std::printf("FAILED: the Font Manager did not open\n");
    return 1;
  }
  int failures = 0;
  for (const TaggedFamily& tagged : kTaggedFamilies) {
    if (!ClickListText(manager, QV_FONT_FONTS_LIST, tagged.family)) {
      ++failures;
      continue;
    }
    for (const char* word : tagged.words) failures += ClickListText(manager, QV_FONT_MEMBER_LIST, word) ? 0 : 1;
    std::printf("tagged %s\n", tagged.family);
  }
  ClickControl(manager, QV_FONT_SAVE);
  if (!WaitUntil([&] { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; })) {
    std::printf("FAILED: Save wrote no %s\n", path.c_str());
    ++failures;
  }
  CloseFontManager(manager);
  return failures;
}

int TakePictures() {
  int failures = 0;
  for (const Shot& shot : Shots()) {
    HWND window = shot.open();
    failures += SaveWindow(window, shot.name) ? 0 : 1;
    shot.close(window);
    Sleep(300);
  }
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  const bool tagFonts = argc == 2 && std::string(argv[1]) == "--tag-fonts";
  if (argc != 2 || argv[1][0] == '\0') {
    std::printf("usage: SHOTS.EXE <output folder> | SHOTS.EXE --tag-fonts\n");
    return 2;
  }
  outputFolder = argv[1];
  // Wine starts its own processes with the first program of a prefix; the
  // system lists show them, so they are given time to settle first.
  Sleep(5000);
  running = StartPanel(qvtest::ProgramFile("QVPANEL.EXE"));
  if (!running.panel) {
    std::printf("FAILED: the panel did not start\n");
    return 1;
  }
  const int failures = tagFonts ? TagFonts() : TakePictures();
  PostMessageA(running.panel, WM_COMMAND, 100, 0);
  running.program->WaitForExit();
  return failures == 0 ? 0 : 1;
}
