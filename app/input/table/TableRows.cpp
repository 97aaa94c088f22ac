#include "TableRows.h"

#include <cstdint>
#include <cstring>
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

// Whether a word read from bytes holds the first of them lowest, so that
// its lowest marked byte is the first; where it does not, rows take the long way.
#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr bool first_byte_lowest = true;
int firstMarked(uint64_t marks) { return __builtin_ctzll(marks) / 8; }
#else
constexpr bool first_byte_lowest = false;
int firstMarked(uint64_t) { return 0; }
#endif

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

bool TableRows::next(TextFieldLine& row, InputError& error) {
  for (;;) {
    row.count = 0;
    if (_input.peek() < 0) {
      if (_input.failed()) return readFault(error);
      error = InputError();
      return false;
    }
    if (!readRow(row, error)) return false;
    // A line of blanks is none of the table's rows.
    if (row.count == 1 && !row[0].quoted && row[0].text().empty()) row.count = 0;
    if (row.count > 0) return true;
  }
}

int TableRows::peekOn(TextFieldLine& row) {
  row.keep();
  return _input.peek();
}

bool TableRows::readRow(TextFieldLine& row, InputError& error) {
  row.at = _input.here();
  if (readPlainRow(row)) return true;
  row.count = 0;
  for (;;) {
    TextField& cell = row.add();
    cell.setInPlace({});
    skipBlanks(row);
    cell.at = _input.here();
    cell.quoted = peek(row) == '"';
    if (!(cell.quoted ? readQuoted(row, cell, error) : readPlain(row, cell, error))) return false;
    const int c = peek(row);
    if (c == _delimiter && c != '\0') {
      _input.take();
      continue;
    }
    if (c < 0) return !_input.failed() || readFault(error);
    if (isLineBreak(c)) {
      // Taking a CR looks at the byte after it.
      if (c == '\r' && _input.bytesAtHand() < 2) row.keep();
      _input.takeLineBreak();
      return true;
    }
    return fail(error, _input.here(), "expected the delimiter or the end of the line after the quoted cell");
  }
}

// Most rows are a line of ASCII cells, none quoted and none with blanks
// around it, that ends within the bytes at hand: its cells are split in one
// pass over its words, the bytes that end a cell or the line found in each
// word at once. False, with nothing taken, for any other row.
bool TableRows::readPlainRow(TextFieldLine& row) {
  if (!first_byte_lowest || _delimiter == '\0') return false;
  constexpr uint64_t ones = 0x0101010101010101, highs = 0x8080808080808080, lows = ~highs;
  // The bytes of a word equal to c, marked by their high bit: exactly, with no carry from one byte to the next.
  auto equal = [](uint64_t word, char c) {
    const uint64_t t = word ^ (ones * static_cast<unsigned char>(c));
    return ~(((t & lows) + lows) | t | lows);
  };
  auto aroundIsPlain = [this](const char* begin, const char* end) {
    return begin == end || (*begin != '"' && !isBlank(*begin) && !isBlank(end[-1]));
  };
  const std::string_view bytes = _input.atHand();
  const char* const first = bytes.data();
  const char* const last = first + bytes.size();
  const char* cell = first;
  for (const char* p = first; last - p >= 8; p += 8) {
    uint64_t word;
    std::memcpy(&word, p, 8);
    uint64_t stops = equal(word, _delimiter) | equal(word, '\n') | equal(word, '\r') | (word & highs);
    for (; stops; stops &= stops - 1) {
      const char* const at = p + firstMarked(stops);
      const char c = *at;
      if (static_cast<unsigned char>(c) >= 0x80 || !aroundIsPlain(cell, at)) return false;
      TextField& taken = row.add();
      taken.setInPlace(std::string_view(cell, static_cast<size_t>(at - cell)));
      taken.quoted = false;
      taken.at = {row.at.line, row.at.column + (cell - first)};
      if (c == _delimiter) {
        cell = at + 1;
        continue;
      }
      _input.takeAtHand(static_cast<size_t>(at - first));
      if (c == '\r' && _input.bytesAtHand() < 2) row.keep();
      _input.takeLineBreak();
      return true;
    }
  }
  return false;
}

bool TableRows::readQuoted(TextFieldLine& row, TextField& cell, InputError& error) {
  _input.take();
  // Most quoted cells are a run of ASCII up to the closing quote, with no
  // quote doubled.
  const std::string_view run = _input.takeRunInPlace([](char c) { return isInQuotes(c); });
  if (_input.peekAtHand() == '"' && _input.bytesAtHand() >= 2) {
    _input.take();
    if (_input.peekAtHand() != '"') {
      cell.setInPlace(run);
      skipBlanks(row);
      return true;
    }
    std::string& text = cell.own(run);
    text += '"';
    _input.take();
    row.keep();
    return readQuotedRest(row, cell, text, error);
  }
  std::string& text = cell.own(run);
  row.keep();
  return readQuotedRest(row, cell, text, error);
}

// The rest of a quoted cell, after what text holds.
bool TableRows::readQuotedRest(TextFieldLine& row, TextField& cell, std::string& text, InputError& error) {
  for (;;) {
    _input.takeRun([](char c) { return isInQuotes(c); }, text);
    if (text.size() > input_bounds::value_bytes) return fail(error, cell.at, input_bounds::valueTooLong("the cell"));
    // The run ends at a byte it does not take, or where the bytes at hand do.
    const int c = _input.peek();
    if (c == '"') {
      _input.take();
      if (_input.peek() != '"') break;
      text += '"';
      _input.take();
    } else if (isLineBreak(c)) {
      text += static_cast<char>(c);
      _input.takeLineBreak();
    } else if (c >= 0x80) {
      _input.takeCharacter(&text);
    } else if (c < 0) {
      if (_input.failed()) return readFault(error);
      return fail(error, cell.at, "the quoted cell has no closing quote");
    }
  }
  skipBlanks(row);
  return true;
}

bool TableRows::readPlain(TextFieldLine& row, TextField& cell, InputError& error) {
  // A quote within a cell that does not start with one is a character of it.
  const bool* ends = _ends_plain;
  auto plain = [ends](char c) { return !ends[static_cast<unsigned char>(c)]; };
  auto trimmed = [this](std::string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
  };
  // Most cells are one run that ends within the bytes at hand at the
  // delimiter or a line break.
  const std::string_view run = _input.takeAsciiRunInPlace(_delimiter != '\0' ? _delimiter : '\n');
  const int after = _input.peekAtHand();
  if (after >= 0 && after < 0x80 && ends[after]) {
    if (run.size() > input_bounds::value_bytes) return fail(error, cell.at, input_bounds::valueTooLong("the cell"));
    cell.setInPlace(trimmed(run));
    return true;
  }
  std::string& text = cell.own(run);
  row.keep();
  for (;;) {
    _input.takeRun(plain, text);
    if (text.size() > input_bounds::value_bytes) return fail(error, cell.at, input_bounds::valueTooLong("the cell"));
    const int c = _input.peek();
    if (c >= 0x80)
      _input.takeCharacter(&text);
    else if (c < 0 || !plain(static_cast<char>(c)))
      break;
  }
  text.resize(trimmed(text).size());
  return true;
}

bool TableRows::readFault(InputError& error) {
  return fail(error, _input.here(), "the file cannot be read further: " + _input.problem());
}
