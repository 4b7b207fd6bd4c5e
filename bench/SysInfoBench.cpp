// One fill of the task list over the live system (the whole refill of an
// open "Task list" window: the snapshot, every task's sums, the lines into
// the list), beside the bare pass it cannot do without: one process
// snapshot and one VirtualQueryEx walk of every process. Taken in turns,
// medians of both, and their ratio.
#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "bench/BenchClock.h"
#include "sysinfo/SystemInfo.h"
#include "ui/ListBox.h"
#include "ui/ToolWindows.h"

namespace {

using qvbench::Median;

// This benchmark counts in milliseconds.
double Now() { return qvbench::Now() / 1e3; }

struct BarePass {
  int processes = 0;
  int regions = 0;
};

BarePass WalkEveryProcess() {
  BarePass pass;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return pass;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
    ++pass.processes;
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, entry.th32ProcessID);
    if (!process) continue;
    MEMORY_BASIC_INFORMATION region;
    ULONG_PTR address = 0;
    while (VirtualQueryEx(process, reinterpret_cast<void*>(address), &region, sizeof region) == sizeof region) {
      ++pass.regions;
      const ULONG_PTR next = reinterpret_cast<ULONG_PTR>(region.BaseAddress) + region.RegionSize;
      if (next <= address) break;
      address = next;
    }
    CloseHandle(process);
  }
  CloseHandle(snapshot);
  return pass;
}

}  // namespace

int main() {
  qv::OpenTaskList();
  const std::vector<HWND> windows = qv::OpenToolWindows();
  if (windows.empty()) {
    std::printf("the task list did not open\n");
    return 1;
  }
  HWND taskList = windows.front();
  const qv::ListBox list(taskList, 100);

  constexpr int kRepetitions = 15;
  std::vector<double> fillTimes;
  std::vector<double> bareTimes;
  BarePass pass;
  for (int i = 0; i < kRepetitions; ++i) {
    double start = Now();
    SendMessageA(taskList, WM_COMMAND, 100, 0);  // the refill ActivateExisting asks for
    fillTimes.push_back(Now() - start);
    start = Now();
    pass = WalkEveryProcess();
    bareTimes.push_back(Now() - start);
  }
  const double fill = Median(std::move(fillTimes));
  const double bare = Median(std::move(bareTimes));
  const int tasks = list.Count() - 5;  // header, dashes, empty line, two totals
  std::printf("Task list fill over the live system, medians of %d in turns\n", kRepetitions);
  std::printf("   tasks %d (processes %d), regions %d\n", tasks, pass.processes, pass.regions);
  std::printf("   fill %.1f ms   bare pass %.1f ms   ratio %.2fx\n", fill, bare, bare > 0 ? fill / bare : 0.0);
  qv::DestroyToolWindows();
  return 0;
}
