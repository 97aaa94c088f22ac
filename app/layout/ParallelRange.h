#ifndef PARALLELRANGE_H
#define PARALLELRANGE_H

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

/// Runs work(begin, end) over [0, count) in up to `threads` contiguous
/// chunks at once, the first on the calling thread, each of at least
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
  std::vector<std::thread> team;
  team.reserve(chunks - 1);
  const size_t each = (count + chunks - 1) / chunks;
  for (size_t c = 1; c < chunks; ++c)
    team.emplace_back([&work, c, each, count] { work(std::min(count, c * each), std::min(count, (c + 1) * each)); });
  work(size_t(0), std::min(count, each));
  for (std::thread& thread : team) thread.join();
}

#endif
