#ifndef TEXTLINES_H
#define TEXTLINES_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/drawing/InputError.h"

class TextInput;

/// The text of a line-based format, line by line: each line whole in UTF-8
/// without its line break (and the first without a byte order mark), with
/// the place of any of its parts. A line is held whole, so it may be no
/// longer than input_bounds::markup_bytes.
class TextLines {
public:
  explicit TextLines(TextInput& input) : _input(input) {}

  /// Reads the next line; false at the end of the text, or on a fault,
  /// which error then describes (its message is empty at the end).
  bool next(InputError& error);

  std::string_view text() const { return _line; }
  int64_t number() const { return _number; }
  /// The place of a part of text(), or of the end of the line.
  InputPosition placeOf(std::string_view part) const { return placeAt(size_t(part.data() - _line.data())); }
  InputPosition placeAt(size_t offset) const;
  /// The place of the line's start.
  InputPosition start() const { return {_number, 1}; }

private:
  bool readPieces(InputError& error);

  TextInput& _input;
  // The line: in the input's bytes where it lies whole among them, else in _text.
  std::string_view _line;
  std::string _text;
  int64_t _number = 0;
  bool _ascii = true;
  bool _first = true;
};

/// How the fields of a line are told apart.
enum class FieldSeparator : uint8_t {
  /// Runs of spaces and tabs; blanks before the first field and after the
  /// last are none.
  Blanks,
  /// One tab each: fields may be empty.
  Tab,
};

/// The fields of a line, as parts of it.
void splitFields(std::string_view line, FieldSeparator separator, std::vector<std::string_view>& fields);

#endif
