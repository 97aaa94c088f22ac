#ifndef GZIPTEXT_H
#define GZIPTEXT_H

#include <zlib.h>

#include <string>

#include <gtest/gtest.h>

namespace testing_support {

/// The text as one gzip member, compressed at the level given (9 by default).
inline std::string gzipped(const std::string& text, int level = Z_BEST_COMPRESSION) {
  z_stream zlib{};
  // 16: a gzip header and trailer.
  EXPECT_EQ(deflateInit2(&zlib, level, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
  std::string compressed(deflateBound(&zlib, uLong(text.size())) + 64, '\0');
  zlib.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  zlib.avail_in = uInt(text.size());
  zlib.next_out = reinterpret_cast<Bytef*>(compressed.data());
  zlib.avail_out = uInt(compressed.size());
  EXPECT_EQ(deflate(&zlib, Z_FINISH), Z_STREAM_END);
  compressed.resize(zlib.total_out);
  deflateEnd(&zlib);
  return compressed;
}

}  // namespace testing_support

#endif
