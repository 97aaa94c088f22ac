#ifndef TABLEROWS_H
#define TABLEROWS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "input/drawing/InputError.h"
#include "input/text/TextFields.h"
#include "input/text/TextInput.h"

/// The grammar of a delimited table, as RFC 4180 has it: rows of cells
/// split by one delimiter, a comma, a semicolon or a tab; a cell in double
/// quotes may hold the delimiter, line breaks and quotes, each of those
/// doubled. Blanks around a cell are none of it, and blank lines are
/// passed over.
class TableRows {
public:
  /// The delimiter of a table whose text starts with head: of comma,
  /// semicolon and tab, the one its first line holds most of outside
  /// quotes, the first of those in that order where they hold as many;
  /// '\0' when it holds none.
  static char delimiterOf(std::string_view head);

  TableRows(TextInput& input, char delimiter);

  /// The next row that holds a cell; false at the end of the text, or on
  /// a fault, which error then describes (its message is empty at the end).
  /// The row's cells are valid until the next call (TextField).
  bool next(TextFieldLine& row, InputError& error);

private:
  bool readRow(TextFieldLine& row, InputError& error);
  bool readPlainRow(TextFieldLine& row);
  bool readQuoted(TextFieldLine& row, TextField& cell, InputError& error);
  bool readQuotedRest(TextFieldLine& row, TextField& cell, std::string& text, InputError& error);
  bool readPlain(TextFieldLine& row, TextField& cell, InputError& error);
  // The next byte, as TextInput::peek gives it; where it is not at hand,
  // the row's cells in place take their own texts first, since reading on
  // moves the bytes they stand in.
  int peek(TextFieldLine& row) {
    const int c = _input.peekAtHand();
    return c >= 0 ? c : peekOn(row);
  }
  int peekOn(TextFieldLine& row);
  void skipBlanks(TextFieldLine& row) {
    while (isBlank(peek(row))) _input.take();
  }
  bool isBlank(int c) const { return c == ' ' || (c == '\t' && _delimiter != '\t'); }
  bool readFault(InputError& error);

  TextInput& _input;
  char _delimiter;
  // The bytes that end a run of a plain cell's characters: the delimiter,
  // the line breaks, and those beyond ASCII.
  bool _ends_plain[256] = {};
};

#endif
