#ifndef DRAWINGFORMATS_H
#define DRAWINGFORMATS_H

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "input/drawing/TextFormatReader.h"
#include "input/xml/XmlEvents.h"

class GraphBuilder;
class XmlEventReader;

/// One format the program reads: how a file of it is told from the others,
/// and its reader. An XML format is told by its root element; any other by
/// the first bytes of its text.
struct DrawingFormat {
  /// The format's name, as the README's table of formats calls it.
  const char* name;
  /// What the program's help says it reads of the format.
  const char* in_help;
  /// An XML format: its root element as messages name it, the test of an
  /// element, and its reader, fed by the XML layer. Null for another format.
  const char* root;
  bool (*isRoot)(const XmlName& name);
  std::unique_ptr<XmlEventHandler> (*makeXmlReader)(XmlEventReader& xml, GraphBuilder& builder);
  /// Another format: whether a text that starts with head is a file of it
  /// (head holds the whole text when it is short), and its reader. Null
  /// for an XML format.
  bool (*startsFile)(std::string_view head);
  std::unique_ptr<TextFormatReader> (*makeTextReader)(GraphBuilder& builder);

  bool isXml() const { return root != nullptr; }
};

/// Formats in the order a file is tried against them: the formats that are
/// not XML by their first bytes, then XML, which takes what none of them
/// claims.
struct DrawingFormats {
  const DrawingFormat* first;
  size_t count;

  const DrawingFormat* begin() const { return first; }
  const DrawingFormat* end() const { return first + count; }
};

/// How many bytes of a text the formats that are not XML are shown.
constexpr size_t format_head_size = 64 * 1024;

/// Every format the program reads: the one list of them.
DrawingFormats drawingFormats();

/// The formats as the program's help lists them: "A, B, or C".
std::string formatsInHelp(DrawingFormats formats);

/// The row of an XML format whose reader is made as Reader(xml, builder)
/// and knows its root by Reader::isRoot.
template <typename Reader>
constexpr DrawingFormat xmlFormat(const char* name, const char* in_help, const char* root) {
  return {name, in_help, root, Reader::isRoot,
          [](XmlEventReader& xml, GraphBuilder& builder) -> std::unique_ptr<XmlEventHandler> {
            return std::make_unique<Reader>(xml, builder);
          },
          nullptr, nullptr};
}

/// The row of another format whose reader is made as Reader(builder) and
/// knows its files by Reader::startsFile.
template <typename Reader>
constexpr DrawingFormat textFormat(const char* name, const char* in_help) {
  return {name, in_help, nullptr, nullptr, nullptr, Reader::startsFile,
          [](GraphBuilder& builder) -> std::unique_ptr<TextFormatReader> { return std::make_unique<Reader>(builder); }};
}

#endif
