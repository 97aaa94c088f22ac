#include "TemporaryFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int guarded_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// Read by the handler: the name is complete before pending is set.
char pending_name[PATH_MAX];
volatile sig_atomic_t pending = 0;

sigset_t guardedSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signal_number : guarded_signals) sigaddset(&set, signal_number);
  return set;
}

// Only async-signal-safe calls: the program may be anywhere.
void removeAndDie(int signal_number) {
  if (pending) unlink(pending_name);
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
}

void installHandlers() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  struct sigaction handler {};
  handler.sa_handler = removeAndDie;
  handler.sa_mask = guardedSet();
  for (int signal_number : guarded_signals) {
    struct sigaction before;
    // An ignored signal stays ignored; one that the process handles itself
    // (an interpreter that loaded the export) stays with its handler.
    if (sigaction(signal_number, nullptr, &before) != 0 || before.sa_handler != SIG_DFL) continue;
    sigaction(signal_number, &handler, nullptr);
  }
}

// Holds the guarded signals back for its lifetime, keeping errno.
class HeldSignals {
public:
  HeldSignals() {
    const sigset_t set = guardedSet();
    sigprocmask(SIG_BLOCK, &set, &_before);
  }
  ~HeldSignals() {
    const int saved = errno;
    sigprocmask(SIG_SETMASK, &_before, nullptr);
    errno = saved;
  }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

private:
  sigset_t _before;
};

}  // namespace

int TemporaryFile::create(const std::string& pattern) {
  if (pending) {
    errno = EBUSY;
    return -1;
  }
  if (pattern.size() >= sizeof pending_name) {
    errno = ENAMETOOLONG;
    return -1;
  }
  installHandlers();
  HeldSignals held;
  std::memcpy(pending_name, pattern.c_str(), pattern.size() + 1);
  const int fd = mkostemp(pending_name, O_CLOEXEC);
  if (fd >= 0) pending = 1;
  return fd;
}

std::string TemporaryFile::path() { return pending ? std::string(pending_name) : std::string(); }

int TemporaryFile::moveTo(const std::string& target) {
  HeldSignals held;
  if (!pending) return ENOENT;
  if (std::rename(pending_name, target.c_str()) != 0) return errno;
  pending = 0;
  return 0;
}

void TemporaryFile::remove() {
  HeldSignals held;
  if (!pending) return;
  unlink(pending_name);
  pending = 0;
}
