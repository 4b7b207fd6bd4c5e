/*
 * Reads the live machine's measures behind the SystemMeasures interface: free physical memory, the
 * current drive's space, how much of the process's USER and GDI object quotas is free, the local
 * clock and the current directory. The two quotas are read from the registry once, when LiveSystem
 * builds its single static instance; every other value is read again on each call. Failed memory
 * or disk reads give 0 or an empty result.
 */
#include "platform/SystemMeasures.h"

#include <windows.h>

#include "platform/Paths.h"

namespace qv {

unsigned FreePercent(unsigned long used, unsigned long quota) {
  // A zero quota, or use at or past the quota, gives 0, except that no use at all gives 100; used
  // 2500 of 10000 gives 75.
  if (quota == 0 || used >= quota) return used == 0 ? 100 : 0;
  return static_cast<unsigned>((quota - used) * 100ULL / quota);
}

namespace {

// The per-process quota of GDI or USER objects, as the system configures it.
unsigned long ObjectQuota(const char* valueName) {
  DWORD quota = 0;
  DWORD size = sizeof quota;
  if (RegGetValueA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Windows",
                   valueName, RRF_RT_REG_DWORD, nullptr, &quota, &size) != ERROR_SUCCESS ||
      quota == 0) {
    // A missing or zero value falls back to 10000.
    quota = 10000;
  }
  return quota;
}

class LiveSystemMeasures final : public SystemMeasures {
 public:
  LiveSystemMeasures()
      : gdiQuota_(ObjectQuota("GDIProcessHandleQuota")), userQuota_(ObjectQuota("USERProcessHandleQuota")) {}

  int64_t FreeMemoryBytes() override {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) return 0;
    return static_cast<int64_t>(status.ullAvailPhys);
  }

  DriveSpace CurrentDriveSpace() override {
    // A null root asks for the current directory's drive.
    ULARGE_INTEGER available, total;
    if (!GetDiskFreeSpaceExA(nullptr, &available, &total, nullptr)) return {};
    return {static_cast<int64_t>(available.QuadPart), static_cast<int64_t>(total.QuadPart)};
  }

  HeapFreePercents HeapFree() override {
    HANDLE process = GetCurrentProcess();
    return {FreePercent(GetGuiResources(process, GR_USEROBJECTS), userQuota_),
            FreePercent(GetGuiResources(process, GR_GDIOBJECTS), gdiQuota_)};
  }

  ClockReading LocalClock() override {
    SYSTEMTIME now;
    GetLocalTime(&now);
    return {now.wHour, now.wMinute, now.wDay, now.wMonth, now.wYear};
  }

  std::string CurrentDirectory() override { return CurrentDirectoryPath(); }

 private:
  unsigned long gdiQuota_;
  unsigned long userQuota_;
};

}  // namespace

SystemMeasures& LiveSystem() {
  static LiveSystemMeasures system;
  return system;
}

}  // namespace qv
