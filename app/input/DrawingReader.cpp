#include "DrawingReader.h"

#include "ByteSource.h"
#include "GraphBuilder.h"
#include "GraphmlReader.h"
#include "MessageText.h"
#include "XmlEventReader.h"
#include "XmlEvents.h"

namespace {

// An element as a message names it, with its namespace where it has one.
std::string described(const XmlName& name) {
  const std::string element = "<" + shown(name.local()) + ">";
  return name.uri().empty() ? element : element + " of the namespace " + quoted(name.uri());
}

// Hands the reading to the reader of the format the root element names.
class FormatChoice : public XmlEventHandler {
public:
  FormatChoice(XmlEventReader& xml, GraphBuilder& builder) : _xml(xml), _graphml(xml, builder) {}

  void startElement(const XmlName& name, const XmlAttributes& attributes) override {
    if (!GraphmlReader::isRoot(name)) return _xml.fail("the root element is " + described(name) + ", not <graphml>");
    _xml.setHandler(_graphml);
    _graphml.startElement(name, attributes);
  }
  void endElement(const XmlName&) override {}
  void characters(std::string_view) override {}
  void endDocument() override {}

private:
  XmlEventReader& _xml;
  GraphmlReader _graphml;
};

}  // namespace

bool DrawingReader::read(ByteSource& input, vlm::Graph& graph) {
  XmlEventReader xml;
  GraphBuilder builder(graph, _kinds);
  FormatChoice choice(xml, builder);
  if (xml.read(input, choice)) return true;
  _error = xml.error();
  return false;
}
