#ifndef TABLETEXT_H
#define TABLETEXT_H

#include <cstdint>

#include "TableRows.h"
#include "input/bytes/PeekedSource.h"
#include "input/text/TextInput.h"

class ByteSource;

/// The text of one table as rows: its first line tells the delimiter, and
/// a byte order mark before it is no character of the text.
class TableText {
public:
  explicit TableText(ByteSource& source);
  TableText(const TableText&) = delete;
  TableText& operator=(const TableText&) = delete;

  /// The next row, as TableRows::next gives it.
  bool next(TextFieldLine& row, InputError& error) { return _rows.next(row, error); }

  /// The place of the next character.
  InputPosition here() const { return _input.here(); }
  /// How many bytes of the source have been read, and how many it holds when it knows.
  uint64_t bytesRead() const { return _peeked.handedOut(); }
  uint64_t sizeHint() const { return _peeked.sizeHint(); }
  const TextInput& input() const { return _input; }

private:
  PeekedSource _peeked;
  TextInput _input;
  TableRows _rows;
};

#endif
