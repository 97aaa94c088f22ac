#ifndef PAJEKLINES_H
#define PAJEKLINES_H

#include <cstddef>
#include <string>
#include <vector>

#include "input/drawing/InputError.h"
#include "input/text/TextFields.h"

class TextInput;

/// The grammar of a Pajek file: lines of words, with blank lines and
/// comment lines (a % first) passed over. A text in double quotes ends at
/// the next double quote on its line.
class PajekLines {
public:
  explicit PajekLines(TextInput& input) : _input(input) {}

  /// The next line that holds words; false at the end of the text, or on a
  /// fault, which error then describes (its message is empty at the end).
  bool next(TextFieldLine& line, InputError& error);

private:
  bool readLine(TextFieldLine& line, InputError& error);
  bool readQuoted(TextField& word, InputError& error);
  bool readPlain(TextField& word, InputError& error);
  void skipRestOfLine();
  bool fail(InputError& error, InputPosition at, const std::string& message);

  TextInput& _input;
};

#endif
