/*
 * Cuts the bytes of a DOT file into tokens, over a buffer that slides along the file. next()
 * passes blanks and comments, then scan() picks a scanner by the first byte; the scanners move
 * _pos and leave an ID's text as a view of the buffer or in the token's own string. byteAt() and
 * more() may move the buffer, so a raw pointer into it is stale after either call, while _pos and
 * _start are shifted along. Columns are counted on demand from _base and _column, which needs
 * passLineBreak() at the line breaks. After the first fault the tokens stay of kind Fault.
 */
#include "DotLexer.h"

#include <cstring>

#include "input/bytes/ByteSource.h"
#include "input/drawing/InputBounds.h"
#include "input/drawing/MessageText.h"
#include "strings/Utf8Text.h"

namespace {

// The size of each read, and the least room kept free for the next one.
constexpr size_t piece_size = size_t(1) << 17;

// Bytes from 0x80 on count as letters, so a name in UTF-8 or Latin-1 stays in one piece without
// being decoded here.
bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80; }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isNameByte(unsigned char c) { return isLetter(c) || isDigit(c); }

struct Keyword {
  std::string_view word;
  DotKeyword keyword;
};

constexpr Keyword keywords[] = {
    {"strict", DotKeyword::Strict}, {"graph", DotKeyword::Graph}, {"digraph", DotKeyword::Digraph},
    {"subgraph", DotKeyword::Subgraph}, {"node", DotKeyword::Node}, {"edge", DotKeyword::Edge},
};

DotKeyword keywordOf(std::string_view name) {
  // The shortest keywords, node and edge, have 4 letters and the longest, subgraph, has 8, so
  // other names skip the search.
  if (name.size() < 4 || name.size() > 8) return DotKeyword::None;
  // Every keyword is letters alone, so that setting the bit 0x20 of a byte
  // folds its case for the comparison; a byte that is no letter matches none.
  for (const Keyword& entry : keywords) {
    if (entry.word.size() != name.size() || (name[0] | 0x20) != entry.word[0]) continue;
    size_t i = 1;
    while (i < name.size() && (name[i] | 0x20) == entry.word[i]) ++i;
    if (i == name.size()) return entry.keyword;
  }
  return DotKeyword::None;
}

}  // namespace

DotLexer::DotLexer(ByteSource& source) : _source(source) { _buffer.resize(2 * piece_size); }

// More bytes after _size; the bytes of the token being scanned and of the
// one before it stay, everything before them is dropped.
bool DotLexer::more() {
  if (_end) return false;
  // The lowest offset still needed: the start of the token being scanned, or the text of the token
  // before it where that is still a view of the buffer.
  size_t keep = _start;
  DotToken& before = _tokens[_current ^ 1];
  const bool keeps_before = before.kind == DotToken::Kind::Id && !before.owned;
  if (keeps_before && before.begin < keep) keep = before.begin;
  if (keep > 0) {
    // The column has to be brought up to `keep` while the bytes before it are still there to be
    // counted. With _base 10, _column 3 and keep 15, five ASCII bytes give column 8, and _base
    // becomes 0 after the shift.
    if (_base < keep) {
      _column += int64_t(characters(_base, keep));
      _base = keep;
    }
    std::memmove(_buffer.data(), _buffer.data() + keep, _size - keep);
    _size -= keep;
    _pos -= keep;
    _start -= keep;
    _base -= keep;
    _dropped += keep;
    if (keeps_before) before.begin -= keep;
  }
  // A token longer than the buffer's free room makes it double; otherwise the shift above has
  // freed enough and the size stays.
  if (_buffer.size() - _size < piece_size) _buffer.resize(_buffer.size() * 2);
  // The shift and the resize both move the bytes under the earlier token's view, so it is rebuilt
  // from its offset. An owned text lies outside the buffer and is not touched.
  if (keeps_before) before.view = std::string_view(_buffer.data() + before.begin, before.view.size());
  if (_source_failed) return false;
  const ptrdiff_t got = _source.read(_buffer.data() + _size, _buffer.size() - _size);
  if (got > 0) {
    _size += size_t(got);
    return true;
  }
  // Both an end (0) and a failure (negative) set _end, so the source is not read again;
  // _source_failed tells the callers which of the two it was.
  _end = true;
  _source_failed = got < 0;
  return false;
}

// Looks `offset` bytes beyond _pos without moving it. It loops because one read may bring fewer
// bytes than are asked for; false means that the file ended or could not be read.
bool DotLexer::byteAt(size_t offset, unsigned char& byte) {
  while (_pos + offset >= _size)
    if (!more()) return false;
  byte = static_cast<unsigned char>(_buffer[_pos + offset]);
  return true;
}

// The characters of the bytes [from, to) of one line: a byte that is no
// UTF-8 is one character, read as Latin-1.
size_t DotLexer::characters(size_t from, size_t to) const {
  if (_latin1) return to - from;
  const auto* bytes = reinterpret_cast<const unsigned char*>(_buffer.data());
  size_t count = 0;
  for (size_t i = from; i < to;) {
    if (bytes[i] < 0x80) {
      ++i;
    } else {
      const size_t length = utf8_text::sequenceLength(bytes + i, to - i);
      i += length ? length : 1;
    }
    ++count;
  }
  return count;
}

// Moves the known column forward to `offset`, so the bytes of a line are not counted again from
// its start for the next token. The offset has to lie on the current line, at or after _base.
InputPosition DotLexer::placeAt(size_t offset) {
  _column += int64_t(characters(_base, offset));
  _base = offset;
  return {_line, _column};
}

// `offset` is that of the '\n' itself; column 1 of the new line belongs to the byte after it.
void DotLexer::passLineBreak(size_t offset) {
  ++_line;
  _base = offset + 1;
  _column = 1;
}

// The first message stays: a later fault marks its token but does not replace the error.
void DotLexer::fail(DotToken& token, InputPosition at, const std::string& message) {
  token.kind = DotToken::Kind::Fault;
  if (_error.message.empty()) _error = {at, message};
}

// Measured from _start, so an opening quote or < counts too. Names, quoted strings and HTML
// strings check it before reading on, which keeps an unclosed string from drawing the whole file
// into the buffer.
bool DotLexer::withinBound(DotToken& token) {
  if (_pos - _start <= input_bounds::value_bytes) return true;
  fail(token, token.at, input_bounds::valueTooLong("the ID that starts here"));
  return false;
}

const DotToken& DotLexer::next() {
  const bool failed = current().kind == DotToken::Kind::Fault;
  // The two slots take turns, so the token returned last stays readable as previous() until the
  // following call overwrites it.
  _current ^= 1;
  DotToken& token = _tokens[_current];
  token.kind = DotToken::Kind::End;
  token.keyword = DotKeyword::None;
  token.directed = false;
  token.owned = false;
  token.view = {};
  token.pieces.clear();
  // A caller that goes on after a fault gets further faults, not tokens scanned from the middle of
  // the broken one.
  if (failed) {
    token.kind = DotToken::Kind::Fault;
    return token;
  }
  _start = _pos;
  if (!skipBlanks()) {
    token.kind = DotToken::Kind::Fault;
    return token;
  }
  _start = _pos;
  token.at = placeAt(_pos);
  token.begin = _pos;
  scan(token);
  return token;
}

bool DotLexer::skipBlanks() {
  unsigned char c;
  while (true) {
    // _start follows _pos so that more() can drop what was passed over; a long comment therefore
    // does not make the buffer grow.
    _start = _pos;
    if (!byteAt(0, c)) break;
    if (c == ' ' || c == '\t' || c == '\r') {
      ++_pos;
    } else if (c == '\n') {
      passLineBreak(_pos);
      ++_pos;
    } else if (c == '/') {
      unsigned char d = 0;
      // A / that opens no comment is left in place for scan(), which refuses it.
      if (!byteAt(1, d) || (d != '/' && d != '*')) return true;
      if (d == '/' ? !skipLine() : !skipBlockComment()) return false;
    } else if (c == '#') {
      // A line of the C preprocessor, or what follows # on any line, as Graphviz passes it over.
      if (!skipLine()) return false;
    } else {
      return true;
    }
  }
  // The loop also ends when a read fails, which must not pass for the end of the file. skipLine()
  // relies on this check, as it returns true in either case.
  if (_source_failed) {
    DotToken& token = _tokens[_current];
    fail(token, placeAt(_pos), "the file cannot be read further: " + _source.problem());
    return false;
  }
  return true;
}

// Up to the line break, which stays.
bool DotLexer::skipLine() {
  unsigned char c;
  while (byteAt(0, c) && c != '\n') {
    const char* data = _buffer.data();
    // Without a '\n' in the buffered bytes _pos goes to _size, and byteAt() reads the next piece.
    // The break is left for skipBlanks(), which counts the line.
    const void* found = std::memchr(data + _pos, '\n', _size - _pos);
    _pos = found ? size_t(static_cast<const char*>(found) - data) : _size;
    _start = _pos;
  }
  return true;
}

bool DotLexer::skipBlockComment() {
  const InputPosition at = placeAt(_pos);
  _pos += 2;
  _start = _pos;
  unsigned char c, d;
  while (byteAt(0, c)) {
    if (c == '\n') {
      passLineBreak(_pos);
    } else if (c == '*' && byteAt(1, d) && d == '/') {
      _pos += 2;
      _start = _pos;
      return true;
    }
    ++_pos;
    _start = _pos;
  }
  DotToken& token = _tokens[_current];
  if (_source_failed)
    fail(token, placeAt(_pos), "the file cannot be read further: " + _source.problem());
  else
    fail(token, at, "the comment that starts here is not closed with */");
  return false;
}

void DotLexer::scan(DotToken& token) {
  unsigned char c;
  // At the end of the file the token keeps the kind End that next() gave it.
  if (!byteAt(0, c)) return;
  using Kind = DotToken::Kind;
  auto single = [&](Kind kind) {
    token.kind = kind;
    ++_pos;
  };
  switch (c) {
    case '{': return single(Kind::LeftBrace);
    case '}': return single(Kind::RightBrace);
    case '[': return single(Kind::LeftBracket);
    case ']': return single(Kind::RightBracket);
    case ';': return single(Kind::Semicolon);
    case ',': return single(Kind::Comma);
    case '=': return single(Kind::Equals);
    case ':': return single(Kind::Colon);
    case '+': return single(Kind::Plus);
    case '"': return scanQuoted(token);
    case '<': return scanHtml(token);
    default: break;
  }
  unsigned char d = 0;
  const bool has_next = byteAt(1, d);
  if (c == '-' && has_next && (d == '>' || d == '-')) {
    token.kind = Kind::EdgeOp;
    token.directed = d == '>';
    _pos += 2;
    return;
  }
  if (isLetter(c)) return scanName(token);
  unsigned char e = 0;
  // A point or a minus begins a numeral only with a digit behind it: .5, -5 and -.5 are numerals,
  // while a lone - or -. goes on to the fault below.
  if (isDigit(c) || (c == '.' && has_next && isDigit(d)) ||
      (c == '-' && has_next && (isDigit(d) || (d == '.' && byteAt(2, e) && isDigit(e)))))
    return scanNumeral(token);
  std::string shown_byte = c >= 0x20 && c < 0x7F ? std::string(1, char(c)) : "";
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", c);
  fail(token, token.at,
       "the character " + (shown_byte.empty() ? std::string(code) : quoted(shown_byte)) +
           " cannot stand here: DOT has names, numerals, quoted strings, HTML strings <...>, the edge operators "
           "-> and --, and { } [ ] ; , = : +");
}

void DotLexer::scanName(DotToken& token) {
  while (true) {
    const char* data = _buffer.data();
    size_t i = _pos;
    while (i < _size && isNameByte(static_cast<unsigned char>(data[i]))) ++i;
    _pos = i;
    // A name goes on only when it reaches the end of the buffered bytes and more() brings others.
    // `data` is fetched anew in each round because more() may have moved the buffer.
    if (i < _size || !withinBound(token) || !more()) break;
  }
  if (token.kind == DotToken::Kind::Fault) return;
  token.kind = DotToken::Kind::Id;
  token.form = DotToken::Form::Name;
  finishText(token, _start, _pos);
  token.keyword = keywordOf(token.view);
}

void DotLexer::scanNumeral(DotToken& token) {
  unsigned char c = 0;
  // Counted from _pos, so it stays right when byteAt() shifts the buffer. One point is taken:
  // 1.2.3 gives 1.2 here and .3 as the next token.
  size_t i = 0;
  if (byteAt(0, c) && c == '-') ++i;
  auto digits = [&] {
    while (byteAt(i, c) && isDigit(c)) ++i;
  };
  digits();
  if (byteAt(i, c) && c == '.') {
    ++i;
    digits();
  }
  _pos += i;
  token.kind = DotToken::Kind::Id;
  token.form = DotToken::Form::Numeral;
  finishText(token, _start, _pos);
  // Graphviz reads a numeral that runs on into a name as two IDs.
  if (byteAt(0, c) && (isLetter(c) || c == '.') && _split_number.empty()) {
    // An empty _split_number means that none was seen yet, so only the first is kept for
    // warnings(); for 12ab it is 12.
    _first_split_number = token.at;
    _split_number = std::string(token.view);
  }
}

void DotLexer::scanQuoted(DotToken& token) {
  ++_pos;
  // Stays true while the text can be a view of the buffer: ASCII with no backslash. Line breaks do
  // not end that.
  bool plain = true;
  unsigned char c = 0, d = 0, e = 0;
  while (true) {
    const char* data = _buffer.data();
    size_t i = _pos;
    while (i < _size) {
      const auto b = static_cast<unsigned char>(data[i]);
      if (b == '"' || b == '\\' || b == '\n' || b >= 0x80) break;
      ++i;
    }
    _pos = i;
    if (!withinBound(token)) return;
    if (!byteAt(0, c)) {
      if (_source_failed) return fail(token, placeAt(_pos), "the file cannot be read further: " + _source.problem());
      return fail(token, token.at, "the quoted string that starts here is not closed with \"");
    }
    if (c == '"') break;
    // After a read, c may be an ordinary byte at which the inner loop never stopped; the scan then
    // simply goes on from it.
    if (c != '\\' && c != '\n' && c < 0x80) continue;
    if (c == '\n') {
      passLineBreak(_pos);
      ++_pos;
      continue;
    }
    plain = false;
    if (c >= 0x80) {
      ++_pos;
      continue;
    }
    // A backslash: \" and \\ are pairs; one before a line break joins the lines.
    // One that ends the file is taken, and the string is found unclosed.
    if (!byteAt(1, d)) {
      ++_pos;
      continue;
    }
    // Passing the pair in one step decides where the string ends: in "a\\" the last quote closes
    // it, in "a\"" the middle one does not.
    if (d == '"' || d == '\\') {
      _pos += 2;
    } else if (d == '\n') {
      passLineBreak(_pos + 1);
      _pos += 2;
    } else if (d == '\r' && byteAt(2, e) && e == '\n') {
      passLineBreak(_pos + 2);
      _pos += 3;
    } else {
      ++_pos;
    }
  }
  token.kind = DotToken::Kind::Id;
  token.form = DotToken::Form::Quoted;
  if (plain) {
    token.view = std::string_view(_buffer.data() + _start + 1, _pos - _start - 1);
    // Set together with the view, because more() rebuilds the view from it once this token is the
    // previous one.
    token.begin = _start + 1;
    token.pieces.push_back({0, {token.at.line, token.at.column + 1}});
  } else {
    buildQuoted(token, _start + 1, _pos);
  }
  ++_pos;
}

void DotLexer::scanHtml(DotToken& token) {
  ++_pos;
  int64_t depth = 1;
  unsigned char c = 0;
  while (true) {
    const char* data = _buffer.data();
    size_t i = _pos;
    while (i < _size) {
      const char b = data[i];
      if (b == '<') {
        ++depth;
      } else if (b == '>') {
        // Leaves i on the closing >, which is not part of the text. For <<b>x</b>> the depth runs
        // 1, 2, 1, 2, 1, 0.
        if (--depth == 0) break;
      } else if (b == '\n') {
        passLineBreak(i);
      }
      ++i;
    }
    _pos = i;
    if (depth == 0) break;
    if (!withinBound(token)) return;
    if (!byteAt(0, c)) {
      if (_source_failed) return fail(token, placeAt(_pos), "the file cannot be read further: " + _source.problem());
      return fail(token, token.at, "the HTML string that starts here is not closed: its < and > do not pair");
    }
  }
  token.kind = DotToken::Kind::Id;
  token.form = DotToken::Form::Html;
  finishText(token, _start + 1, _pos);
  // finishText() gives the piece the token's own place, but the text starts one column later,
  // after the <.
  token.pieces[0].at.column = token.at.column + 1;
  ++_pos;
}

// The text of a name, a numeral or an HTML string: its bytes, or their
// UTF-8 where some are beyond ASCII.
void DotLexer::finishText(DotToken& token, size_t from, size_t to) {
  token.pieces.push_back({0, token.at});
  const char* data = _buffer.data();
  size_t i = from;
  while (i < to && static_cast<unsigned char>(data[i]) < 0x80) ++i;
  if (i == to) {
    token.view = std::string_view(data + from, to - from);
    token.begin = from;
    return;
  }
  token.owned = true;
  token.own.clear();
  appendText(token, data + from, to - from);
  token.view = token.own;
}

void DotLexer::buildQuoted(DotToken& token, size_t from, size_t to) {
  token.owned = true;
  token.own.clear();
  const char* data = _buffer.data();
  InputPosition at{token.at.line, token.at.column + 1};
  token.pieces.push_back({0, at});
  size_t run = from;
  // Copies the unchanged bytes since `run` and moves `at` over them, so that `at` is the place in
  // the file of the byte at `until`.
  auto flush = [&](size_t until) {
    appendText(token, data + run, until - run);
    at.column += int64_t(characters(run, until));
  };
  for (size_t i = from; i < to;) {
    const char c = data[i];
    if (c == '\n') {
      flush(i + 1);
      ++at.line;
      at.column = 1;
      run = ++i;
      continue;
    }
    if (c != '\\' || i + 1 >= to) {
      ++i;
      continue;
    }
    const char d = data[i + 1];
    if (d == '"') {
      // The backslash is dropped and a new piece starts at the quote. With the string opening at
      // column 5, a\"b gives the piece offset 1 at column 8.
      flush(i);
      ++at.column;
      token.pieces.push_back({token.own.size(), at});
      run = i + 1;
      i += 2;
    } else if (d == '\\') {
      // Both backslashes stay in the text; stepping over the two keeps the second from being read
      // as the start of an escape.
      i += 2;
    } else if (d == '\n' || (d == '\r' && i + 2 < to && data[i + 2] == '\n')) {
      flush(i);
      ++at.line;
      at.column = 1;
      i += d == '\n' ? 2 : 3;
      run = i;
      token.pieces.push_back({token.own.size(), at});
    } else {
      ++i;
    }
  }
  flush(to);
  token.view = token.own;
}

// Bytes of the file as UTF-8: Latin-1 when the graph says so, otherwise
// UTF-8 whose stray bytes are read as Latin-1, as Graphviz reads them.
void DotLexer::appendText(DotToken& token, const char* bytes, size_t size) {
  std::string& out = token.own;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size;) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      out += char(c);
      ++i;
      continue;
    }
    if (_latin1) {
      // Latin-1 byte values are Unicode code points: 0xE9 becomes U+00E9, two bytes in UTF-8.
      utf8_text::append(out, c);
      ++i;
      continue;
    }
    const size_t length = utf8_text::sequenceLength(p + i, size - i);
    if (length) {
      out.append(bytes + i, length);
      i += length;
      continue;
    }
    if (!_saw_not_utf8) {
      _saw_not_utf8 = true;
      _first_not_utf8 = token.at;
    }
    utf8_text::append(out, c);
    ++i;
  }
}

std::vector<std::string> DotLexer::warnings() const {
  std::vector<std::string> found;
  if (_saw_not_utf8)
    found.push_back("bytes that are no UTF-8 are read as Latin-1, as Graphviz reads them, the first in the ID at " +
                    placeText(_first_not_utf8) + "; charset=latin1 on the graph says so for the whole file");
  if (!_split_number.empty())
    found.push_back("a numeral that runs on into a name is read as two IDs, as Graphviz reads it, the first " +
                    quoted(_split_number) + " at " + placeText(_first_split_number));
  return found;
}
