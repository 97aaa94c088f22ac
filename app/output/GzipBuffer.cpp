/*
 * Collects small writes in an input chunk and runs them through zlib's deflate, whose output goes
 * chunk by chunk to the next buffer. A piece that doesn't fit is compressed straight from the
 * caller's memory, after the pending bytes so that the order holds. finish() has to come last: it
 * ends the stream, and compress() refuses from then on, as it does after a failure.
 */
#include "GzipBuffer.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr size_t chunk_size = size_t(1) << 16;
// zlib counts in unsigned int; larger pieces go in parts.
constexpr size_t largest_piece = size_t(1) << 30;
// 15 bits of window, plus 16: a gzip header and trailer instead of zlib's.
constexpr int gzip_window_bits = 15 + 16;
constexpr int memory_level = 8;

}  // namespace

GzipBuffer::GzipBuffer(OutputBuffer& next)
    : _next(next), _input(new char[chunk_size]), _output(new char[chunk_size]) {
  const int status =
      deflateInit2(&_zlib, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip_window_bits, memory_level, Z_DEFAULT_STRATEGY);
  // Only a successful start leaves a state for the destructor to end; otherwise the failure set
  // here stops compress() before it reaches zlib.
  if (status == Z_OK)
    _started = true;
  else if (status == Z_MEM_ERROR)
    fail(ENOMEM);
  else
    fail(zError(status));
  setp(_input.get(), _input.get() + chunk_size);
}

GzipBuffer::~GzipBuffer() {
  if (_started) deflateEnd(&_zlib);
}

bool GzipBuffer::finish() {
  if (_finished || !compressPending(Z_FINISH)) return false;
  _finished = true;
  return true;
}

GzipBuffer::int_type GzipBuffer::overflow(int_type c) {
  if (!compressPending(Z_NO_FLUSH)) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize GzipBuffer::xsputn(const char* data, std::streamsize size) {
  if (size <= epptr() - pptr()) {
    // This path skips compress(), so it makes the same check itself.
    if (failed() || _finished) return 0;
    std::memcpy(pptr(), data, size_t(size));
    pbump(int(size));
    return size;
  }
  if (!compressPending(Z_NO_FLUSH)) return 0;
  return compress(data, size_t(size), Z_NO_FLUSH) ? size : 0;
}

// The next buffer gets what is compressed so far, so that a full disk shows
// when the module flushes; zlib keeps its own window until finish().
int GzipBuffer::sync() {
  if (!compressPending(Z_NO_FLUSH)) return -1;
  if (_next.pubsync() != 0) failLike(_next);
  return failed() ? -1 : 0;
}

bool GzipBuffer::compressPending(int flush) {
  const size_t pending = size_t(pptr() - pbase());
  setp(_input.get(), _input.get() + chunk_size);
  return compress(_input.get(), pending, flush);
}

bool GzipBuffer::compress(const char* data, size_t size, int flush) {
  if (failed() || _finished) return false;
  // Runs once even for size 0, so that finish() with nothing pending still writes the trailer.
  do {
    const size_t piece = std::min(size, largest_piece);
    _zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
    _zlib.avail_in = uInt(piece);
    // Z_FINISH ends the stream, so only the last piece may carry it.
    const int piece_flush = piece == size ? flush : Z_NO_FLUSH;
    int status = Z_OK;
    // A full output chunk can mean that zlib holds more, and Z_FINISH needs calls until
    // Z_STREAM_END.
    do {
      _zlib.next_out = reinterpret_cast<Bytef*>(_output.get());
      _zlib.avail_out = uInt(chunk_size);
      status = deflate(&_zlib, piece_flush);
      // Z_BUF_ERROR is no failure: it comes when the round before filled the chunk exactly and
      // nothing is left.
      if (status == Z_STREAM_ERROR) {
        fail(zError(status));
        return false;
      }
      if (!forward(chunk_size - _zlib.avail_out)) return false;
    } while (_zlib.avail_out == 0 || (piece_flush == Z_FINISH && status != Z_STREAM_END));
    data += piece;
    size -= piece;
  } while (size > 0);
  return true;
}

bool GzipBuffer::forward(size_t size) {
  if (size > 0 && _next.sputn(_output.get(), std::streamsize(size)) != std::streamsize(size)) failLike(_next);
  return !failed();
}
