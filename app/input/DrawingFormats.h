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

/// What a format is called, and the file names it is told by.
struct FormatNames {
  /// As the README's table of formats calls it.
  const char* name;
  /// As --from takes it: one word in lower case.
  const char* from_name;
  /// The extensions of its files, without their dots and blank-separated
  /// ("dot gv"): they tell the format of a file whose content does not.
  const char* extensions;
  /// What the program's help says it reads of the format.
  const char* in_help;
};

/// One format the program reads: its names, how a file of it is told from
/// the others, and its reader. An XML format is told by its root element;
/// any other by the first bytes of its text where they tell, else by the
/// file's extension or --from.
struct DrawingFormat {
  const char* name;
  const char* from_name;
  const char* extensions;
  const char* in_help;
  /// An XML format: its root element as messages name it, the test of an
  /// element, and its reader, fed by the XML layer. Null for another format.
  const char* root;
  bool (*isRoot)(const XmlName& name);
  std::unique_ptr<XmlEventHandler> (*makeXmlReader)(XmlEventReader& xml, GraphBuilder& builder);
  /// Another format: whether a text that starts with head is a file of it
  /// (head holds the whole text when it is short), or null when no content
  /// tells it; and its reader. Both null for an XML format.
  bool (*startsFile)(std::string_view head);
  std::unique_ptr<TextFormatReader> (*makeTextReader)(GraphBuilder& builder);

  bool isXml() const { return root != nullptr; }
  /// Whether files of the format take the extension, in any letter case.
  bool hasExtension(std::string_view extension) const;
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

/// The names --from takes, as the help and messages list them: "a, b or c".
std::string fromNamesInHelp(DrawingFormats formats);

/// The format --from calls name; nullptr for none.
const DrawingFormat* formatNamed(DrawingFormats formats, std::string_view name);

/// The format a file's extension tells, after a ".gz" ("edges.csv.gz");
/// nullptr when it tells none.
const DrawingFormat* formatOfFileName(DrawingFormats formats, std::string_view file_name);

/// The row of an XML format whose reader is made as Reader(xml, builder)
/// and knows its root by Reader::isRoot.
template <typename Reader>
constexpr DrawingFormat xmlFormat(const FormatNames& names, const char* root) {
  return {names.name, names.from_name, names.extensions, names.in_help, root, Reader::isRoot,
          [](XmlEventReader& xml, GraphBuilder& builder) -> std::unique_ptr<XmlEventHandler> {
            return std::make_unique<Reader>(xml, builder);
          },
          nullptr, nullptr};
}

/// The row of another format whose reader is made as Reader(builder) and
/// knows its files by Reader::startsFile; a format that no content tells
/// passes nullptr for it.
template <typename Reader>
constexpr DrawingFormat textFormat(const FormatNames& names,
                                   bool (*startsFile)(std::string_view head) = Reader::startsFile) {
  return {names.name, names.from_name, names.extensions, names.in_help, nullptr, nullptr, nullptr, startsFile,
          [](GraphBuilder& builder) -> std::unique_ptr<TextFormatReader> { return std::make_unique<Reader>(builder); }};
}

#endif
