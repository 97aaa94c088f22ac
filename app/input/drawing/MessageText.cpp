/*
 * Makes pieces of text fit for one-line messages; quoted() and valueFault() both go through
 * shown(), so escaping and shortening happen in one place.
 */
#include "MessageText.h"

namespace {

// How many characters of a text a message quotes.
constexpr size_t quoted_length = 40;

bool startsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string shown(std::string_view text) {
  std::string shown;
  size_t characters = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Continuation bytes of UTF-8 are not counted, so the cut falls before a whole character: 40
    // characters pass unshortened, the 41st is replaced by the dots.
    if (startsCharacter(c) && characters++ == quoted_length) return shown + "...";
    if (c == '\n')
      shown += "\\n";
    else if (c == '\t')
      shown += "\\t";
    else if (c == '\r')
      shown += "\\r";
    else
      shown += c;
  }
  return shown;
}

std::string quoted(std::string_view text) { return "\"" + shown(text) + "\""; }

std::string alternatives(const std::vector<std::string>& words) {
  std::string listed;
  // The last word is tested after the first, so a single word stands without "or".
  for (size_t i = 0; i < words.size(); ++i)
    listed += std::string(i == 0 ? "" : i + 1 == words.size() ? " or " : ", ") + words[i];
  return listed;
}

std::string valueFault(std::string_view value, std::string_view property, const std::string& message) {
  return "the value " + quoted(value) + " of \"" + shown(property) + "\": " + message;
}

std::string placeText(InputPosition at) { return std::to_string(at.line) + ":" + std::to_string(at.column); }
