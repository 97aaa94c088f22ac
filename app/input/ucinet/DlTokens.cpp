/*
 * Cuts a DL line into words in one pass from left to right; the words are views into the line and
 * last no longer than its text.
 */
#include "DlTokens.h"

#include "strings/AsciiText.h"

namespace {

bool parts(char c) { return ascii_text::isLineBlank(c) || c == ','; }
bool standsAlone(char c) { return c == '=' || c == ':'; }

}  // namespace

// A quoted word matches no keyword, so a label "data" in quotes does not end a list of labels.
bool DlToken::is(std::string_view word) const { return !quoted && ascii_text::sameIgnoringCase(text, word); }

bool dlTokens(std::string_view line, std::vector<DlToken>& tokens, std::string_view& unclosed) {
  tokens.clear();
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (parts(c)) {
      ++i;
    } else if (standsAlone(c)) {
      tokens.push_back({line.substr(i, 1), false});
      ++i;
    } else if (c == '"' || c == '\'') {
      const size_t close = line.find(c, i + 1);
      if (close == std::string_view::npos) {
        unclosed = line.substr(i, 1);
        return false;
      }
      tokens.push_back({line.substr(i + 1, close - i - 1), true});
      i = close + 1;
    } else {
      // Only a quote at the start of a word opens a text: a"b is one word of three characters.
      const size_t from = i;
      while (i < line.size() && !parts(line[i]) && !standsAlone(line[i])) ++i;
      tokens.push_back({line.substr(from, i - from), false});
    }
  }
  return true;
}
