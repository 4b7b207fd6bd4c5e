// The panel's gauges, their values and their texts. No Windows here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

enum class GaugeMode : int16_t {
  FreeMemory = 1,
  FreeDisk = 2,
  FreeSysRes = 3,
  DateTime = 4,
  BarGraph = 5,
};

constexpr int kGaugeCount = 5;

// The gauge after this one in the automatic order.
GaugeMode NextGauge(GaugeMode mode);

// Byte counts shown in Kbytes, truncating toward zero (-1 for an invalid
// drive gives 0).
int64_t Kbytes(int64_t bytes);

// Percentage of a drive that is free, truncated. An invalid drive (both -1)
// gives 100; a drive that reports size 0 gives 0 rather than a division by
// zero.
int64_t FreePercentOfDrive(int64_t freeBytes, int64_t totalBytes);

std::string FreeMemoryText(int64_t freeKbytes);
// drive: the first two characters of the current directory, "C:".
std::string FreeDiskText(std::string_view drive, int64_t freeKbytes, int64_t freePercent);
std::string FreeSysResText(int64_t gdiPercent, int64_t userPercent);
std::string DateTimeText(int hour, int minute, int day, int month, int year);

}  // namespace qv
