#ifndef MEMORYOUTPUT_H
#define MEMORYOUTPUT_H

#include <string>

#include "MemoryBuffer.h"
#include "Output.h"

/// The document handed to the caller instead of a file, complete or not at
/// all: for a host that writes it on itself (the Python module's bytes and
/// file objects).
class MemoryOutput : public Output {
public:
  /// where: what a failure names.
  MemoryOutput(std::string where, bool compressed);
  /// The complete document once committed; left empty.
  std::string take() { return _document.take(); }

protected:
  std::string where() const override { return _where; }
  OutputBuffer* prepare(std::string&) override { return &_document; }
  bool place(std::string&) override { return true; }

private:
  std::string _where;
  MemoryBuffer _document;
};

#endif
