/*
 * Recognises Graphviz's JSON from its opening bytes and turns a whole source into a drawing. The
 * parse fills a graph through the document as its handler, finish() then settles the members by
 * number, and the write order tells the result to a drawing on the builder. Each step needs the
 * one before it complete, so the first to fail ends the read.
 */
#include "GraphvizJsonReader.h"

#include "GraphvizJsonDocument.h"
#include "GraphvizWriteOrder.h"
#include "input/bytes/ByteSource.h"
#include "input/dot/DotDrawing.h"
#include "input/json/JsonParse.h"
#include "input/json/JsonText.h"
#include "strings/AsciiText.h"

namespace {

using ascii_text::isLineBlankOrBreak;

void passBlanks(std::string_view& text) {
  while (!text.empty() && isLineBlankOrBreak(text.front())) text.remove_prefix(1);
}

bool take(std::string_view& text, std::string_view what) {
  passBlanks(text);
  if (text.substr(0, what.size()) != what) return false;
  text.remove_prefix(what.size());
  return true;
}

// A JSON string, escapes and all.
bool takeString(std::string_view& text) {
  passBlanks(text);
  if (text.empty() || text.front() != '"') return false;
  // Starts past the opening quote; a backslash skips the character after it, so "a\"b" ends at its
  // last quote. A string cut off before its closing quote gives false.
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      text.remove_prefix(i + 1);
      return true;
    }
  }
  return false;
}

}  // namespace

bool GraphvizJsonReader::startsFile(std::string_view head) {
  // The view is this function's own copy, so the caller's text stays as it was.
  if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
  return take(head, "{") && take(head, "\"name\"") && take(head, ":") && takeString(head) && take(head, ",") &&
         take(head, "\"directed\"");
}

bool GraphvizJsonReader::read(ByteSource& source, InputError& error) {
  JsonText text(source);
  GraphvizGraph graph;
  // Every attribute is a member with its name and quotes, every object some
  // of them: more bytes than plain's fields and lines.
  constexpr uint64_t bytes_per_element = 256;
  graph.reserveFor(source.sizeHint(), {2, 32, 16, bytes_per_element});
  GraphvizJsonDocument document(text, graph);
  document.reserveFor(source.sizeHint(), bytes_per_element);
  if (!parseJson(text, document, error)) return false;
  if (!document.finish()) {
    error = document.fault();
    return false;
  }
  DotDrawing drawing(_builder);
  if (GraphvizWriteOrder(graph, drawing).tell()) return true;
  error = static_cast<const DotGraphHandler&>(drawing).fault();
  return false;
}
