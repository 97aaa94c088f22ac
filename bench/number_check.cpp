// The long run of the number texts against QString::number: the unit test's
// seeded stream of hard and common doubles, many times longer, on every core.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <QString>

#include "NumberCases.h"
#include "NumberText.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: number_check [--values N] [--seed S]\n");
  return 2;
}

// One instance is shared by all workers: the count is atomic so that it needs no lock, and the
// mutex only keeps their report lines apart.
struct Tally {
  std::atomic<unsigned long long> differences{0};
  std::mutex report;
};

void check(unsigned long long seed, unsigned long long count, Tally& tally) {
  testing_support::NumberCases cases(seed);
  char text[NumberText::max_length];
  for (unsigned long long i = 0; i < count; ++i) {
    const double v = cases.next();
    // The text is cut to the length that write returns, so it needs no terminating NUL.
    const std::string ours(text, NumberText::write(v, text));
    const QByteArray qt = QString::number(v, 'g', 6).toLatin1();
    if (ours == qt.constData()) continue;
    // The increment yields the count before it, so the first 20 differences over all threads are
    // printed and later ones only counted.
    if (tally.differences++ < 20) {
      const std::lock_guard<std::mutex> lock(tally.report);
      // %a spells the double exactly in hexadecimal, so a differing value can be reproduced bit
      // for bit.
      std::fprintf(stderr, "%a: %s against Qt's %s\n", v, ours.c_str(), qt.constData());
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long long values = 100000000, seed = 1;
  for (int i = 1; i < argc; ++i) {
    // An option given last, without its value, fails the bound on i and ends in the usage text.
    if (!std::strcmp(argv[i], "--values") && i + 1 < argc) values = std::strtoull(argv[++i], nullptr, 10);
    else if (!std::strcmp(argv[i], "--seed") && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
    else return usage();
  }
  // hardware_concurrency may return 0, which would make the division below one by zero.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  Tally tally;
  // The first values % threads workers take one value more: 10 values on 4 threads are split 3, 3,
  // 2, 2.
  std::vector<std::thread> workers;
  // One stream per thread, each its own seed, together the given count.
  for (unsigned t = 0; t < threads; ++t)
    workers.emplace_back(check, seed * 1000 + t, values / threads + (t < values % threads ? 1 : 0), std::ref(tally));
  // Every worker must finish before the total is read and the tally goes out of scope.
  for (std::thread& w : workers) w.join();
  std::printf("%llu values, seeds %llu to %llu: %llu texts differ from QString::number\n", values, seed * 1000,
              seed * 1000 + threads - 1, tally.differences.load());
  return tally.differences ? 1 : 0;
}
