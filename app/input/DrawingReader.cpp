#include "DrawingReader.h"

#include <memory>
#include <vector>

#include "ByteSource.h"
#include "DrawingFit.h"
#include "GexfReader.h"
#include "GraphBuilder.h"
#include "GraphmlDataContent.h"
#include "GraphmlReader.h"
#include "MessageText.h"
#include "XmlEventReader.h"
#include "XmlEvents.h"
#include "YedGraphics.h"
#include "YfilesHtmlGraphics.h"

namespace {

/// The reading of one file in one format: the handler of its events and
/// whatever that handler needs while it reads.
class FormatReading {
public:
  virtual ~FormatReading() = default;
  virtual XmlEventHandler& handler() = 0;
};

template <typename Content>
std::unique_ptr<GraphmlDataContent> makeContent(XmlEventReader& xml, GraphBuilder& builder) {
  return std::make_unique<Content>(xml, builder);
}

// The readers of what other tools keep in GraphML data, in the order they
// are asked to claim a key.
std::unique_ptr<GraphmlDataContent> (*const graphml_contents[])(XmlEventReader& xml, GraphBuilder& builder) = {
    makeContent<YedGraphics>,
    makeContent<YfilesHtmlGraphics>,
};

// GraphML, with the readers of what other tools keep in its data.
class GraphmlReading : public FormatReading {
public:
  GraphmlReading(XmlEventReader& xml, GraphBuilder& builder)
      : _contents(madeContents(xml, builder)), _reader(xml, builder, contents()) {}
  XmlEventHandler& handler() override { return _reader; }

private:
  static std::vector<std::unique_ptr<GraphmlDataContent>> madeContents(XmlEventReader& xml, GraphBuilder& builder) {
    std::vector<std::unique_ptr<GraphmlDataContent>> contents;
    for (const auto make : graphml_contents) contents.push_back(make(xml, builder));
    return contents;
  }
  std::vector<GraphmlDataContent*> contents() {
    std::vector<GraphmlDataContent*> pointers;
    for (const auto& content : _contents) pointers.push_back(content.get());
    return pointers;
  }

  std::vector<std::unique_ptr<GraphmlDataContent>> _contents;
  GraphmlReader _reader;
};

class GexfReading : public FormatReading {
public:
  GexfReading(XmlEventReader& xml, GraphBuilder& builder) : _reader(xml, builder) {}
  XmlEventHandler& handler() override { return _reader; }

private:
  GexfReader _reader;
};

template <typename Reading>
std::unique_ptr<FormatReading> makeReading(XmlEventReader& xml, GraphBuilder& builder) {
  return std::make_unique<Reading>(xml, builder);
}

struct DrawingFormat {
  // The root element, as messages name it.
  const char* root;
  bool (*isRoot)(const XmlName& name);
  std::unique_ptr<FormatReading> (*make)(XmlEventReader& xml, GraphBuilder& builder);
};

// The formats read, told apart by their root element.
const DrawingFormat drawing_formats[] = {
    {"graphml", GraphmlReader::isRoot, makeReading<GraphmlReading>},
    {"gexf", GexfReader::isRoot, makeReading<GexfReading>},
};

// An element as a message names it, with its namespace where it has one.
std::string described(const XmlName& name) {
  const std::string element = "<" + shown(name.local()) + ">";
  return name.uri().empty() ? element : element + " of the namespace " + quoted(name.uri());
}

std::string knownRoots() {
  std::vector<std::string> roots;
  for (const DrawingFormat& format : drawing_formats) roots.push_back("<" + std::string(format.root) + ">");
  return alternatives(roots);
}

// Hands the reading to the reader of the format the root element names.
class FormatChoice : public XmlEventHandler {
public:
  FormatChoice(XmlEventReader& xml, GraphBuilder& builder) : _xml(xml), _builder(builder) {}

  void startElement(const XmlName& name, const XmlAttributes& attributes) override {
    for (const DrawingFormat& format : drawing_formats)
      if (format.isRoot(name)) {
        _reading = format.make(_xml, _builder);
        _xml.setHandler(_reading->handler());
        return _reading->handler().startElement(name, attributes);
      }
    _xml.fail("the root element is " + described(name) + ", not " + knownRoots());
  }
  void endElement(const XmlName&) override {}
  void characters(std::string_view) override {}
  void endDocument() override {}

private:
  XmlEventReader& _xml;
  GraphBuilder& _builder;
  std::unique_ptr<FormatReading> _reading;
};

}  // namespace

bool DrawingReader::read(ByteSource& input, vlm::Graph& graph) {
  XmlEventReader xml;
  GraphBuilder builder(graph, _kinds);
  FormatChoice choice(xml, builder);
  const bool read = xml.read(input, choice);
  _warnings = builder.warnings();
  if (!read) {
    _error = xml.error();
    return false;
  }
  DrawingFit(builder.views()).apply(_fit, _warnings);
  return true;
}
