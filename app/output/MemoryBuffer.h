#ifndef MEMORYBUFFER_H
#define MEMORYBUFFER_H

#include <string>
#include <utility>

#include "OutputBuffer.h"

/// The document kept in memory until it is complete. A piece written in one
/// call is copied once, into a string of just that size when it comes first.
class MemoryBuffer : public OutputBuffer {
public:
  const std::string& bytes() const { return _bytes; }
  /// Gives the memory back once the bytes are written out.
  void release() { std::string().swap(_bytes); }
  /// Hands the bytes over, leaving none.
  std::string take() { return std::move(_bytes); }

protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;

private:
  std::string _bytes;
};

#endif
