#ifndef TEXTFORMATREADER_H
#define TEXTFORMATREADER_H

#include <string>

#include "InputError.h"

class ByteSource;

/// The reader of a format that is not XML: it takes the file's bytes as
/// they come and fills the builder it was made with.
class TextFormatReader {
public:
  virtual ~TextFormatReader() = default;
  /// Reads the whole text; false on the first fault, described in error
  /// with its place.
  virtual bool read(ByteSource& text, InputError& error) = 0;
  /// A table of the graph's nodes given beside the file (--nodes), which
  /// read() reads with it, its faults in error.file named as name; false
  /// when the format reads none.
  virtual bool takeNodeTable(ByteSource& nodes, const std::string& name) {
    (void)nodes;
    (void)name;
    return false;
  }
};

#endif
