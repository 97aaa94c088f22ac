#include "ThreadTeam.h"

ThreadTeam& ThreadTeam::shared() {
  static ThreadTeam team;
  return team;
}

ThreadTeam::~ThreadTeam() {
  {
    const std::lock_guard<std::mutex> lock(_mutex);
    _stopping = true;
  }
  _started.notify_all();
  for (std::thread& member : _members) member.join();
}

bool ThreadTeam::tryRun(size_t chunks, const std::function<void(size_t)>& chunk) {
  const std::unique_lock<std::mutex> busy(_busy, std::try_to_lock);
  if (!busy.owns_lock()) return false;
  // Members are started as a round first needs them, and kept.
  while (_members.size() + 1 < chunks) _members.emplace_back(&ThreadTeam::serve, this, _members.size() + 1);
  {
    const std::lock_guard<std::mutex> lock(_mutex);
    _chunk = &chunk;
    _chunks = chunks;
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
  unsigned long seen = 0;
  std::unique_lock<std::mutex> lock(_mutex);
  for (;;) {
    _started.wait(lock, [&] { return _stopping || _round != seen; });
    if (_stopping) return;
    seen = _round;
    if (member >= _chunks) continue;
    const std::function<void(size_t)>& chunk = *_chunk;
    lock.unlock();
    chunk(member);
    lock.lock();
    if (--_unfinished == 0) _finished.notify_one();
  }
}
