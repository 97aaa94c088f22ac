#include "JobChannel.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace job_channel {

namespace {

// Kind, then the length of what follows: two counts and the text.
constexpr size_t header_size = 1 + sizeof(uint32_t);
constexpr size_t counts_size = 2 * sizeof(int32_t);

void append32(std::string& bytes, uint32_t value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }

uint32_t read32(const std::string& bytes, size_t at) {
  uint32_t value;
  std::memcpy(&value, bytes.data() + at, sizeof value);
  return value;
}

}  // namespace

std::string encoded(const Record& record) {
  std::string bytes(1, static_cast<char>(record.kind));
  append32(bytes, uint32_t(counts_size + record.text.size()));
  append32(bytes, uint32_t(record.step));
  append32(bytes, uint32_t(record.max_step));
  return bytes + record.text;
}

bool takeRecord(std::string& received, Record& record) {
  if (received.size() < header_size) return false;
  const size_t length = read32(received, 1);
  if (received.size() < header_size + length || length < counts_size) return false;
  record.kind = static_cast<Record::Kind>(received[0]);
  record.step = int(int32_t(read32(received, header_size)));
  record.max_step = int(int32_t(read32(received, header_size + sizeof(uint32_t))));
  record.text = received.substr(header_size + counts_size, length - counts_size);
  received.erase(0, header_size + length);
  return true;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t got = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    written += size_t(got);
  }
  return true;
}

}  // namespace job_channel
