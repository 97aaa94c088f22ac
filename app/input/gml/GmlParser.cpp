/*
 * Turns the lexer's tokens into calls on a GmlHandler by taking a key, then its value, until the
 * text ends. parse() fetches each key into _key and readValue() fetches what follows into _value,
 * so the key is still there when the handler gets the pair. _depth counts the open lists, and
 * _open remembers their keys and places for the message about a list left open. A handler's false
 * stops the parse at once, with the error as the handler left it.
 */
#include "GmlParser.h"

#include "strings/AsciiText.h"
#include "input/drawing/InputBounds.h"
#include "input/drawing/MessageText.h"

namespace {

// Kept of an open list's key for a message: as much as a message shows.
constexpr size_t kept_key_length = 64;

std::string described(const GmlToken& token) {
  switch (token.kind) {
    case GmlToken::Kind::Integer: return "the integer " + token.text;
    case GmlToken::Kind::Real: return "the real " + token.text;
    case GmlToken::Kind::String: return "the string " + quoted(token.text);
    case GmlToken::Kind::ListStart: return "\"[\"";
    case GmlToken::Kind::ListEnd: return "\"]\"";
    case GmlToken::Kind::Key: return "the key \"" + shown(token.text) + "\"";
    case GmlToken::Kind::End: return "the end of the file";
  }
  return "";
}

bool isNonFiniteWord(const std::string& word) {
  return ascii_text::sameIgnoringCase(word, "nan") || ascii_text::sameIgnoringCase(word, "inf");
}

}  // namespace

bool GmlParser::parse(GmlHandler& handler, InputError& error) {
  for (;;) {
    if (!_lexer.next(_key, error)) return false;
    switch (_key.kind) {
      case GmlToken::Kind::End:
        if (_depth == 0) return true;
        return fail(error, _key.at,
                    "the file ends inside the list of \"" + shown(_open[_depth - 1].key) + "\" that starts at " +
                        placeText(_open[_depth - 1].at));
      case GmlToken::Kind::ListEnd:
        if (_depth == 0) return fail(error, _key.at, "a \"]\" that closes no list");
        --_depth;
        if (!handler.endList(_key)) return false;
        break;
      case GmlToken::Kind::Key:
        if (!readValue(handler, error)) return false;
        break;
      default:
        return fail(error, _key.at, "expected a key, not " + described(_key));
    }
  }
}

bool GmlParser::readValue(GmlHandler& handler, InputError& error) {
  if (!_lexer.next(_value, error)) return false;
  switch (_value.kind) {
    case GmlToken::Kind::ListStart:
      // Checked before the list opens: with a limit of 3, depths 0 to 2 pass and a fourth open
      // list fails.
      if (_depth >= static_cast<size_t>(input_bounds::nesting_depth))
        return fail(error, _value.at,
                    "lists nest deeper than " + std::to_string(input_bounds::nesting_depth) + " levels");
      // _open grows only at a new greatest depth. Closing a list lowers _depth alone, so entries
      // from _depth up are stale and are overwritten here.
      if (_open.size() == _depth) _open.emplace_back();
      _open[_depth].key.assign(_key.text, 0, kept_key_length);
      _open[_depth].at = _key.at;
      ++_depth;
      return handler.startList(_key);
    case GmlToken::Kind::Integer:
    case GmlToken::Kind::Real:
    case GmlToken::Kind::String:
      return handler.value(_key, _value);
    case GmlToken::Kind::Key:
      // NAN and INF, as networkx writes them.
      if (isNonFiniteWord(_value.text)) {
        // Retyped so that handlers see a number: x NAN arrives as a Real with the text "NAN".
        _value.kind = GmlToken::Kind::Real;
        return handler.value(_key, _value);
      }
      break;
    default:
      break;
  }
  // Another key, a "]" or the end of the file in the value's place ends up here.
  return fail(error, _value.at,
              "the key \"" + shown(_key.text) + "\" has no value: expected a number, a string or \"[\", not " +
                  described(_value));
}

bool GmlParser::fail(InputError& error, InputPosition at, const std::string& message) {
  error = {at, message};
  return false;
}
