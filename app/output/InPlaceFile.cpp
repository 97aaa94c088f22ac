#include "InPlaceFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

InPlaceFile::InPlaceFile(std::string path, bool compressed) : DescriptorOutput(compressed), _path(std::move(path)) {}

InPlaceFile::~InPlaceFile() {
  if (_fd >= 0) close(_fd);
}

// Neither created nor truncated: what is there is only written to. A named
// pipe opens once it has a reader.
OutputBuffer* InPlaceFile::prepare(std::string& problem) {
  do
    _fd = ::open(_path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  while (_fd < 0 && errno == EINTR);
  if (_fd < 0) {
    problem = writeProblem(causeOf(errno));
    return nullptr;
  }
  return &document();
}

bool InPlaceFile::place(std::string& problem) {
  const bool written = writeDocument(_fd, problem);
  const int closed = close(_fd);
  const int error = errno;
  _fd = -1;
  if (written && closed != 0) problem = writeProblem(causeOf(error));
  return written && closed == 0;
}
