#include "DrawingReader.h"

#include <memory>
#include <string>
#include <vector>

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
  std::unique_ptr<XmlEventHandler> _reader;
};

// The format, not XML, whose files start as the text does; nullptr when
// none claims it.
const DrawingFormat* textFormatOf(DrawingFormats formats, std::string_view head) {
  for (const DrawingFormat& format : formats)
    if (!format.isXml() && format.startsFile(head)) return &format;
  return nullptr;
}

bool readXml(DrawingFormats formats, ByteSource& input, GraphBuilder& builder, InputError& error) {
  XmlEventReader xml;
  builder.trackInput(input.sizeHint(), [&xml] { return xml.byteOffset(); });
  RootChoice choice(formats, xml, builder);
  const bool read = xml.read(input, choice);
  builder.trackInput(0, nullptr);
  if (!read) error = xml.error();
  return read;
}

bool readInFormat(DrawingFormats formats, ByteSource& input, GraphBuilder& builder, InputError& error) {
  PeekedSource peeked(input, format_head_size);
  const size_t mark = text_marks::markLength(peeked.head());
  if (const DrawingFormat* format = textFormatOf(formats, peeked.head().substr(mark))) {
    peeked.passOver(mark);
    // The reader's look-ahead makes what it was handed a little more than what it has read.
    builder.trackInput(peeked.sizeHint(), [&peeked] { return peeked.handedOut(); });
    const bool read = format->makeTextReader(builder)->read(peeked, error);
    builder.trackInput(0, nullptr);
    return read;
  }
  return readXml(formats, peeked, builder, error);
}

}  // namespace

bool DrawingReader::read(ByteSource& input, vlm::Graph& graph, DrawingFormats formats) {
  return build(graph, [&](GraphBuilder& builder, InputError& error) {
    return readInFormat(formats, input, builder, error);
  });
}

bool DrawingReader::build(vlm::Graph& graph, const std::function<bool(GraphBuilder&, InputError&)>& fill) {
  GraphBuilder builder(graph, _kinds);
  const bool read = fill(builder, _error);
  _warnings = builder.warnings();
  if (!read) return false;
  if (_before_fit) _before_fit(builder.views(), _warnings);
  DrawingFit(builder.views()).apply(_fit, _warnings);
  return true;
}
