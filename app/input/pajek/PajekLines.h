#ifndef PAJEKLINES_H
#define PAJEKLINES_H

#include <cstddef>
#include <string>
#include <vector>

#include "input/drawing/InputError.h"

class TextInput;

/// One word of a line of a Pajek file: a run of characters between blanks,
/// or a text in double quotes, which may hold blanks.
struct PajekWord {
  std::string text;
  bool quoted = false;
  InputPosition at;
};

/// One line of a Pajek file, as words.
struct PajekLine {
  /// The words; only the first count of them are the line's.
  std::vector<PajekWord> words;
  size_t count = 0;
  InputPosition at;

  const PajekWord& operator[](size_t i) const { return words[i]; }
};

/// The grammar of a Pajek file: lines of words, with blank lines and
/// comment lines (a % first) passed over. A text in double quotes ends at
/// the next double quote on its line.
class PajekLines {
public:
  explicit PajekLines(TextInput& input) : _input(input) {}

  /// The next line that holds words; false at the end of the text, or on a
  /// fault, which error then describes (its message is empty at the end).
  bool next(PajekLine& line, InputError& error);

private:
  bool readLine(PajekLine& line, InputError& error);
  bool readQuoted(PajekWord& word, InputError& error);
  bool readPlain(PajekWord& word, InputError& error);
  void skipRestOfLine();
  bool fail(InputError& error, InputPosition at, const std::string& message);

  TextInput& _input;
};

#endif
