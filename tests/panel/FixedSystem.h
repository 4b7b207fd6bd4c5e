// System measures that hold still: what the panel samples is what the test
// set, so ticks can be compared value by value.
#pragma once

#include "platform/SystemMeasures.h"

namespace qvtest {

class FixedSystem : public qv::SystemMeasures {
 public:
  int64_t freeMemory = 640 * 1024;
  qv::DriveSpace drive{812 * 1024, 812 * 1024 * 20};
  qv::HeapFreePercents heap{9, 45};
  qv::ClockReading clock{9, 5, 7, 3, 1994};
  std::string directory = "C:\\WINDOWS";

  int64_t FreeMemoryBytes() override { return freeMemory; }
  qv::DriveSpace CurrentDriveSpace() override { return drive; }
  qv::HeapFreePercents HeapFree() override { return heap; }
  qv::ClockReading LocalClock() override { return clock; }
  std::string CurrentDirectory() override { return directory; }
};

}  // namespace qvtest
