#ifndef DESCRIPTOROUTPUT_H
#define DESCRIPTOROUTPUT_H

#include <string>

#include "MemoryBuffer.h"
#include "Output.h"

/// An output that cannot be replaced, only written: the document is kept in
/// memory until it is complete, so that a failed export writes nothing, and
/// then written to the descriptor, every byte checked, and synced when the
/// descriptor is a regular file.
class DescriptorOutput : public Output {
protected:
  explicit DescriptorOutput(bool compressed);
  OutputBuffer& document() { return _document; }
  /// Writes the complete document to fd and gives its memory back.
  bool writeDocument(int fd, std::string& problem);

private:
  MemoryBuffer _document;
};

#endif
