/*
 * Tells DOT from other text by its first word, and reads it through three objects that live for
 * one call: the parser pulls tokens from the lexer and reports to a drawing set over the host's
 * builder.
 */
#include "DotReader.h"

#include "DotDrawing.h"
#include "DotLexer.h"
#include "DotParser.h"
#include "strings/AsciiText.h"
#include "input/drawing/GraphBuilder.h"

namespace {

using ascii_text::isLineBlankOrBreak;

// The word must also end there: "graph{" passes, "graphs" and "graph_1" do not, and a byte from
// 0x80 up, part of a UTF-8 character, continues the word too.
bool startsWord(std::string_view text, std::string_view word) {
  if (!ascii_text::startsIgnoringCase(text, word)) return false;
  if (text.size() == word.size()) return true;
  const auto next = static_cast<unsigned char>(text[word.size()]);
  return !((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z') || (next >= '0' && next <= '9') ||
           next == '_' || next >= 0x80);
}

}  // namespace

bool DotReader::startsFile(std::string_view head) {
  while (!head.empty()) {
    const char c = head[0];
    if (isLineBlankOrBreak(c)) {
      head.remove_prefix(1);
    } else if (head.substr(0, 2) == "//" || c == '#') {
      const size_t end = head.find('\n');
      if (end == std::string_view::npos) return false;
      head.remove_prefix(end);
    } else if (head.substr(0, 2) == "/*") {
      const size_t end = head.find("*/", 2);
      if (end == std::string_view::npos) return false;
      head.remove_prefix(end + 2);
    } else {
      return startsWord(head, "strict") || startsWord(head, "graph") || startsWord(head, "digraph");
    }
  }
  return false;
}

bool DotReader::read(ByteSource& text, InputError& error) {
  DotLexer lexer(text);
  DotDrawing drawing(_builder);
  DotParser parser(lexer, drawing);
  const bool read = parser.parse();
  // Passed on before the result is tested, so that a failed read delivers its warnings too.
  for (const std::string& warning : lexer.warnings()) _builder.warn(warning);
  if (!read) {
    error = parser.error();
    return false;
  }
  return true;
}
