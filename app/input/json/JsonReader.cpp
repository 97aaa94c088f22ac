#include "JsonReader.h"

#include <rapidjson/reader.h>

#include "JsonDocument.h"
#include "JsonText.h"
#include "strings/AsciiText.h"

namespace {

// The whole text is checked, UTF-8 included. The reader recurses as the
// text nests, which the document stops beyond its bound of nesting.
constexpr unsigned parse_flags = rapidjson::kParseValidateEncodingFlag;

using ascii_text::isLineBlankOrBreak;

// What is wrong where RapidJSON stopped, in the words of the program.
std::string syntaxMessage(rapidjson::ParseErrorCode code, char byte) {
  switch (code) {
    case rapidjson::kParseErrorDocumentEmpty: return "the file holds no JSON value";
    case rapidjson::kParseErrorDocumentRootNotSingular: return "text after the end of the JSON document";
    case rapidjson::kParseErrorValueInvalid:
      return "expected a JSON value: an object, an array, a string, a number, true, false or null";
    case rapidjson::kParseErrorObjectMissName: return "expected the name of a member, in double quotes";
    case rapidjson::kParseErrorObjectMissColon: return "expected \":\" after the name of the member";
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket: return "expected \",\" or \"}\" after the member";
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket: return "expected \",\" or \"]\" after the item of the array";
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex: return "expected four hexadecimal digits after \\u";
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid:
      return "a \\u escape of half a surrogate pair, without its other half";
    case rapidjson::kParseErrorStringEscapeInvalid:
      if (static_cast<unsigned char>(byte) < 0x20)
        return "a control character in a string, which JSON writes as an escape such as \\n, \\t or \\u0001";
      return "an escape that JSON does not have: escapes are \\\", \\\\, \\/, \\b, \\f, \\n, \\r, \\t and \\u";
    case rapidjson::kParseErrorStringMissQuotationMark: return "the string has no closing double quote";
    case rapidjson::kParseErrorStringInvalidEncoding: return "a byte that is no part of UTF-8, as JSON is written";
    case rapidjson::kParseErrorNumberTooBig: return "the number is too large";
    case rapidjson::kParseErrorNumberMissFraction: return "expected a digit after the decimal point";
    case rapidjson::kParseErrorNumberMissExponent: return "expected a digit in the exponent";
    default: return "this is not JSON";
  }
}

InputError syntaxFault(const rapidjson::Reader& reader, JsonText& text) {
  const uint64_t at = reader.GetErrorOffset();
  const char byte = text.byteAt(at);
  if (byte == '\0' && at < text.endOffset()) return {text.placeOf(at), "a NUL byte, which JSON does not allow"};
  return {text.placeOf(at), syntaxMessage(reader.GetParseErrorCode(), byte)};
}

}  // namespace

bool JsonReader::startsFile(std::string_view head) {
  size_t first = 0;
  while (first < head.size() && isLineBlankOrBreak(head[first])) ++first;
  return first < head.size() && (head[first] == '{' || head[first] == '[');
}

bool JsonReader::read(ByteSource& source, InputError& error) {
  JsonText text(source);
  JsonDocument document(text, _builder);
  rapidjson::Reader reader;
  const bool parsed = bool(reader.Parse<parse_flags>(text, document));
  if (text.failed()) {
    error = {text.placeOf(text.endOffset()), "the file cannot be read further: " + text.problem()};
    return false;
  }
  if (text.overran()) {
    document.failOverrun();
    error = document.fault();
    return false;
  }
  if (!parsed) {
    error = reader.GetParseErrorCode() == rapidjson::kParseErrorTermination ? document.fault()
                                                                             : syntaxFault(reader, text);
    return false;
  }
  if (!text.atEnd()) {
    error = {text.placeOf(text.Tell()), "a NUL byte, which JSON does not allow"};
    return false;
  }
  if (document.finish()) return true;
  error = document.fault();
  return false;
}
