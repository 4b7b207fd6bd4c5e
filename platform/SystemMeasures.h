// What the panel's gauges measure, from the platform's nearest equivalents:
// available physical memory, the current directory's drive, the process's
// GDI and USER objects against their quotas, and the local clock.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

// Free space and size of a drive in bytes; both -1 for an invalid drive.
struct DriveSpace {
  int64_t freeBytes = -1;
  int64_t totalBytes = -1;
};

struct HeapFreePercents {
  unsigned user = 100;
  unsigned gdi = 100;
};

struct ClockReading {
  int hour = 0;
  int minute = 0;
  int day = 1;
  int month = 1;
  int year = 1994;
};

class SystemMeasures {
 public:
  virtual ~SystemMeasures() = default;
  virtual int64_t FreeMemoryBytes() = 0;
  // The drive of the current directory.
  virtual DriveSpace CurrentDriveSpace() = 0;
  virtual HeapFreePercents HeapFree() = 0;
  virtual ClockReading LocalClock() = 0;
  virtual std::string CurrentDirectory() = 0;
};

// The live system.
SystemMeasures& LiveSystem();

// Free percentage of a per-process object quota: 100 when the system
// reports no count (or no quota).
unsigned FreePercent(unsigned long used, unsigned long quota);

}  // namespace qv
