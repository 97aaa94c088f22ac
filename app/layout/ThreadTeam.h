#ifndef THREADTEAM_H
#define THREADTEAM_H

#include <sys/types.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

/// Threads kept waiting between the iterations of a layout, which start a
/// few thousand short rounds of work: starting threads for each round cost
/// more than the round on a graph of a few hundred nodes. One caller at a
/// time has the team; another finds it busy and starts threads of its own,
/// as does a process forked from the one that started the team, which has
/// none of its threads.
class ThreadTeam {
public:
  /// The team every layout shares, never destroyed: its threads wait to the process's end.
  static ThreadTeam& shared();

  ThreadTeam();
  /// Waits for the team's threads to end.
  ~ThreadTeam();
  ThreadTeam(const ThreadTeam&) = delete;
  ThreadTeam& operator=(const ThreadTeam&) = delete;

  /// Runs chunk(c) for each c in [1, chunks) on the team and chunk(0) on
  /// the calling thread, and returns when every chunk is done; false,
  /// having run nothing, when another caller has the team.
  bool tryRun(size_t chunks, const std::function<void(size_t)>& chunk);

private:
  void serve(size_t member);

  const pid_t _process;
  std::mutex _busy;
  std::mutex _mutex;
  std::condition_variable _started, _finished;
  size_t _members = 0;
  size_t _serving = 0;
  const std::function<void(size_t)>* _chunk = nullptr;
  size_t _chunks = 0;
  size_t _unfinished = 0;
  unsigned long _round = 0;
  bool _stopping = false;
};

#endif
