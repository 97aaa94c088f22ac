#ifndef BENCH_RUNFIGURES_H
#define BENCH_RUNFIGURES_H

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

/// The figures the benchmark programs report of their runs: times,
/// medians, peaks of memory, sizes of files.
namespace run_figures {

/// The median of the values; 0 of none.
inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0.0 : n % 2 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

/// How long the run took, in seconds.
template <typename Run>
double seconds(Run run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The peak of this program's own memory, in KiB: getrusage's maximum also
/// holds what the process had before it became this program (its parent's
/// share at fork), which the high-water mark of its address space does not.
inline long peakKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, 6, "VmHWM:") == 0) return std::atol(line.c_str() + 6);
  return 0;
}

inline long fileSize(const char* path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  return long(file.tellg());
}

}  // namespace run_figures

#endif
