/*
 * Runs a JSON source through the shared parser into a JsonDocument that is given the graph
 * builder.
 */
#include "JsonReader.h"

#include "JsonDocument.h"
#include "JsonParse.h"
#include "JsonText.h"
#include "strings/AsciiText.h"

namespace {

using ascii_text::isLineBlankOrBreak;

}  // namespace

bool JsonReader::startsFile(std::string_view head) {
  size_t first = 0;
  while (first < head.size() && isLineBlankOrBreak(head[first])) ++first;
  return first < head.size() && (head[first] == '{' || head[first] == '[');
}

bool JsonReader::read(ByteSource& source, InputError& error) {
  JsonText text(source);
  JsonDocument document(text, _builder);
  if (!parseJson(text, document, error)) return false;
  // A text that parses can still fail here, and the fault is then the document's.
  if (document.finish()) return true;
  error = document.fault();
  return false;
}
