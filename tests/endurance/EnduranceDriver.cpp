// Opens and closes every tool window of the running program, cycle after
// cycle, and prints what the program holds as it goes: a window or handle
// that is not given back shows as memory that only grows.
//
//   ENDURE.EXE cycles [status file]
//
// One cycle: the task list with a Rescan and the memory map of the program's
// own task, the module list and the class list each with a Rescan, the Font
// Manager, and Printer Setup leading to Device info with the test printer
// chosen. The program must be running already (scripts/endurance.sh starts
// it); its panel is found by class. The status file is the /proc status of
// the program's Wine process, as a Windows path: its VmRSS is the resident
// memory (under Wine the process's own counters are stale, and its GDI and
// USER counts read 0). On Windows, leave it out: the working set is read
// instead, beside the GDI and USER object counts.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "tests/e2e/RunningProgram.h"
#include "tests/support/DialogDriver.h"

namespace {

using namespace qvtest;

constexpr const char* kListClass = "BORDLG_QVMEMINFO";
constexpr const char* kPrinter = "QV_Test_PDF";
constexpr int kRescan = 25;
constexpr int kList = 100;

DWORD programId = 0;

// Fails the run with a message: a window that does not come means the
// program or this driver is stuck, and the figures would mean nothing.
[[noreturn]] void Fail(const std::string& what, int cycle) {
  std::printf("cycle %d: %s\n", cycle, what.c_str());
  std::fflush(stdout);
  std::exit(1);
}

HWND Await(const char* className, const std::string& caption, int cycle) {
  HWND window = WaitForWindow(programId, className, caption);
  if (!window) Fail("no window \"" + caption + "\"", cycle);
  return window;
}

void CloseAndAwait(HWND window, int cycle) {
  const std::string caption = WindowText(window);
  PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
  if (!WaitUntil([&] { return !IsWindow(window); })) Fail("\"" + caption + "\" did not close", cycle);
}

void Click(HWND dialog, int id, WORD notification = BN_CLICKED) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, notification), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The list opened from the panel's menu, rescanned once.
HWND OpenList(HWND panel, int command, const char* title, int cycle) {
  PostMessageA(panel, WM_COMMAND, command, 0);
  HWND list = Await(kListClass, title, cycle);
  Click(list, kRescan);
  return list;
}

// A line of another process's list, in the wide form that crosses whole.
std::wstring ListLine(HWND list, int index) {
  const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, index, 0);
  if (length < 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  text.resize(static_cast<size_t>(std::max<LRESULT>(0, SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data())))));
  return text;
}

void SystemLists(HWND panel, int cycle) {
  HWND tasks = OpenList(panel, 110, "Task list", cycle);
  // The program's own task: its line starts with its id and a tab.
  HWND lines = GetDlgItem(tasks, kList);
  const std::wstring own = std::to_wstring(programId) + L"\t";
  const int count = static_cast<int>(SendMessageW(lines, LB_GETCOUNT, 0, 0));
  int ownLine = -1;
  for (int index = 2; index < count && ownLine < 0; ++index) {
    if (ListLine(lines, index).rfind(own, 0) == 0) ownLine = index;
  }
  if (ownLine < 0) Fail("the program's task is not listed", cycle);
  SendMessageW(lines, LB_SETCURSEL, ownLine, 0);
  PostMessageA(tasks, WM_COMMAND, MAKEWPARAM(kList, LBN_DBLCLK), reinterpret_cast<LPARAM>(lines));
  HWND map = Await(kListClass, "Module " + std::to_string(programId) + " QVPANEL - Memory map", cycle);
  CloseAndAwait(map, cycle);
  CloseAndAwait(tasks, cycle);
  CloseAndAwait(OpenList(panel, 108, "Module list", cycle), cycle);
  CloseAndAwait(OpenList(panel, 109, "Window class list", cycle), cycle);
}

// Waits until the panel takes input again (after a modal dialog).
void AwaitPanel(HWND panel, int cycle) {
  if (!WaitUntil([&] { return IsWindowEnabled(panel) != FALSE; })) Fail("the panel stayed disabled", cycle);
}

void FontManager(HWND panel, int cycle) {
  ClickPanelButton(panel, 3);
  HWND manager = Await("", "Font Manager", cycle);
  PostMessageA(manager, WM_COMMAND, IDCANCEL, 0);
  // The first closing offers to save the families found (its box bears the
  // window's caption): yes, as a user would once, and no later closing asks.
  const bool closed = WaitUntil([&] {
    for (HWND box : TopLevelWindows(programId, "", "Font Manager")) {
      if (box != manager) PostMessageA(box, WM_COMMAND, IDYES, 0);
    }
    return !IsWindow(manager);
  });
  if (!closed) Fail("\"Font Manager\" did not close", cycle);
}

void PrinterSetupAndDeviceInfo(HWND panel, int cycle) {
  ClickPanelButton(panel, 2);
  HWND setup = Await("", "Printer Setup", cycle);
  PostMessageA(setup, WM_COMMAND, MAKEWPARAM(2000, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(setup, 2000)));
  HWND info = Await("", "Device info", cycle);
  AwaitPanel(panel, cycle);
  HWND choice = GetDlgItem(info, 101);
  const std::wstring printer(kPrinter, kPrinter + std::strlen(kPrinter));
  const LRESULT index =
      SendMessageW(choice, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(printer.c_str()));
  if (index == CB_ERR) Fail(std::string("the printer ") + kPrinter + " is not offered", cycle);
  SendMessageW(choice, CB_SETCURSEL, index, 0);
  Click(info, 101, CBN_SELCHANGE);
  if (ListLine(GetDlgItem(info, 102), 2) != L"Technology: Raster printer") Fail("no report on the printer", cycle);
  CloseAndAwait(info, cycle);
}

struct Figures {
  long residentKb = -1;
  DWORD gdi = 0, user = 0;
};

long ResidentFromStatus(const std::string& statusFile) {
  std::ifstream in(statusFile);
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

Figures Measure(HANDLE process, const std::string& statusFile) {
  Figures figures;
  if (!statusFile.empty()) {
    figures.residentKb = ResidentFromStatus(statusFile);
  } else {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (GetProcessMemoryInfo(process, &counters, sizeof counters)) {
      figures.residentKb = static_cast<long>(counters.WorkingSetSize / 1024);
    }
  }
  figures.gdi = GetGuiResources(process, GR_GDIOBJECTS);
  figures.user = GetGuiResources(process, GR_USEROBJECTS);
  return figures;
}

bool Checkpoint(int cycle, int cycles) {
  return cycle == 1 || cycle == 10 || cycle % 50 == 0 || cycle == cycles;
}

}  // namespace

int main(int argc, char** argv) {
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 0;
  const std::string statusFile = argc > 2 ? argv[2] : "";
  if (cycles < 1) {
    std::printf("usage: ENDURE.EXE cycles [status file of the program's Wine process]\n");
    return 2;
  }
  HWND panel = WaitForWindow(0, "QV-MEMINFO1");
  if (!panel) Fail("the panel is not running", 0);
  GetWindowThreadProcessId(panel, &programId);
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, programId);

  const Figures start = Measure(process, statusFile);
  std::printf("%8s %12s %8s %8s\n", "cycle", "resident kB", "GDI", "USER");
  std::printf("%8d %12ld %8lu %8lu\n", 0, start.residentKb, start.gdi, start.user);
  Figures afterFifty;
  Figures last;
  for (int cycle = 1; cycle <= cycles; ++cycle) {
    SystemLists(panel, cycle);
    FontManager(panel, cycle);
    PrinterSetupAndDeviceInfo(panel, cycle);
    if (!Checkpoint(cycle, cycles)) continue;
    last = Measure(process, statusFile);
    if (cycle == 50) afterFifty = last;
    std::printf("%8d %12ld %8lu %8lu\n", cycle, last.residentKb, last.gdi, last.user);
    std::fflush(stdout);
  }
  if (process) CloseHandle(process);
  if (cycles < 50 || afterFifty.residentKb < 0 || last.residentKb < 0) return 0;
  const long growth = last.residentKb - afterFifty.residentKb;
  const bool holds = growth <= 2048;
  std::printf("resident memory after cycle %d beside cycle 50: %+ld kB (%s: at most 2048 kB)\n", cycles, growth,
              holds ? "holds" : "GROWS");
  return holds ? 0 : 1;
}
