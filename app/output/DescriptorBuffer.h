#ifndef DESCRIPTORBUFFER_H
#define DESCRIPTORBUFFER_H

#include <memory>

#include "OutputBuffer.h"

/// Buffered writes to a file descriptor, each checked to the last byte;
/// a large piece goes to the descriptor without being copied, and on to the
/// disk from then on.
class DescriptorBuffer : public OutputBuffer {
public:
  explicit DescriptorBuffer(int fd);

protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* data, std::streamsize size) override;
  int sync() override;

private:
  bool drain();
  bool writeOut(const char* data, size_t size);

  int _fd;
  std::unique_ptr<char[]> _buffer;
};

#endif
