#include "DrawingReader.h"

#include <memory>
#include <string>
#include <vector>

#include "input/bytes/PeekedSource.h"
#include "input/drawing/DrawingFit.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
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
  RootChoice choice(formats, xml, builder);
  if (xml.read(input, choice)) return true;
  error = xml.error();
  return false;
}

bool readInFormat(DrawingFormats formats, ByteSource& input, GraphBuilder& builder, InputError& error) {
  PeekedSource peeked(input, format_head_size);
  if (const DrawingFormat* format = textFormatOf(formats, peeked.head()))
    return format->makeTextReader(builder)->read(peeked, error);
  return readXml(formats, peeked, builder, error);
}

}  // namespace

bool DrawingReader::read(ByteSource& input, vlm::Graph& graph, DrawingFormats formats) {
  GraphBuilder builder(graph, _kinds);
  const bool read = readInFormat(formats, input, builder, _error);
  _warnings = builder.warnings();
  if (!read) return false;
  if (_before_fit) _before_fit(builder.views(), _warnings);
  DrawingFit(builder.views()).apply(_fit, _warnings);
  return true;
}
