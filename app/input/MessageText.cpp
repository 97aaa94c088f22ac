/*
 * Makes one-line excerpts of file text for messages, cut between UTF-8 characters and not inside
 * one.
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
    // The cut comes where a 41st character starts, so a text of exactly 40 is shown whole, without
    // dots.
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
