#ifndef PLAINTOKENS_H
#define PLAINTOKENS_H

#include <string>
#include <string_view>

#include "input/drawing/InputError.h"
#include "input/text/TextInput.h"

class ByteSource;

/// The fields of Graphviz's plain output: words between blanks, as it
/// writes colours, styles and shapes; names and labels in DOT's quoting
/// where they need it, "..." (\" for a quote, a backslash before a line
/// break joining the lines, every other backslash kept for the label's
/// escapes) or <...> for an HTML label. On plain-ext an edge's end may be
/// followed by ":port".
class PlainTokens {
public:
  struct Token {
    enum class Kind { End, Field, Fault };
    Kind kind = Kind::End;
    /// In the bytes at hand or in the token's own room: valid until the next next().
    std::string_view text;
    bool quoted = false;
    bool html = false;
    /// The port after an end's name, and whether there is one.
    std::string port;
    bool has_port = false;
    InputPosition at;
  };

  explicit PlainTokens(ByteSource& source) : _input(source) {}

  /// The next field; a fault ends the fields with one of kind Fault, described by error().
  const Token& next();
  /// The field at hand comes again from the next next().
  void giveBack() { _given_back = true; }
  const InputError& error() const { return _error; }

private:
  // Bytes of a word up to a blank, or to an ASCII byte that ends marks;
  // up to the bound, with before bytes of the word ahead of them.
  void word(std::string& text, const bool* ends, size_t before = 0);
  bool quoted(std::string& text);
  bool html(std::string& text);
  bool takeCharacter(int c, std::string& text);
  void port();
  bool fail(InputPosition at, std::string message);

  TextInput _input;
  Token _token;
  // The text of a token that is not one run of the bytes at hand.
  std::string _text;
  bool _given_back = false;
  InputError _error;
};

#endif
