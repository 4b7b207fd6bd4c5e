/*
 * Formats the panel's gauge values with no Windows calls: unit conversions, the cyclic order of
 * the gauges, and the fixed-layout strings that the panel draws.
 */
#include "panel/GaugeText.h"

#include <cstdio>

namespace qv {

GaugeMode NextGauge(GaugeMode mode) {
  const int next = static_cast<int>(mode) + 1;
  // Wraps past the last mode: BarGraph (5) gives 6, which exceeds kGaugeCount, so FreeMemory (1)
  // follows.
  return static_cast<GaugeMode>(next > kGaugeCount ? 1 : next);
}

int64_t Kbytes(int64_t bytes) { return bytes / 1024; }

int64_t FreePercentOfDrive(int64_t freeBytes, int64_t totalBytes) {
  if (totalBytes == 0) return 0;
  // Worked in double, then truncated: 250 free of 1000 gives 25, and 999 of 1000 gives 99, not
  // 100.
  return static_cast<int64_t>(static_cast<double>(freeBytes) / static_cast<double>(totalBytes) * 100.0);
}

namespace {

// x right-aligned in at least two characters, blank-padded.
std::string Decimal2(int64_t x) {
  char text[24];
  std::snprintf(text, sizeof text, "%2lld", static_cast<long long>(x));
  return text;
}

// A clock field: two digits, a leading blank turned into "0".
std::string TwoDigits(int x) {
  std::string text = Decimal2(x);
  // e.g. 7 formats as " 7" and becomes "07"; 123 stays "123".
  if (text[0] == ' ') text[0] = '0';
  return text;
}

}  // namespace

std::string FreeMemoryText(int64_t freeKbytes) {
  return "Free RAM " + std::to_string(freeKbytes) + " Kbytes";
}

std::string FreeDiskText(std::string_view drive, int64_t freeKbytes, int64_t freePercent) {
  // No blank follows the drive: "C:", 1024 and 45 give "Disk C:1024 45% free".
  return "Disk " + std::string(drive.substr(0, 2)) + std::to_string(freeKbytes) + " " +
         Decimal2(freePercent) + "% free";
}

std::string FreeSysResText(int64_t gdiPercent, int64_t userPercent) {
  return Decimal2(gdiPercent) + "% GDI  " + Decimal2(userPercent) + "% USER";
}

std::string DateTimeText(int hour, int minute, int day, int month, int year) {
  char yearText[16];
  std::snprintf(yearText, sizeof yearText, "%4d", year);
  return "Today:" + TwoDigits(hour) + ":" + TwoDigits(minute) + "  " + TwoDigits(day) + "/" +
         TwoDigits(month) + "/" + yearText;
}

}  // namespace qv
