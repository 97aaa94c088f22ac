#ifndef TEXTFORMATREADER_H
#define TEXTFORMATREADER_H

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
};

#endif
