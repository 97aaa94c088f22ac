#ifndef GZIPBUFFER_H
#define GZIPBUFFER_H

#include <zlib.h>

#include <memory>

#include "OutputBuffer.h"

/// Compresses what is written into the gzip format and passes the result
/// on to the next buffer; a failure there is this buffer's failure too.
class GzipBuffer : public OutputBuffer {
public:
  explicit GzipBuffer(OutputBuffer& next);
  ~GzipBuffer() override;
  GzipBuffer(const GzipBuffer&) = delete;
  GzipBuffer& operator=(const GzipBuffer&) = delete;

  /// Ends the compressed stream; false when that, or anything before it, failed.
  bool finish();

protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

private:
  bool compressPending(int flush);
  bool compress(const char* data, size_t size, int flush);
  bool forward(size_t size);

  OutputBuffer& _next;
  z_stream _zlib{};
  bool _started = false;
  bool _finished = false;
  std::unique_ptr<char[]> _input;
  std::unique_ptr<char[]> _output;
};

#endif
