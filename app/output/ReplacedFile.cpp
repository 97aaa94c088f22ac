/*
 * Runs one output through prepare(), then writing into the returned buffer, then place().
 * Preparing resolves the target, opens a temporary file in its folder and sets its mode, in that
 * order, since each step uses what the one before it stored in _target or _fd. Placing flushes,
 * syncs and closes the descriptor before the rename. A failure in either half ends in discard(),
 * which the destructor also calls, so an output that was never placed leaves no temporary file.
 */
#include "ReplacedFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "TemporaryFile.h"

namespace fs = std::filesystem;

namespace {

// As the kernel allows when resolving a path.
constexpr int most_links = 40;
// Leaves room in a file name for the dot and mkstemp's suffix.
constexpr size_t longest_base = 200;

// The mode an existing file has, or what a new file gets under the umask.
mode_t modeFor(const std::string& path) {
  // The set-user-ID, set-group-ID and sticky bits are kept along with the permissions. The umask
  // can only be read by setting it, so it is put back at once; under umask 022 a new file gets
  // 0644.
  struct stat existing;
  if (stat(path.c_str(), &existing) == 0) return existing.st_mode & 07777;
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

fs::path folderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

}  // namespace

ReplacedFile::ReplacedFile(std::string path, bool compressed) : Output(compressed), _path(std::move(path)) {}

ReplacedFile::~ReplacedFile() { discard(); }

OutputBuffer* ReplacedFile::prepare(std::string& problem) {
  // The || stops at the first failure, so problem keeps the message of the step that failed.
  if (!findTarget(problem) || !createTemporary(problem) || !giveMode(problem)) {
    discard();
    return nullptr;
  }
  _buffer = std::make_unique<DescriptorBuffer>(_fd);
  return _buffer.get();
}

bool ReplacedFile::place(std::string& problem) {
  if (!completeTemporary(problem)) {
    discard();
    return false;
  }
  // The descriptor is already closed here. After a successful move no temporary file is pending,
  // so the destructor's discard() does nothing to the placed file.
  if (const int error = TemporaryFile::moveTo(_target)) {
    problem = "cannot put the output in place as " + _target + ": " + causeOf(error);
    discard();
    return false;
  }
  return true;
}

// Each link is followed to where it leads, relative to its own folder,
// until a name that is no link, whether or not it exists.
bool ReplacedFile::findTarget(std::string& problem) {
  fs::path current = _path;
  for (int links = 0; links <= most_links; ++links) {
    struct stat status;
    if (lstat(current.c_str(), &status) != 0) {
      const int error = errno;
      // Nothing there is no error: the name is free, or the last link dangles, and the file will
      // be made at that name.
      if (error == ENOENT) break;
      problem = writeProblem(causeOf(error));
      return false;
    }
    if (!S_ISLNK(status.st_mode)) break;
    std::error_code failed;
    const fs::path leads_to = fs::read_symlink(current, failed);
    if (failed) {
      problem = writeProblem(causeOf(failed.value()));
      return false;
    }
    // A link d/a.svg that leads to ../b.svg becomes d/../b.svg, not a path relative to the working
    // directory.
    current = leads_to.is_absolute() ? leads_to : folderOf(current) / leads_to;
    // Forty links are followed; finding a forty-first gives ELOOP, which also ends a circle of
    // links.
    if (links == most_links) {
      problem = writeProblem(causeOf(ELOOP));
      return false;
    }
  }
  _target = current.string();
  return true;
}

bool ReplacedFile::createTemporary(std::string& problem) {
  const fs::path target(_target);
  // The same folder as the target, because rename cannot move a file across file systems. For
  // out/a.svg the pattern is out/.a.svg.XXXXXX.
  const fs::path folder = folderOf(target);
  const std::string base = target.filename().string().substr(0, longest_base);
  _fd = TemporaryFile::create((folder / ("." + base + ".XXXXXX")).string());
  if (_fd < 0) {
    problem = "cannot create a file in " + folder.string() + ": " + causeOf(errno);
    return false;
  }
  return true;
}

bool ReplacedFile::giveMode(std::string& problem) {
  // mkstemp's files are open to their owner alone, so the mode has to be set explicitly.
  if (fchmod(_fd, modeFor(_target)) == 0) return true;
  problem = "cannot set the mode of " + TemporaryFile::path() + ": " + causeOf(errno);
  return false;
}

bool ReplacedFile::completeTemporary(std::string& problem) {
  // Bytes still in the buffer must reach the descriptor before fsync can put them on disk.
  if (_buffer->pubsync() != 0) {
    problem = writeProblem(causeOf(*_buffer));
    return false;
  }
  int error = fsync(_fd) == 0 ? 0 : errno;
  // Closed even when fsync failed, with the earlier error kept. Clearing _fd then stops discard()
  // from closing the same number again.
  if (close(_fd) != 0 && !error) error = errno;
  _fd = -1;
  if (error) problem = writeProblem(causeOf(error));
  return !error;
}

void ReplacedFile::discard() {
  if (_fd >= 0) close(_fd);
  _fd = -1;
  TemporaryFile::remove();
}
