#ifndef TABLEROWS_H
#define TABLEROWS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "input/drawing/InputError.h"
#include "input/text/TextInput.h"

/// One cell of a delimited table: its text, without the quotes around it,
/// and its place. Most cells are one run of the bytes the text input has
/// at hand and are handed out there, without a copy, valid until the next
/// row is read; a cell that is not, and one kept (keep()), has its own text.
class TableCell {
public:
  std::string_view text() const { return _in_place ? _view : std::string_view(_own); }
  bool quoted = false;
  InputPosition at;

  /// The cell's text made its own, so that it outlives the row.
  void keep() {
    if (!_in_place) return;
    _own.assign(_view.data(), _view.size());
    _in_place = false;
  }

private:
  friend class TableRows;
  void clear() {
    _view = std::string_view();
    _in_place = true;
  }
  void setInPlace(std::string_view view) {
    _view = view;
    _in_place = true;
  }
  // Its own text, holding what is read of it so far.
  std::string& own(std::string_view start) {
    _own.assign(start.data(), start.size());
    _in_place = false;
    return _own;
  }

  std::string_view _view;
  std::string _own;
  bool _in_place = true;
};

/// One row of a delimited table.
struct TableRow {
  /// The cells; only the first count of them are the row's.
  std::vector<TableCell> cells;
  size_t count = 0;
  InputPosition at;

  const TableCell& operator[](size_t i) const { return cells[i]; }
  /// Every cell's text made its own, so that the row outlives the next.
  void keep() {
    for (size_t i = 0; i < count; ++i) cells[i].keep();
  }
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
  /// The row's cells are valid until the next call (TableCell).
  bool next(TableRow& row, InputError& error);

private:
  bool readRow(TableRow& row, InputError& error);
  bool readPlainRow(TableRow& row);
  bool readQuoted(TableRow& row, TableCell& cell, InputError& error);
  bool readQuotedRest(TableRow& row, TableCell& cell, std::string& text, InputError& error);
  bool readPlain(TableRow& row, TableCell& cell, InputError& error);
  // The next byte, as TextInput::peek gives it; where it is not at hand,
  // the row's cells in place take their own texts first, since reading on
  // moves the bytes they stand in.
  int peek(TableRow& row) {
    const int c = _input.peekAtHand();
    return c >= 0 ? c : peekOn(row);
  }
  int peekOn(TableRow& row);
  void skipBlanks(TableRow& row) {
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
