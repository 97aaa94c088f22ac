#include "InputOpening.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "GzipSource.h"

namespace {

constexpr unsigned char gzip_magic[] = {0x1f, 0x8b};

// A source whose first bytes are read ahead, to be looked at, and then
// handed out before the rest.
class HeadFirst : public ByteSource {
public:
  explicit HeadFirst(std::unique_ptr<ByteSource> source) : _source(std::move(source)) {
    while (_head_size < sizeof _head) {
      const ptrdiff_t got = _source->read(_head + _head_size, sizeof _head - _head_size);
      if (got <= 0) {
        _failed = got < 0;
        break;
      }
      _head_size += size_t(got);
    }
  }

  bool isGzip() const { return _head_size == sizeof gzip_magic && std::memcmp(_head, gzip_magic, _head_size) == 0; }

  ptrdiff_t read(char* buffer, size_t size) override {
    if (_given < _head_size) {
      const size_t count = std::min(size, _head_size - _given);
      std::memcpy(buffer, _head + _given, count);
      _given += count;
      return ptrdiff_t(count);
    }
    return _failed ? -1 : _source->read(buffer, size);
  }
  std::string problem() const override { return _source->problem(); }

private:
  std::unique_ptr<ByteSource> _source;
  char _head[sizeof gzip_magic];
  size_t _head_size = 0;
  size_t _given = 0;
  bool _failed = false;
};

}  // namespace

std::unique_ptr<ByteSource> drawingBytes(std::unique_ptr<ByteSource> raw) {
  auto head = std::make_unique<HeadFirst>(std::move(raw));
  if (head->isGzip()) return std::make_unique<GzipSource>(std::move(head));
  return head;
}

std::unique_ptr<ByteSource> openDrawing(const std::string& path, std::string& problem) {
  auto file = std::make_unique<FileSource>();
  if (!file->open(path)) {
    problem = file->problem();
    return nullptr;
  }
  return drawingBytes(std::move(file));
}
