#ifndef XMLEVENTREADER_H
#define XMLEVENTREADER_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/drawing/InputError.h"

class ByteSource;
class XmlEventHandler;
struct XML_ParserStruct;

/// Reads XML from a byte source in pieces of a fixed size and hands it to
/// an event handler, with namespaces resolved. It decodes UTF-8 (with or
/// without byte order mark), UTF-16 with byte order mark, ISO-8859-1,
/// US-ASCII and windows-1252, and fetches nothing: an entity declaration
/// stops the reading, so that no text grows beyond the file, and external
/// entities and DTDs are never opened.
class XmlEventReader {
public:
  XmlEventReader();
  ~XmlEventReader();
  XmlEventReader(const XmlEventReader&) = delete;
  XmlEventReader& operator=(const XmlEventReader&) = delete;

  /// Reads the whole source; false on the first fault, which error() describes.
  bool read(ByteSource& source, XmlEventHandler& handler);
  /// The handler of the events from the next one on; a handler may hand
  /// the reading on to another, which then gets the event it was handed.
  void setHandler(XmlEventHandler& handler) { _handler = &handler; }

  /// Where the event being handled starts.
  InputPosition here() const;
  /// How many bytes of the source lie before the event being handled.
  uint64_t byteOffset() const;

  /// Stops the reading at a fault of the handler's, here or at a place of its choosing.
  void fail(const std::string& message) { failAt(here(), message); }
  void failAt(InputPosition position, const std::string& message);
  bool failed() const { return _failed; }
  const InputError& error() const { return _error; }

private:
  struct Callbacks;

  ptrdiff_t readPiece(ByteSource& source, char* buffer, size_t size);
  bool startWithinBounds(const char** attributes);
  /// Counts the event; false, failing, when its markup is longer than the bound.
  bool markupWithinBound(const char* what);
  bool parse(int size, bool last);
  void describeXmlFault();
  std::string encodingFault() const;
  std::string_view undeclaredEntity() const;
  bool readsUtf8() const;

  XML_ParserStruct* _parser;
  XmlEventHandler* _handler = nullptr;
  // How deep the open elements nest, for the message of a file that ends too early.
  int64_t _depth = 0;
  // Events handed on during the piece being parsed.
  uint64_t _events = 0;
  // The bytes of the pieces since the last one with an event, and with it.
  uint64_t _eventless_bytes = 0;
  uint64_t _recent_bytes = 0;
  // Whether a tag in the piece being parsed may be long enough to hold a
  // value beyond the bound.
  bool _long_markup_possible = false;
  // The bytes of text since the last tag.
  size_t _text_run = 0;
  bool _declares_encoding = false;
  std::string _declared_encoding;
  bool _source_failed = false;
  bool _failed = false;
  InputError _error;
};

#endif
