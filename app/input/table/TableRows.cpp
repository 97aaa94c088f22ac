#include "TableRows.h"

#include <iterator>

#include "input/drawing/InputBounds.h"
#include "input/text/TextInput.h"

namespace {

// The delimiters a table may have, in the order that breaks a tie.
constexpr char delimiters[] = {',', ';', '\t'};

bool isLineBreak(int c) { return c == '\n' || c == '\r'; }

// ASCII that is no line break and no quote.
bool isInQuotes(char byte) {
  const unsigned char c = static_cast<unsigned char>(byte);
  return c < 0x80 && c != '"' && c != '\n' && c != '\r';
}

bool isBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

bool fail(InputError& error, InputPosition at, const std::string& message) {
  error = {at, message};
  return false;
}

}  // namespace

TableRows::TableRows(TextInput& input, char delimiter) : _input(input), _delimiter(delimiter) {
  for (int c = 0x80; c < 0x100; ++c) _ends_plain[c] = true;
  _ends_plain[static_cast<unsigned char>('\n')] = _ends_plain[static_cast<unsigned char>('\r')] = true;
  if (delimiter != '\0') _ends_plain[static_cast<unsigned char>(delimiter)] = true;
}

char TableRows::delimiterOf(std::string_view head) {
  if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
  // The first line that is not blank; a quote may hold a line break.
  for (size_t start = 0; start < head.size();) {
    size_t counts[std::size(delimiters)] = {};
    bool in_quotes = false;
    size_t end = start;
    for (; end < head.size() && (in_quotes || !isLineBreak(head[end])); ++end) {
      if (head[end] == '"') in_quotes = !in_quotes;
      for (size_t i = 0; i < std::size(delimiters); ++i)
        if (!in_quotes && head[end] == delimiters[i]) ++counts[i];
    }
    if (!isBlankLine(head.substr(start, end - start))) {
      size_t most = 0;
      for (size_t i = 1; i < std::size(delimiters); ++i)
        if (counts[i] > counts[most]) most = i;
      return counts[most] > 0 ? delimiters[most] : '\0';
    }
    start = end + 1;
  }
  return '\0';
}

bool TableRows::next(TableRow& row, InputError& error) {
  for (;;) {
    row.count = 0;
    if (_input.peek() < 0) {
      if (_input.failed()) return readFault(error);
      error = InputError();
      return false;
    }
    if (!readRow(row, error)) return false;
    // A line of blanks is none of the table's rows.
    if (row.count == 1 && !row[0].quoted && row[0].text.empty()) row.count = 0;
    if (row.count > 0) return true;
  }
}

bool TableRows::readRow(TableRow& row, InputError& error) {
  row.at = _input.here();
  for (;;) {
    if (row.cells.size() == row.count) row.cells.emplace_back();
    TableCell& cell = row.cells[row.count++];
    cell.text.clear();
    skipBlanks();
    cell.at = _input.here();
    cell.quoted = _input.peek() == '"';
    if (!(cell.quoted ? readQuoted(cell, error) : readPlain(cell, error))) return false;
    const int c = _input.peek();
    if (c == _delimiter && c != '\0') {
      _input.take();
      continue;
    }
    if (c < 0) return !_input.failed() || readFault(error);
    if (isLineBreak(c)) {
      _input.takeLineBreak();
      return true;
    }
    return fail(error, _input.here(), "expected the delimiter or the end of the line after the quoted cell");
  }
}

bool TableRows::readQuoted(TableCell& cell, InputError& error) {
  _input.take();
  for (;;) {
    _input.takeRun([](char c) { return isInQuotes(c); }, cell.text);
    if (cell.text.size() > input_bounds::value_bytes)
      return fail(error, cell.at, input_bounds::valueTooLong("the cell"));
    // The run ends at a byte it does not take, or where the bytes at hand do.
    const int c = _input.peek();
    if (c == '"') {
      _input.take();
      if (_input.peek() != '"') break;
      cell.text += '"';
      _input.take();
    } else if (isLineBreak(c)) {
      cell.text += static_cast<char>(c);
      _input.takeLineBreak();
    } else if (c >= 0x80) {
      _input.takeCharacter(&cell.text);
    } else if (c < 0) {
      if (_input.failed()) return readFault(error);
      return fail(error, cell.at, "the quoted cell has no closing quote");
    }
  }
  skipBlanks();
  return true;
}

bool TableRows::readPlain(TableCell& cell, InputError& error) {
  // A quote within a cell that does not start with one is a character of it.
  const bool* ends = _ends_plain;
  auto plain = [ends](char c) { return !ends[static_cast<unsigned char>(c)]; };
  for (;;) {
    _input.takeRun(plain, cell.text);
    if (cell.text.size() > input_bounds::value_bytes)
      return fail(error, cell.at, input_bounds::valueTooLong("the cell"));
    const int c = _input.peek();
    if (c >= 0x80)
      _input.takeCharacter(&cell.text);
    else if (c < 0 || !plain(static_cast<char>(c)))
      break;
  }
  while (!cell.text.empty() && isBlank(cell.text.back())) cell.text.pop_back();
  return true;
}

void TableRows::skipBlanks() {
  while (isBlank(_input.peek())) _input.take();
}

bool TableRows::readFault(InputError& error) {
  return fail(error, _input.here(), "the file cannot be read further: " + _input.problem());
}
