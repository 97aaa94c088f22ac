#ifndef DOTLEXER_H
#define DOTLEXER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DotText.h"
#include "input/drawing/InputError.h"

class ByteSource;

/// The keywords of DOT, which the language takes in any letter case.
enum class DotKeyword : uint8_t { None, Strict, Graph, Digraph, Subgraph, Node, Edge };

/// One token of a DOT file.
struct DotToken {
  enum class Kind : uint8_t {
    End,
    Id,
    LeftBrace,
    RightBrace,
    LeftBracket,
    RightBracket,
    Semicolon,
    Comma,
    Equals,
    Colon,
    Plus,
    EdgeOp,
    Fault,
  };
  /// The four forms of an ID.
  enum class Form : uint8_t { Name, Numeral, Quoted, Html };

  Kind kind = Kind::End;
  Form form = Form::Name;
  /// An unquoted name that is one of the keywords.
  DotKeyword keyword = DotKeyword::None;
  /// An edge operator: "->" rather than "--".
  bool directed = false;
  /// Where the token starts.
  InputPosition at;

  /// An ID's text, with the places of its pieces.
  DotText text() const { return {view, form == Form::Html, pieces.data(), pieces.size()}; }

  // The text: bytes of the lexer's buffer from `begin`, or `own` when the
  // bytes had to be changed (escapes, line continuations, encodings).
  std::string_view view;
  size_t begin = 0;
  bool owned = false;
  std::string own;
  std::vector<DotPiece> pieces;
};

/// The tokens of a DOT file, as the language's published grammar defines
/// them: names, numerals, quoted strings (with \" and line continuations),
/// HTML strings <...>, the edge operators and punctuation; blanks, // and
/// /* */ comments and # to the end of its line (a line of the C
/// preprocessor, which Graphviz passes over wherever it starts) are passed
/// over. The file is
/// read in pieces; the texts come out in UTF-8, from UTF-8 (a byte that is
/// no UTF-8 read as Latin-1, as Graphviz does) or from Latin-1 once the
/// graph says charset=latin1.
class DotLexer {
public:
  explicit DotLexer(ByteSource& source);

  /// The next token; the one before it stays as it was. A fault ends the
  /// tokens with one of kind Fault, described by error().
  const DotToken& next();
  const DotToken& current() const { return _tokens[_current]; }
  const DotToken& previous() const { return _tokens[_current ^ 1]; }
  const InputError& error() const { return _error; }

  /// Whether the texts of the tokens that follow are Latin-1.
  void readLatin1(bool latin1) { _latin1 = latin1; }
  bool readsLatin1() const { return _latin1; }
  /// How many bytes of the file were read so far.
  uint64_t bytesRead() const { return _dropped + _size; }
  /// What the reading passed over or guessed, for the user to know.
  std::vector<std::string> warnings() const;

private:
  bool more();
  bool byteAt(size_t offset, unsigned char& byte);
  InputPosition placeAt(size_t offset);
  void passLineBreak(size_t offset);
  size_t characters(size_t from, size_t to) const;

  bool skipBlanks();
  bool skipLine();
  bool skipBlockComment();
  void scan(DotToken& token);
  void scanName(DotToken& token);
  void scanNumeral(DotToken& token);
  void scanQuoted(DotToken& token);
  void scanHtml(DotToken& token);
  void finishText(DotToken& token, size_t from, size_t to);
  void buildQuoted(DotToken& token, size_t from, size_t to);
  void appendText(DotToken& token, const char* bytes, size_t size);
  void fail(DotToken& token, InputPosition at, const std::string& message);
  bool withinBound(DotToken& token);

  ByteSource& _source;
  std::vector<char> _buffer;
  size_t _size = 0;
  size_t _pos = 0;
  size_t _start = 0;
  uint64_t _dropped = 0;
  bool _end = false;
  bool _source_failed = false;
  bool _latin1 = false;

  // The line of _pos, and a column known at an offset of that line.
  int64_t _line = 1;
  size_t _base = 0;
  int64_t _column = 1;

  DotToken _tokens[2];
  int _current = 0;
  InputError _error;

  InputPosition _first_not_utf8;
  bool _saw_not_utf8 = false;
  InputPosition _first_split_number;
  std::string _split_number;
};

#endif
