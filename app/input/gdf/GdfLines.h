#ifndef GDFLINES_H
#define GDFLINES_H

#include <cstddef>
#include <string>
#include <vector>

#include "input/drawing/InputError.h"

class TextInput;

/// One value of a line of a GDF file: the text between two commas, blanks
/// around it passed over, or a text in single or double quotes, which may
/// hold commas.
struct GdfValue {
  std::string text;
  bool quoted = false;
  /// Where it starts: its first character, or its opening quote.
  InputPosition at;
};

/// One line of a GDF file, as values.
struct GdfLine {
  /// The values; only the first count of them are the line's.
  std::vector<GdfValue> values;
  size_t count = 0;
  InputPosition at;

  const GdfValue& operator[](size_t i) const { return values[i]; }
};

/// The grammar of a GDF file as Gephi reads it: lines of values separated
/// by commas, blank lines passed over. A text in quotes ends at the next
/// quote of its kind on its line.
class GdfLines {
public:
  explicit GdfLines(TextInput& input) : _input(input) {}

  /// The next line that holds anything; false at the end of the text, or
  /// on a fault, which error then describes (its message is empty at the end).
  bool next(GdfLine& line, InputError& error);

private:
  bool readLine(GdfLine& line, InputError& error);
  bool readQuoted(GdfValue& value, InputError& error);
  bool readPlain(GdfValue& value, InputError& error);
  bool unreadable(InputError& error);
  bool fail(InputError& error, InputPosition at, const std::string& message);

  TextInput& _input;
};

#endif
