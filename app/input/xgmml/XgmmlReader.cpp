/*
 * Builds the graph from XML events by a state machine: startElement chooses a handler by the state
 * of _walk, and endElement completes what closes. A node is made at its first <graphics>; one that
 * ends without any is held while the file has shown no graphics, and left out once it has. An edge
 * goes to the builder at once, and if it has to wait, its colour and values are kept in _waiting.
 * When the root graph closes, the held nodes are made first, then the waiting edges that may name
 * them, and the warnings come last.
 */
#include "XgmmlReader.h"

#include <utility>

#include <vlm/ViewProperties.h>

#include "input/drawing/DrawingViews.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/ValueSyntax.h"
#include "input/xml/XmlEventReader.h"

using ValueSyntax::ValueError;

namespace {

constexpr std::string_view xgmml_namespace = "http://www.cs.rpi.edu/XGMML";
constexpr std::string_view xlink_namespace = "http://www.w3.org/1999/xlink";

struct AttType {
  const char* type;
  ValueKind kind;
};

// XGMML's types of <att> values that are not kept as text.
constexpr AttType att_types[] = {
    {"integer", ValueKind::Integer},
    {"real", ValueKind::Double},
    {"boolean", ValueKind::Boolean},
};

// The match is by exact letter case, and a type that is absent or not in the table makes the value
// text. A "list" does not get this far, as startAtt passes over it.
ValueKind kindOfType(std::string_view type) {
  for (const AttType& entry : att_types)
    if (type == entry.type) return entry.kind;
  return ValueKind::String;
}

std::string naming(std::string_view id, InputPosition at) { return "naming " + quoted(id) + " at " + placeText(at); }

}  // namespace

XgmmlReader::XgmmlReader(XmlEventReader& xml, GraphBuilder& builder)
    : _xml(xml), _builder(builder), _table(builder, {"graphics give", true}), _graphics(xml, builder) {}

bool XgmmlReader::isRoot(const XmlName& name) {
  return name.local() == "graph" && (name.uri().empty() || name.uri() == xgmml_namespace);
}

void XgmmlReader::startElement(const XmlName& name, const XmlAttributes& attributes) {
  // This comes first so that nothing inside a passed-over element is taken for a node, an edge or
  // a value.
  if (_walk.startSkipped()) return;
  if (_walk.state() == State::Document) {
    // The root's namespace, which may be none, becomes the one in which the names of all later
    // elements are looked up; an element foreign to it is passed over with its content.
    _namespace = std::string(name.uri());
    return startRoot(attributes);
  }
  const char* local = name.localIn(_namespace, true);
  if (!local) return _walk.skip();
  const std::string_view element = local;
  switch (_walk.state()) {
    case State::Graph:
      if (element == "node") return startNode(attributes);
      if (element == "edge") return startEdge(attributes);
      return element == "att" ? _walk.enter(State::GraphAtt) : _walk.skip();
    case State::GraphAtt:
    case State::NodeAtt:
      // A graph nested in an <att>: a group's, under a node; a sub-network's, under a graph.
      if (element == "graph") {
        // A nested graph shares the root's state, so the depth is what tells their ends apart in
        // endElement.
        ++_graph_depth;
        return _walk.enter(State::Graph);
      }
      return element == "att" && _walk.state() == State::GraphAtt ? _walk.enter(State::GraphAtt) : _walk.skip();
    case State::Node:
      if (element == "att") return startAtt(attributes, true);
      return element == "graphics" ? startNodeGraphics(name, attributes) : _walk.skip();
    case State::NodeGraphics:
      // The walk skips the <att>'s content whether or not its value can be applied. The result is
      // not needed, since a malformed value has stopped the reader itself. The node is made by
      // now, as NodeGraphics is entered only after applyNode succeeded.
      _walk.skip();
      if (element == "att") _graphics.applyNodeVisual(_nodes[_open_nodes - 1].made, attributes);
      return;
    case State::Edge:
      if (element == "att") return startAtt(attributes, false);
      return element == "graphics" ? startEdgeGraphics(name, attributes) : _walk.skip();
    case State::Document:
    case State::Done:
      return _walk.skip();
  }
}

// The root's cy:documentVersion tells Cytoscape 3's files, and cy:view
// a session's view file.
void XgmmlReader::startRoot(const XmlAttributes& attributes) {
  if (const char* version = attributes.find(cytoscape_namespace, "documentVersion"))
    _graphics.setDocumentVersion(version);
  if (const char* view = attributes.find(cytoscape_namespace, "view")) {
    int flag = 0;
    ValueError ignored;
    // A cy:view that is no boolean counts as false rather than as an error.
    _view_file = ValueSyntax::parseBoolean(view, flag, ignored) && flag;
  }
  _graph_depth = 1;
  _walk.enter(State::Graph);
}

// What a nested graph lists of the elements written elsewhere in the file.
bool XgmmlReader::isReference(const XmlAttributes& attributes) const {
  // An id makes the element a real one, even if it has an xlink:href too.
  return !attributes.find("id") && attributes.find(xlink_namespace, "href");
}

void XgmmlReader::startNode(const XmlAttributes& attributes) {
  if (isReference(attributes)) return _walk.skip();
  const std::string_view id = attributes.value("id");
  if (id.empty()) return _xml.fail("a <node> without an id");
  // _nodes is a stack whose slots are reused: it grows only when nodes nest deeper than before.
  // Growing may move the slots, so the reference is taken afterwards.
  if (_open_nodes == _nodes.size()) _nodes.emplace_back();
  OpenNode& open = _nodes[_open_nodes++];
  open.id.assign(id);
  // The slot may still hold an earlier node's data, or have been moved from in endNode, so each
  // field is set anew.
  open.label.reset();
  if (const char* label = attributes.find("label")) open.label = label;
  open.at = _xml.here();
  open.values.clear();
  open.made = vlm::node();
  _walk.enter(State::Node);
}

// A node is made at its first <graphics>, and from then on the nodes
// without any are no part of the drawing.
void XgmmlReader::startNodeGraphics(const XmlName& element, const XmlAttributes& attributes) {
  OpenNode& open = _nodes[_open_nodes - 1];
  // A further <graphics> of the same node finds it made and applies to it again.
  if (!open.made.isValid() && !makeNode(open)) return;
  // The present node, and any nodes around it, are on the stack and not in _held, so this does not
  // leave them out; an enclosing group's node is judged at its own end.
  if (!_drawing) becomeDrawing();
  if (_graphics.applyNode(open.made, element, attributes)) _walk.enter(State::NodeGraphics);
}

bool XgmmlReader::makeNode(OpenNode& open) {
  std::string problem;
  if (!_builder.addNode(open.id, open.made, problem)) {
    // The fault is placed at the node's start tag, since the node may be made long after it was
    // read.
    _xml.failAt(open.at, problem);
    return false;
  }
  if (open.label) _builder.views().setNode<vlm::View::Label>(open.made, *open.label);
  for (const Held& held : open.values)
    if (!setValue(*held.attribute, open.made, held.text, held.at)) return false;
  open.values.clear();
  return true;
}

void XgmmlReader::becomeDrawing() {
  _drawing = true;
  for (const OpenNode& held : _held) leaveOut(held);
  _held.clear();
}

void XgmmlReader::leaveOut(const OpenNode& open) {
  // Edges are checked against these ids, both when they are read and when the waiting ones are
  // made.
  _left_out.insert(open.id);
  _nodes_left_out.add([&] { return quoted(open.id) + " at " + placeText(open.at); });
}

void XgmmlReader::endNode() {
  // The slot outlives the decrement, so the reference stays good for the rest of the method.
  OpenNode& open = _nodes[--_open_nodes];
  if (open.made.isValid()) return;
  if (_drawing) return leaveOut(open);
  _held.push_back(std::move(open));
}

// An edge that names a node not made yet waits, with what it holds, until
// the graph is read.
void XgmmlReader::startEdge(const XmlAttributes& attributes) {
  if (isReference(attributes)) return _walk.skip();
  const std::string_view source = attributes.value("source");
  const std::string_view target = attributes.value("target");
  if (source.empty() || target.empty()) {
    // In a view file such an edge is counted for a warning; in other files it is an error.
    if (_view_file) {
      _view_edges.add([&] { return "at " + placeText(_xml.here()); });
      return _walk.skip();
    }
    return _xml.fail(source.empty() ? "an <edge> without a source" : "an <edge> without a target");
  }
  const InputPosition at = _xml.here();
  // This catches nodes already left out. An end that is left out later is caught in
  // makeWaitingEdges.
  if (isLeftOut(source) || isLeftOut(target)) {
    _edges_left_out.add([&] { return naming(isLeftOut(source) ? source : target, at); });
    return _walk.skip();
  }
  size_t waiting = 0;
  std::string problem;
  if (!_builder.addEdge({source, at}, {target, at}, _edge, waiting, problem)) return _xml.fail(problem);
  // An invalid _edge means that the edge waits. _waiting must gain one entry for each such edge,
  // in step with the builder, whose number for the edge later indexes it.
  if (!_edge.isValid()) _waiting.emplace_back();
  _walk.enter(State::Edge);
}

void XgmmlReader::startEdgeGraphics(const XmlName& element, const XmlAttributes& attributes) {
  // Skipping first keeps the walk in the Edge state for the <att> elements that may follow,
  // whichever way this method returns.
  _walk.skip();
  std::optional<vlm::Color> color;
  if (!_graphics.readEdge(element, attributes, color) || !color) return;
  if (_edge.isValid())
    _builder.views().setEdge<vlm::View::Color>(_edge, *color);
  else
    _waiting.back().color = color;
}

// A value of the element's; an <att> of a node may hold a group's graph.
void XgmmlReader::startAtt(const XmlAttributes& attributes, bool of_nodes) {
  const std::string_view name = attributes.value("name");
  const std::string_view type = attributes.value("type");
  if (type == "list") {
    _lists.add([&] { return quoted(name) + " at " + placeText(_xml.here()); });
    return _walk.skip();
  }
  if (const char* value = attributes.find("value"); value && !name.empty()) {
    // Held values keep this attribute's address, so it must stay in place in the table until they
    // are set.
    const AttributeTable::Attribute& attribute = _table.meet(name, of_nodes, kindOfType(type));
    if (!of_nodes && _edge.isValid()) {
      if (!setValue(attribute, _edge, value, _xml.here())) return;
    } else if (!of_nodes) {
      std::string problem;
      const std::string_view text(value);
      // The builder is told how many bytes the value takes, its text included, and may refuse
      // them; the value is stored only after it agrees.
      if (!_builder.keepWithWaitingEdge(sizeof(Held) + text.size(), problem)) return _xml.fail(problem);
      _waiting.back().values.push_back({&attribute, std::string(text), _xml.here()});
    } else if (OpenNode& open = _nodes[_open_nodes - 1]; open.made.isValid()) {
      if (!setValue(attribute, open.made, value, _xml.here())) return;
    } else {
      open.values.push_back({&attribute, value, _xml.here()});
    }
  }
  // Even an <att> without a name or value is entered under a node, as it may hold a group's graph.
  // Under an edge its content is skipped, so one _edge is enough: no edge opens within another.
  if (of_nodes)
    _walk.enter(State::NodeAtt);
  else
    _walk.skip();
}

bool XgmmlReader::setValue(const AttributeTable::Attribute& attribute, ValueTarget target, std::string_view text,
                           InputPosition at) {
  ValueError error;
  if (_table.set(attribute, target, text, error, [at](size_t) { return placeText(at); })) return true;
  // The position is the value's own, passed along because held values are set when the reader has
  // moved far beyond them.
  _xml.failAt(at, error.message);
  return false;
}

void XgmmlReader::endElement(const XmlName&) {
  State closed;
  if (!_walk.close(closed)) return;
  if (closed == State::Node) return endNode();
  if (closed == State::Edge) _edge = vlm::edge();
  // The depth drops only when a graph closes: with one nested graph it goes from 2 to 1 at the
  // inner end, and to 0 at the root's.
  if (closed == State::Graph && --_graph_depth == 0) {
    _walk.set(State::Done);
    endRootGraph();
  }
}

void XgmmlReader::endRootGraph() {
  if (!_drawing && !makeHeldNodes()) return;
  std::string problem;
  // Asked after the held nodes are made, so that they count, and before any waiting edge is.
  if (!_builder.requirementsMet(problem)) return _xml.fail(problem);
  if (makeWaitingEdges()) warn();
}

// A file without graphics is drawn whole, its nodes in file order.
bool XgmmlReader::makeHeldNodes() {
  for (OpenNode& held : _held)
    if (!makeNode(held)) return false;
  _held.clear();
  return true;
}

bool XgmmlReader::makeWaitingEdges() {
  InputError error;
  const bool made = _builder.makeWaitingEdges(
      [this](size_t waiting, vlm::edge e, InputError&) {
        const Waiting& kept = _waiting[waiting];
        if (kept.color) _builder.views().setEdge<vlm::View::Color>(e, *kept.color);
        for (const Held& value : kept.values)
          if (!setValue(*value.attribute, e, value.text, value.at)) return false;
        return true;
      },
      error,
      [this](const EdgeEnd& end) {
        // Asked about an end: true passes over the edge of a node left out, and false leaves the
        // end to the builder.
        if (!isLeftOut(end.id)) return false;
        _edges_left_out.add([&] { return naming(end.id, end.at); });
        return true;
      });
  _waiting.clear();
  // A value that failed has already been reported at its own place, so only the builder's own
  // error is passed on here.
  if (!made && !_xml.failed()) _xml.failAt(error.position, error.message);
  return made;
}

// Runs only after all waiting edges were dealt with, so a file that failed gives its error without
// these warnings.
void XgmmlReader::warn() {
  _table.finish();
  _graphics.finish();
  _nodes_left_out.warn(_builder, ", as Cytoscape shows a collapsed group's members: the file's other nodes have graphics");
  _edges_left_out.warn(_builder);
  _view_edges.warn(_builder, ": a session's view file names its network's edges, not their ends");
  _lists.warn(_builder);
}
