#include "GzipSource.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "input/drawing/InputBounds.h"

namespace {

constexpr size_t chunk_size = size_t(1) << 16;
// 15 bits of window, plus 16: gzip's header and trailer rather than zlib's.
constexpr int gzip_window_bits = 15 + 16;
constexpr unsigned char gzip_first_byte = 0x1f;

}  // namespace

GzipSource::GzipSource(std::unique_ptr<ByteSource> compressed)
    : _compressed(std::move(compressed)), _input(new unsigned char[chunk_size]) {
  const int status = inflateInit2(&_zlib, gzip_window_bits);
  if (status == Z_OK)
    _started = true;
  else
    fail(status == Z_MEM_ERROR ? "out of memory" : zError(status));
}

GzipSource::~GzipSource() {
  if (_started) inflateEnd(&_zlib);
}

ptrdiff_t GzipSource::read(char* buffer, size_t size) {
  if (!_problem.empty()) return -1;
  const uInt wanted = uInt(std::min<size_t>(size, UINT_MAX));
  _zlib.next_out = reinterpret_cast<Bytef*>(buffer);
  _zlib.avail_out = wanted;
  while (_zlib.avail_out > 0 && inflateMore()) {
  }
  const ptrdiff_t produced = ptrdiff_t(wanted - _zlib.avail_out);
  _inflated_bytes += uint64_t(produced);
  if (_problem.empty() && !withinInflationBound()) return -1;
  // A fault shows on the next read, after the text that came before it.
  return produced > 0 || _problem.empty() ? produced : -1;
}

// False at the end of the stream or at a fault.
bool GzipSource::inflateMore() {
  if (_zlib.avail_in == 0 && !_compressed_ended && !refill()) return false;
  if (_zlib.avail_in == 0 && _compressed_ended) return !_between_members && fail("its gzip stream is cut short");
  if (_between_members && !nextMember()) return false;
  return inflateSome();
}

bool GzipSource::refill() {
  const ptrdiff_t got = _compressed->read(reinterpret_cast<char*>(_input.get()), chunk_size);
  if (got < 0) return fail(_compressed->problem(), _compressed->errorNumber());
  _compressed_ended = got == 0;
  _compressed_bytes += uint64_t(got);
  _zlib.next_in = _input.get();
  _zlib.avail_in = uInt(got);
  return true;
}

// More bytes after a member: gzip writes members one after another, and
// nothing else.
bool GzipSource::nextMember() {
  if (_zlib.next_in[0] != gzip_first_byte)
    return fail("after its gzip stream the file holds bytes that are not another gzip member");
  inflateReset(&_zlib);
  _between_members = false;
  return true;
}

bool GzipSource::inflateSome() {
  const int status = inflate(&_zlib, Z_NO_FLUSH);
  if (status == Z_STREAM_END) _between_members = true;
  if (status == Z_OK || status == Z_STREAM_END || status == Z_BUF_ERROR) return true;
  if (status == Z_MEM_ERROR) return fail("out of memory");
  return fail(std::string("its gzip stream is corrupt (") + (_zlib.msg ? _zlib.msg : zError(status)) + ")");
}

// Checked after each read, so no more than one read's bytes pass the bound.
bool GzipSource::withinInflationBound() {
  if (_inflated_bytes <= input_bounds::inflation_free_bytes + input_bounds::inflation_ratio * _compressed_bytes)
    return true;
  return fail("its gzip stream inflates to more than " + std::to_string(input_bounds::inflation_ratio) +
              " times its size and " + input_bounds::inWords(input_bounds::inflation_free_bytes) +
              " more, which no drawing needs");
}

bool GzipSource::fail(const std::string& problem, int error_number) {
  _problem = problem.empty() ? "a fault without a description" : problem;
  _error_number = error_number;
  return false;
}
