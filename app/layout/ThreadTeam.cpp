/*
 * Runs rounds of chunks on detached threads that sleep between rounds. tryRun publishes the chunk
 * function and a new round number under _mutex, wakes the members through _started, runs chunk 0
 * itself, then waits on _finished until the members have counted _unfinished down to zero.
 */
#include "ThreadTeam.h"

#include <unistd.h>

#include <thread>

ThreadTeam& ThreadTeam::shared() {
  static ThreadTeam* const team = new ThreadTeam;
  return *team;
}

ThreadTeam::ThreadTeam() : _process(getpid()) {}

ThreadTeam::~ThreadTeam() {
  std::unique_lock<std::mutex> lock(_mutex);
  _stopping = true;
  _started.notify_all();
  // Detached threads cannot be joined, so _serving counts those that have not left serve yet.
  _finished.wait(lock, [this] { return _serving == 0; });
}

bool ThreadTeam::tryRun(size_t chunks, const std::function<void(size_t)>& chunk) {
  if (getpid() != _process) return false;
  const std::unique_lock<std::mutex> busy(_busy, std::try_to_lock);
  if (!busy.owns_lock()) return false;
  {
    const std::lock_guard<std::mutex> lock(_mutex);
    // Members are started as a round first needs them, and kept.
    for (; _members + 1 < chunks; ++_members, ++_serving) std::thread(&ThreadTeam::serve, this, _members + 1).detach();
    _chunk = &chunk;
    _chunks = chunks;
    // Chunk 0 is the caller's and is not counted: with 4 chunks, members 1 to 3 are awaited.
    _unfinished = chunks - 1;
    ++_round;
  }
  _started.notify_all();
  chunk(0);
  std::unique_lock<std::mutex> lock(_mutex);
  _finished.wait(lock, [this] { return _unfinished == 0; });
  _chunk = nullptr;
  return true;
}

void ThreadTeam::serve(size_t member) {
  std::unique_lock<std::mutex> lock(_mutex);
  // A member started for this round serves it.
  unsigned long seen = _round - 1;
  for (;;) {
    _started.wait(lock, [&] { return _stopping || _round != seen; });
    if (_stopping) break;
    seen = _round;
    // A round can be narrower than the team: with 2 chunks, only member 1 works, and the others
    // wait again without touching _unfinished.
    if (member >= _chunks) continue;
    const std::function<void(size_t)>& chunk = *_chunk;
    lock.unlock();
    chunk(member);
    lock.lock();
    if (--_unfinished == 0) _finished.notify_all();
  }
  --_serving;
  _finished.notify_all();
}
