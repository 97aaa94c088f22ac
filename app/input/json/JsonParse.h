#ifndef JSONPARSE_H
#define JSONPARSE_H

#include <rapidjson/reader.h>

#include "input/drawing/InputError.h"
#include "JsonText.h"

/// The whole text is checked, UTF-8 included. The reader recurses as the
/// text nests, which each handler stops beyond its bound of nesting.
constexpr unsigned json_parse_flags = rapidjson::kParseValidateEncodingFlag;

/// What is wrong where RapidJSON stopped, in the words of the program, with its place.
InputError jsonSyntaxFault(const rapidjson::Reader& reader, JsonText& text);

/// Reads a JSON text through RapidJSON's SAX reader into a handler, as
/// every JSON reader does: false with the fault of the text, of its
/// source, or the handler's own (fault(), and failOverrun() where the text
/// ran on too long without an end).
template <typename Handler>
bool parseJson(JsonText& text, Handler& handler, InputError& error) {
  rapidjson::Reader reader;
  const bool parsed = bool(reader.Parse<json_parse_flags>(text, handler));
  if (text.failed()) {
    error = {text.placeOf(text.endOffset()), "the file cannot be read further: " + text.problem()};
    return false;
  }
  if (text.overran()) {
    handler.failOverrun();
    error = handler.fault();
    return false;
  }
  if (!parsed) {
    error = reader.GetParseErrorCode() == rapidjson::kParseErrorTermination ? handler.fault()
                                                                             : jsonSyntaxFault(reader, text);
    return false;
  }
  if (!text.atEnd()) {
    error = {text.placeOf(text.Tell()), "a NUL byte, which JSON does not allow"};
    return false;
  }
  return true;
}

#endif
