#include "DrawingReader.h"

#include <memory>
#include <string>
#include <vector>

#include <vlm/Graph.h>

#include "failures/OutOfMemory.h"
#include "input/bytes/PeekedSource.h"
#include "input/drawing/DrawingFit.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/text/TextMarks.h"
#include "input/xml/XmlEventReader.h"
#include "input/xml/XmlEvents.h"

namespace {

// An element as a message names it, with its namespace where it has one.
std::string described(const XmlName& name) {
  const std::string element = "<" + shown(name.local()) + ">";
  return name.uri().empty() ? element : element + " of the namespace " + quoted(name.uri());
}

// Hands the reading to the reader of the XML format the root element names.
class RootChoice : public XmlEventHandler {
public:
  RootChoice(DrawingFormats formats, XmlEventReader& xml, GraphBuilder& builder)
      : _formats(formats), _xml(xml), _builder(builder) {}

  // Sees the root element only: once a format matches, its reader becomes the handler of the
  // events that follow. The root itself has already been delivered here, so it is passed on by
  // hand.
  void startElement(const XmlName& name, const XmlAttributes& attributes) override {
    for (const DrawingFormat& format : _formats)
      if (format.isXml() && format.isRoot(name)) {
        _reader = format.makeXmlReader(_xml, _builder);
        _xml.setHandler(*_reader);
        return _reader->startElement(name, attributes);
      }
    _xml.fail("the root element is " + described(name) + ", not " + knownRoots());
  }
  void endElement(const XmlName&) override {}
  void characters(std::string_view) override {}
  void endDocument() override {}

private:
  std::string knownRoots() const {
    std::vector<std::string> roots;
    for (const DrawingFormat& format : _formats)
      if (format.isXml()) roots.push_back("<" + std::string(format.root) + ">");
    return alternatives(roots);
  }

  DrawingFormats _formats;
  XmlEventReader& _xml;
  GraphBuilder& _builder;
  // Kept here because the XML reader is given only a reference to it, so it must live until the
  // parse ends.
  std::unique_ptr<XmlEventHandler> _reader;
};

// The format, not XML, whose files start as the text does; nullptr when
// none claims it.
const DrawingFormat* textFormatOf(DrawingFormats formats, std::string_view head) {
  for (const DrawingFormat& format : formats)
    if (!format.isXml() && format.startsFile && format.startsFile(head)) return &format;
  return nullptr;
}

// Text that starts as XML does, after any byte order mark of UTF-8: "<"
// after blanks, or in UTF-16, with its byte order mark or without.
bool looksLikeXml(std::string_view head) {
  constexpr std::string_view utf16_starts[] = {"\xFF\xFE", "\xFE\xFF", std::string_view("\0<", 2)};
  for (const std::string_view start : utf16_starts)
    if (head.substr(0, start.size()) == start) return true;
  const size_t first = head.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && head[first] == '<';
}

bool readXml(DrawingFormats formats, ByteSource& input, GraphBuilder& builder, InputError& error) {
  XmlEventReader xml;
  builder.trackInput(input.sizeHint(), [&xml] { return xml.byteOffset(); });
  RootChoice choice(formats, xml, builder);
  const bool read = xml.read(input, choice);
  // The progress callback refers to the local xml, while the builder outlives this function, so it
  // is taken away before returning, on failure too.
  builder.trackInput(0, nullptr);
  if (!read) error = xml.error();
  return read;
}

// A node table beside the input, which only some formats read.
struct NodeTable {
  ByteSource* source;
  const std::string& name;
};

bool noNodeTable(const std::string& format, InputError& error) {
  error = {{1, 1}, "a node table is given, but this is read as " + format +
                       ", which takes none: a node table goes with a table of edges"};
  return false;
}

bool readText(const DrawingFormat& format, PeekedSource& peeked, const NodeTable& nodes, GraphBuilder& builder,
              InputError& error) {
  const std::unique_ptr<TextFormatReader> reader = format.makeTextReader(builder);
  if (nodes.source && !reader->takeNodeTable(*nodes.source, nodes.name)) return noNodeTable(format.name, error);
  // The reader's look-ahead makes what it was handed a little more than what it has read.
  builder.trackInput(peeked.sizeHint(), [&peeked] { return peeked.handedOut(); });
  const bool read = reader->read(peeked, error);
  builder.trackInput(0, nullptr);
  return read;
}

// The format named; else the first whose content tells it, XML where the
// text starts as XML does, or the one the file's extension tells; XML,
// which says what it found, for the rest.
bool readInFormat(DrawingFormats formats, const FormatChoice& choice, const NodeTable& nodes, ByteSource& input,
                  GraphBuilder& builder, InputError& error) {
  PeekedSource peeked(input, format_head_size);
  // A byte order mark is passed over before the format is told; XML's parser takes it itself.
  const size_t mark = text_marks::markLength(peeked.head());
  const std::string_view head = peeked.head().substr(mark);
  const DrawingFormat* format = choice.named;
  if (format)
    formats = {format, 1};
  else
    format = textFormatOf(formats, head);
  if (!format && !looksLikeXml(head)) format = formatOfFileName(formats, choice.file_name);
  if (format && !format->isXml()) {
    peeked.passOver(mark);
    return readText(*format, peeked, nodes, builder, error);
  }
  if (nodes.source) return noNodeTable(format ? format->name : "XML", error);
  return readXml(formats, peeked, builder, error);
}

}  // namespace

bool DrawingReader::read(ByteSource& input, vlm::Graph& graph, DrawingFormats formats) {
  return build(graph, [&](GraphBuilder& builder, InputError& error) {
    return readInFormat(formats, _choice, {_node_table, _node_table_name}, input, builder, error);
  });
}

bool DrawingReader::build(vlm::Graph& graph, const std::function<bool(GraphBuilder&, InputError&)>& fill) {
  _out_of_memory = false;
  bool built = false;
  if (out_of_memory::within([&] { built = buildWithin(graph, fill); })) return built;
  // The reader and the builder are given back by now; the graph holds what was read.
  _out_of_memory = true;
  const std::string so_far = out_of_memory::elements(graph.numberOfNodes(), graph.numberOfEdges()) + " so far";
  _error = InputError{InputPosition{}, out_of_memory::message("reading", so_far)};
  return false;
}

bool DrawingReader::buildWithin(vlm::Graph& graph, const std::function<bool(GraphBuilder&, InputError&)>& fill) {
  GraphBuilder builder(graph, _kinds);
  const bool read = fill(builder, _error);
  _warnings = builder.warnings();
  if (!read) return false;
  if (_before_fit) _before_fit(builder.views(), _warnings);
  DrawingFit(builder.views()).apply(_fit, _warnings);
  return true;
}
