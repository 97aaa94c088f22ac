/*
 * Packs progress, warnings and failures into byte records and takes them out of a received stream
 * again. A record is one byte for its kind, a uint32_t with the length of its fields, then the
 * fields; a text among them has its own length in front. Nothing in the bytes names a field, so
 * the encoders must append in exactly the order and types the decoders read. takeRecord works on a
 * buffer that its caller fills, however the reads happened to cut the records.
 */
#include "JobChannel.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace job_channel {

namespace {

// Kind, then the length of the fields that follow.
constexpr size_t header_size = 1 + sizeof(uint32_t);

// Copies the value as it lies in memory, so its width and byte order are this machine's. That
// suits a pipe between a process and its fork.
template <typename Number>
void appendNumber(std::string& bytes, Number value) {
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

void appendText(std::string& bytes, const std::string& text) {
  appendNumber(bytes, uint32_t(text.size()));
  bytes += text;
}

// A warning with input "a" and message "bc" has fields of (4 + 1) + (4 + 2) = 11 bytes, which
// makes a record of 16 with the header of 5.
std::string withHeader(Record::Kind kind, const std::string& fields) {
  std::string bytes(1, static_cast<char>(kind));
  appendNumber(bytes, uint32_t(fields.size()));
  return bytes + fields;
}

// The fields of one record, taken in the order they were appended; false
// once a field runs past their end.
class Fields {
public:
  explicit Fields(std::string_view bytes) : _rest(bytes) {}

  template <typename Number>
  bool number(Number& value) {
    if (_rest.size() < sizeof value) return false;
    // Copied rather than read through a cast pointer, since a number after a text may lie at an
    // unaligned address.
    std::memcpy(&value, _rest.data(), sizeof value);
    _rest.remove_prefix(sizeof value);
    return true;
  }

  bool text(std::string& value) {
    uint32_t size = 0;
    if (!number(size) || _rest.size() < size) return false;
    value.assign(_rest.data(), size);
    _rest.remove_prefix(size);
    return true;
  }

  bool ended() const { return _rest.empty(); }

private:
  std::string_view _rest;
};

bool decodeProgress(Fields& fields, Record& record) {
  int32_t step = 0, max_step = 0;
  if (!fields.number(step) || !fields.number(max_step) || !fields.text(record.comment)) return false;
  record.step = step;
  record.max_step = max_step;
  return true;
}

bool decodeWarning(Fields& fields, Record& record) {
  return fields.text(record.warning.input) && fields.text(record.warning.message);
}

bool decodeFailure(Fields& fields, Record& record) {
  Failure& failure = record.failure;
  char kind = 0, placed = 0;
  int32_t error_number = 0;
  InputPosition place;
  if (!fields.number(kind) || !fields.number(error_number) || !fields.text(failure.input) ||
      !fields.number(placed) || !fields.number(place.line) || !fields.number(place.column) ||
      !fields.text(failure.message))
    return false;
  failure.kind = static_cast<Failure::Kind>(kind);
  failure.error_number = error_number;
  // Line and column are in the record even when there is no place, so the flag decides whether
  // they count.
  failure.place = placed ? std::optional<InputPosition>(place) : std::nullopt;
  return true;
}

bool decode(Record::Kind kind, std::string_view bytes, Record& record) {
  Fields fields(bytes);
  // The caller may pass the same record again and again, so what the last one left in it is
  // cleared.
  record = Record();
  record.kind = kind;
  // Stays false for a kind byte that matches no case, which gets the record dropped.
  bool decoded = false;
  switch (kind) {
    case Record::Kind::Progress: decoded = decodeProgress(fields, record); break;
    case Record::Kind::Warning: decoded = decodeWarning(fields, record); break;
    case Record::Kind::Failure: decoded = decodeFailure(fields, record); break;
  }
  // Bytes left over mean that the fields are not those expected, so the record is refused even if
  // each field could be read.
  return decoded && fields.ended();
}

}  // namespace

std::string encodedProgress(const std::string& comment, int step, int max_step) {
  std::string fields;
  appendNumber(fields, int32_t(step));
  appendNumber(fields, int32_t(max_step));
  appendText(fields, comment);
  return withHeader(Record::Kind::Progress, fields);
}

std::string encoded(const Warning& warning) {
  std::string fields;
  appendText(fields, warning.input);
  appendText(fields, warning.message);
  return withHeader(Record::Kind::Warning, fields);
}

std::string encoded(const Failure& failure) {
  // A missing place is sent as a default position, which keeps the layout of the record the same
  // in both cases.
  const InputPosition place = failure.place.value_or(InputPosition());
  std::string fields;
  appendNumber(fields, static_cast<char>(failure.kind));
  appendNumber(fields, int32_t(failure.error_number));
  appendText(fields, failure.input);
  appendNumber(fields, char(failure.place.has_value()));
  appendNumber(fields, place.line);
  appendNumber(fields, place.column);
  appendText(fields, failure.message);
  return withHeader(Record::Kind::Failure, fields);
}

// Goes on past records that do not decode, so false means that what remains is less than one whole
// record.
bool takeRecord(std::string& received, Record& record) {
  while (received.size() >= header_size) {
    uint32_t length = 0;
    std::memcpy(&length, received.data() + 1, sizeof length);
    // With a length of 11 nothing is taken until 16 bytes are there; the part received stays in
    // the buffer for the next call.
    if (received.size() < header_size + length) return false;
    // The view points into received, so decoding has to be over before the erase below moves the
    // bytes.
    const bool decoded = decode(static_cast<Record::Kind>(received[0]),
                                std::string_view(received).substr(header_size, length), record);
    received.erase(0, header_size + length);
    if (decoded) return true;
  }
  return false;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t got = ::write(fd, bytes.data() + written, bytes.size() - written);
    // A signal that came before anything was written is no failure, so the same bytes are tried
    // again. A write that took only some of them goes on from there.
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    written += size_t(got);
  }
  return true;
}

}  // namespace job_channel
