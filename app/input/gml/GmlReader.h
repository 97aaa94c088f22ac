#ifndef GMLREADER_H
#define GMLREADER_H

#include <memory>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

#include "GmlAttributes.h"
#include "GmlDialect.h"
#include "GmlDrawing.h"
#include "GmlElement.h"
#include "GmlNodeIds.h"
#include "GmlParser.h"
#include "input/drawing/TextFormatReader.h"
#include "input/drawing/WaitingEdges.h"

class GraphBuilder;
class TextInput;

/// Reads the drawing of a GML file, of any tool's dialect, into a host
/// graph: the nodes of its graph by id, in file order, the edges by source
/// and target (an edge may name a node the file declares after it; it is
/// made once the graph is read), graphics into the view properties, and
/// the other keys of nodes and edges as properties.
class GmlReader : public TextFormatReader, private GmlHandler {
public:
  explicit GmlReader(GraphBuilder& builder);
  ~GmlReader() override;

  /// Whether a text is GML: after blanks and # comment lines, the key
  /// graph with its "[", Creator or Version.
  static bool startsFile(std::string_view head);

  bool read(ByteSource& text, InputError& error) override;

private:
  enum class State { Top, Graph, Node, Edge, Graphics, LabelGraphics, Line, Point, Skip };

  bool startList(const GmlToken& key) override;
  bool endList(const GmlToken& end) override;
  bool value(const GmlToken& key, const GmlToken& value) override;

  void enter(State state) { _states.push_back(state); }
  State state() const { return _states.back(); }
  GmlBlock block() const;
  bool startElement(const GmlToken& key, State element);
  bool endNode();
  bool endEdge();
  bool applyEdge(vlm::edge e, const GmlElement& element);
  bool endOf(const GmlElement& element, const char* end, EdgeEnd& named, vlm::node& n);
  vlm::node nodeOf(const EdgeEnd& end) const;
  bool endGraph(InputPosition at);
  bool fail(InputPosition at, const std::string& message);
  void warnOfEncoding();

  GraphBuilder& _builder;
  std::unique_ptr<TextInput> _input;
  InputError* _error = nullptr;
  std::vector<State> _states;
  int64_t _skip_depth = 0;
  bool _graph_seen = false;
  bool _first_node = true;
  bool _first_edge = true;
  GmlElement _element;
  GmlNodeIds _ids;
  GmlDialect _dialect;
  std::unique_ptr<GmlAttributes> _attributes;
  std::unique_ptr<GmlDrawing> _drawing;
  // The elements of the edges that wait for a node the file declares later,
  // by their number among the builder's waiting edges.
  std::vector<GmlElement> _waiting;
};

#endif
