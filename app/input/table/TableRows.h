#ifndef TABLEROWS_H
#define TABLEROWS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "input/drawing/InputError.h"

class TextInput;

/// One cell of a delimited table: its text, without the quotes around it,
/// and its place.
struct TableCell {
  std::string text;
  bool quoted = false;
  InputPosition at;
};

/// One row of a delimited table.
struct TableRow {
  /// The cells; only the first count of them are the row's.
  std::vector<TableCell> cells;
  size_t count = 0;
  InputPosition at;

  const TableCell& operator[](size_t i) const { return cells[i]; }
};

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
  bool next(TableRow& row, InputError& error);

private:
  bool readRow(TableRow& row, InputError& error);
  bool readQuoted(TableCell& cell, InputError& error);
  bool readPlain(TableCell& cell, InputError& error);
  void skipBlanks();
  bool isBlank(int c) const { return c == ' ' || (c == '\t' && _delimiter != '\t'); }
  bool readFault(InputError& error);

  TextInput& _input;
  char _delimiter;
  // The bytes that end a run of a plain cell's characters: the delimiter,
  // the line breaks, and those beyond ASCII.
  bool _ends_plain[256] = {};
};

#endif
