#ifndef GZIPSOURCE_H
#define GZIPSOURCE_H

#include <zlib.h>

#include <cstdint>
#include <memory>
#include <string>

#include "ByteSource.h"

/// The bytes that the gzip stream of another source inflates to, inflated
/// as they are read: one member, or several one after another as gzip
/// writes them. A stream that is cut short, corrupt, or followed by bytes
/// of no further member is a fault, and so is one that inflates beyond the
/// bound of input_bounds.
class GzipSource : public ByteSource {
public:
  explicit GzipSource(std::unique_ptr<ByteSource> compressed);
  ~GzipSource() override;
  GzipSource(const GzipSource&) = delete;
  GzipSource& operator=(const GzipSource&) = delete;

  ptrdiff_t read(char* buffer, size_t size) override;
  std::string problem() const override { return _problem; }
  int errorNumber() const override { return _error_number; }

private:
  bool inflateMore();
  bool refill();
  bool nextMember();
  bool inflateSome();
  bool fail(const std::string& problem, int error_number = 0);
  bool withinInflationBound();

  std::unique_ptr<ByteSource> _compressed;
  z_stream _zlib{};
  bool _started = false;
  bool _compressed_ended = false;
  // A member has ended and no other has begun.
  bool _between_members = false;
  std::unique_ptr<unsigned char[]> _input;
  // Compressed bytes read, and the bytes they inflated to, in all members.
  uint64_t _compressed_bytes = 0;
  uint64_t _inflated_bytes = 0;
  std::string _problem;
  int _error_number = 0;
};

#endif
