#ifndef PARALLELRANGE_H
#define PARALLELRANGE_H

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

#include "ThreadTeam.h"

/// Runs work(begin, end) over [0, count) in up to `threads` contiguous
/// chunks at once, the first on the calling thread, the others on the
/// shared team or, when it is busy, threads of their own, each of at least
/// `grain` indices. What work writes for
/// an index must depend on that index alone, so that the result is the
/// same for any number of threads.
template <typename Work>
void parallelRange(size_t count, unsigned threads, const Work& work, size_t grain = 1024) {
  const size_t chunks = std::max<size_t>(1, std::min<size_t>(threads, count / std::max<size_t>(grain, 1)));
  if (chunks == 1) {
    work(size_t(0), count);
    return;
  }
  const size_t each = (count + chunks - 1) / chunks;
  const auto chunk = [&work, each, count](size_t c) {
    work(std::min(count, c * each), std::min(count, (c + 1) * each));
  };
  if (ThreadTeam::shared().tryRun(chunks, chunk)) return;
  std::vector<std::thread> team;
  team.reserve(chunks - 1);
  for (size_t c = 1; c < chunks; ++c) team.emplace_back(chunk, c);
  chunk(0);
  for (std::thread& thread : team) thread.join();
}

#endif
