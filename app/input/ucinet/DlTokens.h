#ifndef DLTOKENS_H
#define DLTOKENS_H

#include <string_view>
#include <vector>

/// One word of a UCINET DL line: a run of characters between blanks and
/// commas, a text in double or single quotes (which may hold them), or one
/// of "=" and ":", each a word of its own.
struct DlToken {
  std::string_view text;
  bool quoted = false;

  bool is(std::string_view word) const;
};

/// The words of a line; false, with the quote that opens it in unclosed,
/// when a quoted text is not closed on its line.
bool dlTokens(std::string_view line, std::vector<DlToken>& tokens, std::string_view& unclosed);

#endif
