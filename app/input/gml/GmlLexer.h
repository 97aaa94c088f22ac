#ifndef GMLLEXER_H
#define GMLLEXER_H

#include <string>

#include "input/drawing/InputError.h"

class TextInput;

/// One token of a GML text: a key, a value, or a bracket of a list.
struct GmlToken {
  enum class Kind { Key, Integer, Real, String, ListStart, ListEnd, End };
  Kind kind = Kind::End;
  /// A key's name, a number as written, or a string's characters with its
  /// entities replaced, in UTF-8.
  std::string text;
  InputPosition at;
};

/// The words of GML's grammar, one after the other: keys (a letter, then
/// letters, digits and '_'), integers, reals (with a '.', an exponent, or
/// INF and NAN as networkx writes them), strings in double quotes with
/// &name; &#N; and &#xH; entities, '[' and ']'; blanks between them, and
/// comments from '#' to the end of the line.
class GmlLexer {
public:
  explicit GmlLexer(TextInput& input) : _input(input) {}

  /// The next token; false on a fault, described in error with its place.
  bool next(GmlToken& token, InputError& error);

private:
  bool skipBlanksAndComments(InputError& error);
  bool readKey(GmlToken& token, InputError& error);
  bool readNumber(GmlToken& token, InputError& error);
  bool readString(GmlToken& token, InputError& error);
  void readEntity(std::string& text);
  size_t takeDigits(std::string& text);
  bool endOfFile(InputError& error);
  bool fail(InputError& error, InputPosition at, const std::string& message);

  TextInput& _input;
};

#endif
