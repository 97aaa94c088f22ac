#ifndef GDFLINES_H
#define GDFLINES_H

#include <cstddef>
#include <string>
#include <vector>

#include "input/drawing/InputError.h"
#include "input/text/TextFields.h"

class TextInput;

/// The grammar of a GDF file as Gephi reads it: lines of values separated
/// by commas, blank lines passed over. A text in quotes ends at the next
/// quote of its kind on its line.
class GdfLines {
public:
  explicit GdfLines(TextInput& input) : _input(input) {}

  /// The next line that holds anything; false at the end of the text, or
  /// on a fault, which error then describes (its message is empty at the end).
  bool next(TextFieldLine& line, InputError& error);

private:
  bool readLine(TextFieldLine& line, InputError& error);
  bool readQuoted(TextField& value, InputError& error);
  bool readPlain(TextField& value, InputError& error);
  bool unreadable(InputError& error);
  bool fail(InputError& error, InputPosition at, const std::string& message);

  TextInput& _input;
};

#endif
