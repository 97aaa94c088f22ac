#include "DescriptorWrites.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// Below what one write may be asked for on every system.
constexpr size_t largest_write = size_t(1) << 30;

// 0 once the descriptor takes data again, or the errno of poll.
int waitUntilWritable(int fd) {
  pollfd wanted{fd, POLLOUT, 0};
  while (poll(&wanted, 1, -1) < 0) {
    const int error = errno;
    if (error != EINTR) return error;
  }
  return 0;
}

}  // namespace

int writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, std::min(size, largest_write));
    if (written < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      if (error != EAGAIN && error != EWOULDBLOCK) return error;
      if (const int waited = waitUntilWritable(fd)) return waited;
      continue;
    }
    data += written;
    size -= size_t(written);
  }
  return 0;
}

void startWriteback(int fd) { sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

int syncIfRegular(int fd) {
  struct stat status;
  if (fstat(fd, &status) != 0) return errno;
  if (!S_ISREG(status.st_mode)) return 0;
  return fsync(fd) == 0 ? 0 : errno;
}
