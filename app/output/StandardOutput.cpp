#include "StandardOutput.h"

#include <fcntl.h>

#include <cerrno>
#include <cstring>

StandardOutput::StandardOutput(int fd, std::string where, bool compressed)
    : DescriptorOutput(compressed), _fd(fd), _where(std::move(where)) {}

// A closed descriptor, or one open for reading only, is refused before the
// export rather than after it.
OutputBuffer* StandardOutput::prepare(std::string& problem) {
  const int flags = fcntl(_fd, F_GETFL);
  const int error = flags < 0 ? errno : (flags & O_ACCMODE) == O_RDONLY ? EBADF : 0;
  if (error) {
    problem = writeProblem(causeOf(error));
    return nullptr;
  }
  return &document();
}
