#include "XmlEventReader.h"

#include <expat.h>

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <limits>
#include <new>
#include <string_view>

#include "input/bytes/ByteSource.h"
#include "input/drawing/InputBounds.h"
#include "input/drawing/MessageText.h"
#include "Windows1252.h"
#include "XmlEvents.h"

namespace {

// The piece read and parsed at a time.
constexpr size_t piece_size = size_t(1) << 17;
// expat parses a token again from its start whenever a piece ends inside
// it, so a huge token fed in fixed pieces costs time by the square of its
// length. While a piece gives no event, the next is twice as large.
constexpr size_t largest_piece = size_t(1) << 30;

struct ErrorText {
  XML_Error code;
  const char* text;
};

// What a fault of the XML means to the one who wrote the file; other
// faults keep expat's own words.
constexpr ErrorText error_texts[] = {
    {XML_ERROR_SYNTAX, "this is not well-formed XML (syntax error)"},
    {XML_ERROR_INVALID_TOKEN, "this is not well-formed XML (a character or markup that does not belong here)"},
    {XML_ERROR_UNCLOSED_TOKEN, "the file ends inside a tag"},
    {XML_ERROR_PARTIAL_CHAR, "the file ends inside a character"},
    {XML_ERROR_TAG_MISMATCH, "this end tag does not match the element it closes"},
    {XML_ERROR_DUPLICATE_ATTRIBUTE, "an attribute appears twice in one tag"},
    {XML_ERROR_JUNK_AFTER_DOC_ELEMENT, "text or markup after the end of the root element"},
    {XML_ERROR_UNDEFINED_ENTITY, "an entity that is not declared"},
    {XML_ERROR_UNCLOSED_CDATA_SECTION, "the file ends inside a CDATA section"},
    {XML_ERROR_UNBOUND_PREFIX, "a namespace prefix that no xmlns attribute declares"},
    {XML_ERROR_MISPLACED_XML_PI, "the XML declaration is not at the start of the file"},
    {XML_ERROR_INCORRECT_ENCODING, "the bytes of the file do not match the encoding its XML declaration names"},
    {XML_ERROR_BAD_CHAR_REF, "a character reference to a character that XML does not allow"},
    {XML_ERROR_RECURSIVE_ENTITY_REF, "an entity refers to itself"},
    {XML_ERROR_NO_MEMORY, "out of memory"},
};

const char* errorText(XML_Error code) {
  for (const ErrorText& entry : error_texts)
    if (entry.code == code) return entry.text;
  return XML_ErrorString(code);
}

// A value's bytes in UTF-8 exceed its bytes in the file by three times at
// most (a byte of windows-1252 that is U+20AC), so a shorter tag holds no
// value beyond the bound.
constexpr size_t utf8_growth = 3;

std::string markupTooLong(const std::string& what) {
  return what + " is longer than " + input_bounds::inWords(input_bounds::markup_bytes) + ", the longest markup read";
}

std::string hexByte(unsigned char byte) {
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", byte);
  return text;
}

}  // namespace

// expat's callbacks, each handing one event on to the handler.
struct XmlEventReader::Callbacks {
  static XmlEventReader& reader(void* data) { return *static_cast<XmlEventReader*>(data); }

  static void start(void* data, const XML_Char* name, const XML_Char** attributes) {
    XmlEventReader& self = reader(data);
    if (self._failed) return;
    ++self._events;
    ++self._depth;
    self._text_run = 0;
    if ((self._depth > input_bounds::nesting_depth || self._long_markup_possible) && !self.startWithinBounds(attributes))
      return;
    self._handler->startElement(XmlName(name), XmlAttributes(attributes));
  }

  static void end(void* data, const XML_Char* name) {
    XmlEventReader& self = reader(data);
    if (self._failed) return;
    ++self._events;
    --self._depth;
    self._text_run = 0;
    self._handler->endElement(XmlName(name));
  }

  // The text between two tags comes in pieces; together they are one value,
  // refused at the piece that takes it beyond the bound: the place of its
  // start is not asked for each text, as it would cost every reading.
  static void text(void* data, const XML_Char* text, int length) {
    XmlEventReader& self = reader(data);
    if (self._failed) return;
    ++self._events;
    self._text_run += size_t(length);
    if (self._text_run > input_bounds::value_bytes) return self.fail(input_bounds::valueTooLong("this text"));
    self._handler->characters(std::string_view(text, size_t(length)));
  }

  static void comment(void* data, const XML_Char*) { reader(data).markupWithinBound("this comment"); }

  static void instruction(void* data, const XML_Char*, const XML_Char*) {
    reader(data).markupWithinBound("this processing instruction");
  }

  static void declaration(void* data, const XML_Char*, const XML_Char* encoding, int) {
    XmlEventReader& self = reader(data);
    self._declares_encoding = encoding != nullptr;
    if (encoding) self._declared_encoding = encoding;
  }

  static void entityDeclaration(void* data, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
                                const XML_Char*, const XML_Char*, const XML_Char*) {
    reader(data).fail("the file declares entities; they are refused, so that no text grows beyond the file");
  }

  static void skippedEntity(void* data, const XML_Char* name, int) {
    reader(data).fail("the entity &" + shown(name) + "; is not expanded");
  }

  static int unknownEncoding(void*, const XML_Char* name, XML_Encoding* info) {
    if (!isWindows1252(name)) return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte) info->map[byte] = windows1252CodePoint(static_cast<unsigned char>(byte));
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
  }
};

XmlEventReader::XmlEventReader() : _parser(XML_ParserCreateNS(nullptr, xml_namespace_separator)) {
  if (!_parser) throw std::bad_alloc();
  XML_SetUserData(_parser, this);
  XML_SetElementHandler(_parser, Callbacks::start, Callbacks::end);
  XML_SetCharacterDataHandler(_parser, Callbacks::text);
  XML_SetCommentHandler(_parser, Callbacks::comment);
  XML_SetProcessingInstructionHandler(_parser, Callbacks::instruction);
  XML_SetXmlDeclHandler(_parser, Callbacks::declaration);
  XML_SetEntityDeclHandler(_parser, Callbacks::entityDeclaration);
  XML_SetSkippedEntityHandler(_parser, Callbacks::skippedEntity);
  XML_SetUnknownEncodingHandler(_parser, Callbacks::unknownEncoding, nullptr);
  XML_SetParamEntityParsing(_parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

XmlEventReader::~XmlEventReader() { XML_ParserFree(_parser); }

bool XmlEventReader::read(ByteSource& source, XmlEventHandler& handler) {
  _handler = &handler;
  size_t piece = piece_size;
  while (true) {
    void* buffer = XML_GetBuffer(_parser, int(piece));
    if (!buffer) {
      failAt(here(), "out of memory");
      return false;
    }
    const ptrdiff_t got = readPiece(source, static_cast<char*>(buffer), piece);
    if (got < 0) {
      failAt(here(), "the file cannot be read further: " + source.problem());
      return false;
    }
    _events = 0;
    // A tag that ends in this piece began after the last event of an
    // earlier one: only when these pieces are long together is it looked at.
    _long_markup_possible = (_recent_bytes + uint64_t(got)) * utf8_growth > input_bounds::value_bytes;
    if (!parse(int(got), got == 0)) return false;
    if (got == 0) break;
    piece = _events == 0 ? std::min(piece * 2, largest_piece) : piece_size;
    _recent_bytes = _events == 0 ? _recent_bytes + uint64_t(got) : uint64_t(got);
    // Pieces without an event lie inside one piece of markup that expat
    // holds until it ends: it is refused before it takes more.
    _eventless_bytes = _events == 0 ? _eventless_bytes + uint64_t(got) : 0;
    if (_eventless_bytes > input_bounds::markup_bytes) {
      failAt(here(), markupTooLong("the markup from here (a tag, comment or declaration)"));
      return false;
    }
  }
  _handler->endDocument();
  return !_failed;
}

// A whole piece, or what is left of the source: a source may give less at a
// time than asked for (a pipe, an inflating one), and expat's costs go by
// the piece. A failure after some bytes shows at the next call.
ptrdiff_t XmlEventReader::readPiece(ByteSource& source, char* buffer, size_t size) {
  if (_source_failed) return -1;
  size_t filled = 0;
  while (filled < size) {
    const ptrdiff_t got = source.read(buffer + filled, size - filled);
    if (got == 0) break;
    if (got < 0) {
      _source_failed = true;
      return filled > 0 ? ptrdiff_t(filled) : -1;
    }
    filled += size_t(got);
  }
  return ptrdiff_t(filled);
}

bool XmlEventReader::parse(int size, bool last) {
  if (XML_ParseBuffer(_parser, size, last) == XML_STATUS_OK) return !_failed;
  if (!_failed) describeXmlFault();
  return false;
}

bool XmlEventReader::startWithinBounds(const char** attributes) {
  if (_depth > input_bounds::nesting_depth) {
    fail("the elements nest deeper than " + std::to_string(input_bounds::nesting_depth) +
         " levels, the deepest read");
    return false;
  }
  if (size_t(XML_GetCurrentByteCount(_parser)) * utf8_growth <= input_bounds::value_bytes) return true;
  if (!markupWithinBound("this tag")) return false;
  for (const char** pair = attributes; *pair; pair += 2)
    if (std::strlen(pair[1]) > input_bounds::value_bytes) {
      fail(input_bounds::valueTooLong("the value of the attribute " + quoted(XmlName(pair[0]).local())));
      return false;
    }
  return true;
}

bool XmlEventReader::markupWithinBound(const char* what) {
  ++_events;
  if (size_t(XML_GetCurrentByteCount(_parser)) <= input_bounds::markup_bytes) return true;
  fail(markupTooLong(what));
  return false;
}

void XmlEventReader::describeXmlFault() {
  const XML_Error code = XML_GetErrorCode(_parser);
  std::string message = errorText(code);
  if (code == XML_ERROR_NO_ELEMENTS)
    message = XML_GetCurrentByteIndex(_parser) <= 0 ? "the file is empty"
              : _depth > 0 ? "the file ends before its elements are closed"
                           : "the file holds no element";
  else if (code == XML_ERROR_UNKNOWN_ENCODING)
    message = "the encoding \"" + shown(_declared_encoding) +
              "\" is not read here; UTF-8, UTF-16, ISO-8859-1, US-ASCII and windows-1252 are";
  else if (code == XML_ERROR_INVALID_TOKEN) {
    const std::string encoding = encodingFault();
    if (!encoding.empty()) message = encoding;
  } else if (code == XML_ERROR_UNDEFINED_ENTITY) {
    message = "the entity &" + shown(undeclaredEntity()) + "; is not declared; XML knows &lt; &gt; &amp; &quot; "
              "&apos; and character references, and entity declarations are refused";
  }
  failAt(here(), message);
}

// The name of the first reference to an entity XML does not predefine in
// the token at fault, as far as expat still holds it, for the message.
std::string_view XmlEventReader::undeclaredEntity() const {
  int offset = 0, size = 0;
  const char* context = XML_GetInputContext(_parser, &offset, &size);
  if (!context || offset < 0 || offset >= size) return {};
  std::string_view rest(context + offset, size_t(size - offset));
  for (size_t at = rest.find('&'); at != std::string_view::npos; at = rest.find('&', at + 1)) {
    const std::string_view name = rest.substr(at + 1, rest.find(';', at) - at - 1);
    if (name.empty() || name[0] == '#') continue;
    if (name != "lt" && name != "gt" && name != "amp" && name != "quot" && name != "apos") return name;
  }
  return {};
}

// An invalid token that starts with a byte above ASCII in a file read as
// UTF-8 is a byte of another encoding.
std::string XmlEventReader::encodingFault() const {
  int offset = 0, size = 0;
  const char* context = XML_GetInputContext(_parser, &offset, &size);
  if (!context || offset < 0 || offset >= size) return {};
  const auto byte = static_cast<unsigned char>(context[offset]);
  if (byte < 0x80 || !readsUtf8()) return {};
  if (XML_GetCurrentByteIndex(_parser) == 0) return "this is not an XML file: it starts with the byte " + hexByte(byte);
  return "the byte " + hexByte(byte) +
         " is not UTF-8; a file in another encoding names it in its XML declaration, such as "
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";
}

InputPosition XmlEventReader::here() const {
  return InputPosition{int64_t(XML_GetCurrentLineNumber(_parser)), int64_t(XML_GetCurrentColumnNumber(_parser)) + 1};
}

// US-ASCII is UTF-8 too.
bool XmlEventReader::readsUtf8() const {
  return !_declares_encoding || _declared_encoding == "UTF-8" || _declared_encoding == "utf-8" ||
         _declared_encoding == "US-ASCII" || _declared_encoding == "us-ascii";
}

uint64_t XmlEventReader::byteOffset() const {
  const XML_Index index = XML_GetCurrentByteIndex(_parser);
  return index > 0 ? uint64_t(index) : 0;
}

void XmlEventReader::failAt(InputPosition position, const std::string& message) {
  if (_failed) return;
  _failed = true;
  _error.position = position;
  if (_error.position.line < 1) _error.position.line = 1;
  if (_error.position.column < 1) _error.position.column = 1;
  _error.message = message;
  XML_StopParser(_parser, XML_FALSE);
}
