/*
 * Feeds input bytes to readers from a descriptor or from memory. Opening sets the descriptor and,
 * for a regular file, the size hint; reads then drain it, and a failed system call leaves its
 * errno and text to be fetched.
 */
#include "ByteSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "strings/SystemCause.h"

ByteSource::~ByteSource() = default;

FileSource::~FileSource() {
  if (_fd >= 0 && _owned) ::close(_fd);
}

bool FileSource::open(const std::string& path) {
  _fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (_fd < 0) return fail(errno);
  // A folder opens, but reading it fails with a less telling message.
  struct stat status;
  // Without a status the file still counts as open; its size hint stays 0.
  if (::fstat(_fd, &status) != 0) return true;
  if (S_ISDIR(status.st_mode)) return fail(EISDIR);
  if (S_ISREG(status.st_mode) && status.st_size > 0) _size = uint64_t(status.st_size);
  return true;
}

bool FileSource::openStandardInput() {
  if (::fcntl(STDIN_FILENO, F_GETFD) < 0) return fail(errno);
  _fd = STDIN_FILENO;
  _owned = false;
  return true;
}

ptrdiff_t FileSource::read(char* buffer, size_t size) {
  while (true) {
    const ssize_t got = ::read(_fd, buffer, size);
    if (got >= 0) return got;
    // A signal that interrupted the call is no fault, so the read is repeated.
    if (errno == EINTR) continue;
    fail(errno);
    return -1;
  }
}

bool FileSource::fail(int error) {
  _error = error;
  _problem = systemCause(error);
  return false;
}

ptrdiff_t MemorySource::read(char* buffer, size_t size) {
  // With 10 bytes left and a size of 8, calls give 8, 2, then 0.
  const size_t count = std::min(size, _rest.size());
  std::memcpy(buffer, _rest.data(), count);
  _rest.remove_prefix(count);
  return ptrdiff_t(count);
}
