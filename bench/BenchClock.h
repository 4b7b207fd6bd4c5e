// What every benchmark measures with: a microsecond clock, the median of a
// run of times, and timing several things in turns.
#pragma once

#include <windows.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace qvbench {

// Microseconds from an arbitrary start.
inline double Now() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return static_cast<double>(counter.QuadPart) * 1e6 / static_cast<double>(frequency.QuadPart);
}

inline double Median(std::vector<double> times) {
  std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
  return times[times.size() / 2];
}

// The median times (microseconds) of each piece of work, run one after the
// other round after round, so that each meets the same moments of the
// machine (a busy neighbour, a cache gone cold) as the others.
template <class... Work>
std::array<double, sizeof...(Work)> InTurns(int rounds, Work&&... work) {
  std::array<std::vector<double>, sizeof...(Work)> times;
  for (int round = 0; round < rounds; ++round) {
    std::size_t index = 0;
    const auto timeOne = [&](auto& one) {
      const double start = Now();
      one();
      times[index++].push_back(Now() - start);
    };
    (timeOne(work), ...);
  }
  std::array<double, sizeof...(Work)> medians{};
  for (std::size_t index = 0; index < medians.size(); ++index) medians[index] = Median(std::move(times[index]));
  return medians;
}

}  // namespace qvbench
