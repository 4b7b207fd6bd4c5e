// One fill of the task list over the live system (the whole refill of an
// open "Task list" window: the snapshot, every task's sums, the lines into
// the list), beside the bare pass it cannot do without: one process
// snapshot and one VirtualQueryEx walk of every process. Taken in turns,
// medians of both, their ratio and the cost of one memory region, first
// over the system as it is, then with idle copies of this program started
// until about 50 and 100 processes run. The copies end with the benchmark.
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchClock.h"
#include "sysinfo/SystemInfo.h"
#include "ui/ListBox.h"
#include "ui/ToolWindows.h"

namespace {

constexpr const char* kIdleArgument = "--idle";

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

int RunningProcesses() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) ++count;
  CloseHandle(snapshot);
  return count;
}

std::string ReadyName(DWORD benchmark) { return "qv_sysinfo_bench_ready_" + std::to_string(benchmark); }
std::string EndName(DWORD benchmark) { return "qv_sysinfo_bench_end_" + std::to_string(benchmark); }

// An idle copy: says it is up, then waits for the end, or for the
// benchmark to be gone should it die first.
int Idle(DWORD benchmark) {
  HANDLE parent = OpenProcess(SYNCHRONIZE, FALSE, benchmark);
  HANDLE end = OpenEventA(SYNCHRONIZE, FALSE, EndName(benchmark).c_str());
  HANDLE ready = OpenSemaphoreA(SEMAPHORE_MODIFY_STATE, FALSE, ReadyName(benchmark).c_str());
  if (!parent || !end || !ready) return 1;
  ReleaseSemaphore(ready, 1, nullptr);
  const HANDLE either[] = {end, parent};
  WaitForMultipleObjects(2, either, FALSE, INFINITE);
  return 0;
}

// The idle copies of this program, ended together when it goes.
class IdleCopies {
 public:
  IdleCopies()
      : ready_(CreateSemaphoreA(nullptr, 0, 100000, ReadyName(GetCurrentProcessId()).c_str())),
        end_(CreateEventA(nullptr, TRUE, FALSE, EndName(GetCurrentProcessId()).c_str())) {}
  ~IdleCopies() {
    SetEvent(end_);
    for (HANDLE copy : copies_) {
      if (WaitForSingleObject(copy, 10000) == WAIT_TIMEOUT) TerminateProcess(copy, 1);
      CloseHandle(copy);
    }
    CloseHandle(end_);
    CloseHandle(ready_);
  }
  IdleCopies(const IdleCopies&) = delete;
  IdleCopies& operator=(const IdleCopies&) = delete;

  // Starts copies until about total processes run, each waited for until
  // it is up. False when one could not be started.
  bool GrowTo(int total) {
    char path[MAX_PATH];
    GetModuleFileNameA(nullptr, path, sizeof path);
    for (int missing = total - RunningProcesses(); missing > 0; --missing) {
      std::string commandLine =
          "\"" + std::string(path) + "\" " + kIdleArgument + " " + std::to_string(GetCurrentProcessId());
      STARTUPINFOA startup{};
      startup.cb = sizeof startup;
      PROCESS_INFORMATION started{};
      if (!CreateProcessA(path, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &started)) {
        return false;
      }
      CloseHandle(started.hThread);
      copies_.push_back(started.hProcess);
      if (WaitForSingleObject(ready_, 30000) != WAIT_OBJECT_0) return false;
    }
    return true;
  }

 private:
  HANDLE ready_;
  HANDLE end_;
  std::vector<HANDLE> copies_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], kIdleArgument) == 0) return Idle(static_cast<DWORD>(std::atol(argv[2])));

  qv::OpenTaskList();
  const std::vector<HWND> windows = qv::OpenToolWindows();
  if (windows.empty()) {
    std::printf("the task list did not open\n");
    return 1;
  }
  HWND taskList = windows.front();
  const qv::ListBox list(taskList, 100);

  constexpr int kRepetitions = 15;
  std::printf("Task list fill over the live system beside the bare pass (medians of %d in turns)\n", kRepetitions);
  std::printf("   %9s %6s %8s %10s %10s %7s %13s %13s\n", "processes", "tasks", "regions", "fill ms", "bare ms",
              "ratio", "fill us/reg", "bare us/reg");
  IdleCopies copies;
  for (const int size : {0, 50, 100}) {
    if (!copies.GrowTo(size)) {
      std::printf("   could not start idle copies up to %d processes\n", size);
      break;
    }
    BarePass pass;
    const auto [fill, bare] = qvbench::InTurns(
        kRepetitions, [&] { SendMessageA(taskList, WM_COMMAND, 100, 0); },  // the refill ActivateExisting asks for
        [&] { pass = WalkEveryProcess(); });
    const int tasks = list.Count() - 5;  // header, dashes, empty line, two totals
    const double regions = pass.regions > 0 ? pass.regions : 1;
    std::printf("   %9d %6d %8d %10.1f %10.1f %6.2fx %13.1f %13.1f\n", pass.processes, tasks, pass.regions,
                fill / 1e3, bare / 1e3, bare > 0 ? fill / bare : 0.0, fill / regions, bare / regions);
    std::fflush(stdout);
  }
  qv::DestroyToolWindows();
  return 0;
}
