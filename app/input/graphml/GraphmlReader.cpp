#include "GraphmlReader.h"

#include <algorithm>
#include <utility>

#include <vlm/Graph.h>
#include <vlm/ViewProperties.h>

#include "input/drawing/GraphBuilder.h"
#include "input/gt/GraphToolTypes.h"
#include "input/drawing/MessageText.h"
#include "input/xml/XmlEdgeEnds.h"
#include "input/xml/XmlEventReader.h"

using ValueSyntax::ValueError;

namespace {

constexpr std::string_view graphml_namespace = "http://graphml.graphdrawing.org/xmlns";

// The local name of an element in the GraphML namespace or in none; empty
// for an element of another namespace.
std::string_view graphmlName(const XmlName& name) {
  const char* local = name.localIn(graphml_namespace, true);
  return local ? std::string_view(local) : std::string_view();
}

}  // namespace

GraphmlReader::GraphmlReader(XmlEventReader& xml, GraphBuilder& builder, std::vector<GraphmlDataContent*> contents)
    : _xml(xml), _builder(builder), _table(builder), _contents(std::move(contents)) {}

bool GraphmlReader::isRoot(const XmlName& name) { return graphmlName(name) == "graphml"; }

void GraphmlReader::startElement(const XmlName& name, const XmlAttributes& attributes) {
  // Skipped and foreign content is dealt with before the name is looked at, so an element called
  // graph or node inside it is not taken for one of the file's.
  if (_state == State::Skip) {
    ++_skip_depth;
    return;
  }
  if (_state == State::Content) {
    ++_content_depth;
    return _content->startElement(name, attributes);
  }
  const std::string_view local = graphmlName(name);
  switch (_state) {
    case State::Document:
      _state = State::Graphml;
      return;
    case State::Graphml:
      return startInGraphml(local, attributes);
    case State::Key:
      // The default of another tool's key is that tool's markup.
      return local == "default" && !_key.content ? startValue(State::KeyDefault) : skip();
    case State::Graph:
      return startInGraph(local, attributes);
    case State::Node:
    case State::Edge:
      return startInElement(local, attributes);
    case State::KeyDefault:
    case State::Data:
      return _xml.fail("a value is text, but this one holds an element <" + shown(name.local()) + ">");
    case State::Content:
    case State::Skip:
    case State::Done:
      return;
  }
}

void GraphmlReader::startInGraphml(std::string_view name, const XmlAttributes& attributes) {
  if (name == "key") return startKey(attributes);
  if (name == "graph" && !attributes.value("edgedefault").empty())
    _builder.views().hints().edges_directed = attributes.value("edgedefault") == "directed";
  if (name == "graph") return startGraph(attributes);
  if (name == "data" && startContent(attributes, owner())) return;
  skip();
}

void GraphmlReader::startInGraph(std::string_view name, const XmlAttributes& attributes) {
  if (name == "node") return startNode(attributes);
  if (name == "edge") return startEdge(attributes);
  if (name == "hyperedge") ++_hyperedges;
  if (name == "data" && startContent(attributes, owner())) return;
  skip();
}

// The children of a node or an edge: its data, and a graph nested in it,
// whose elements join the one graph; ports are passed over.
void GraphmlReader::startInElement(std::string_view name, const XmlAttributes& attributes) {
  if (name == "data") return startData(attributes);
  if (name == "graph") {
    // Nodes and edges of the nested graph overwrite the fields that tell which element is being
    // read, so they are saved here and put back in endGraph(); data after the nested graph then
    // still reach their owner.
    _parents.push_back(Parent{_in_node, _node, _edge, _edge_pending});
    _state = State::Graph;
    return;
  }
  skip();
}

void GraphmlReader::startKey(const XmlAttributes& attributes) {
  // The keys are resolved when the graph starts, and pointers to them are kept from then on, so a
  // later key would miss its column and could move the others.
  if (_graph_seen) return _xml.fail("a <key> after the <graph>: keys come first");
  _key = GraphmlKey();
  _key.at = _xml.here();
  _key.id = attributes.value("id");
  if (_key.id.empty()) return _xml.fail("a <key> without an id");
  _key.name = attributes.value("attr.name");
  _key.type = attributes.value("attr.type");
  _key.domain_text = attributes.value("for");
  _key.domain = GraphmlKeys::domainOf(_key.domain_text);
  attributes.forEach([this](const XmlName& name, std::string_view value) {
    _key.attributes.emplace_back(name.raw(), value);
  });
  claim(_key);
  _state = State::Key;
}

void GraphmlReader::startGraph(const XmlAttributes& attributes) {
  if (_graph_seen) return _xml.fail("the file holds a second <graph>; only one is read");
  _graph_seen = true;
  _canonical_ids = attributes.value("parse.nodeids") == "canonical";
  if (resolveKeys()) _state = State::Graph;
}

void GraphmlReader::startNode(const XmlAttributes& attributes) {
  const std::string_view id = attributes.value("id");
  if (id.empty()) return _xml.fail("a <node> without an id");
  std::string problem;
  if (!_builder.addNode(id, _node, problem)) return _xml.fail(problem);
  _in_node = true;
  _state = State::Node;
}

// An edge is attached to its nodes whatever ports it names.
void GraphmlReader::startEdge(const XmlAttributes& attributes) {
  EdgeEnd source, target;
  if (!readEdgeEnds(_xml, attributes, source, target)) return;
  if (attributes.value("directed") == "true") _builder.views().hints().edges_directed = true;
  size_t waiting = 0;
  std::string problem;
  if (!_builder.addEdge(source, target, _edge, waiting, problem)) return _xml.fail(problem);
  _edge_pending = !_edge.isValid();
  if (_edge_pending) _pending.add();
  _in_node = false;
  _state = State::Edge;
}

void GraphmlReader::startData(const XmlAttributes& attributes) {
  const std::string_view key_id = attributes.value("key");
  if (key_id.empty()) return _xml.fail("a <data> without a key");
  _data_key = dataKey(key_id);
  if (!_data_key) {
    if (!_xml.failed() && _state != State::Skip) skip();
    return;
  }
  if (_data_key->content) {
    startContent(attributes, owner());
    return;
  }
  if (!_data_key->isRead()) return skip();
  startValue(State::Data);
}

// The key of a data element of the node or edge being read; nullptr when
// its data are passed over, or the reading fails. A key of the other
// domain is read as given, with one warning in the end.
GraphmlKey* GraphmlReader::dataKey(std::string_view key_id) {
  // Data of an edge's key on a node are not found by the first search; findAny() then gives that
  // key, and they are counted and read as the node's.
  GraphmlKey* key = _in_node ? _keys.findForNodes(key_id) : _keys.findForEdges(key_id);
  if (key) return key;
  GraphmlKey* other = _keys.findAny(key_id);
  if (!other) {
    _xml.fail("no <key> has the id " + quoted(key_id));
    return nullptr;
  }
  // Data of the graph's or a port's keys on a node are none of the drawing's.
  if (!other->servesNodes() && !other->servesEdges()) return nullptr;
  ++_data_of_other_domains;
  return other;
}

// Hands a data element of a key that another tool's reader claims to that
// reader; false when no reader claims it.
bool GraphmlReader::startContent(const XmlAttributes& attributes, const GraphmlDataOwner& owner) {
  const std::string_view key_id = attributes.value("key");
  GraphmlKey* key = _data_key;
  // Here _data_key, if set, is left over from a node or an edge, so the claimed keys are searched
  // by id instead.
  if (owner.kind == GraphmlDataOwner::Kind::Document || owner.kind == GraphmlDataOwner::Kind::Graph) {
    key = nullptr;
    for (GraphmlKey& candidate : _keys.all())
      if (candidate.content && candidate.id == key_id) key = &candidate;
  }
  if (!key || !key->content) return false;
  // Another tool's reader needs a real edge, so the markup of a pending one goes to a recorder and
  // is replayed once the edge is made. The state is read here before it changes to Content below.
  _content = _state == State::Edge && _edge_pending ? &_pending.recorder() : key->content;
  _after_content = _state;
  _content_depth = 0;
  _state = State::Content;
  _content->begin(*key, owner);
  return true;
}

// Tells the owner from the state, so it must be called before startContent() or skip() changes
// that. For a pending edge the edge given here is not its own; the replay gets a new owner.
GraphmlDataOwner GraphmlReader::owner() const {
  GraphmlDataOwner owner;
  if (_state == State::Graphml) owner.kind = GraphmlDataOwner::Kind::Document;
  if (_state == State::Graph) owner.kind = GraphmlDataOwner::Kind::Graph;
  if (_state == State::Node) {
    owner.kind = GraphmlDataOwner::Kind::Node;
    owner.node = _node;
  }
  if (_state == State::Edge) {
    owner.kind = GraphmlDataOwner::Kind::Edge;
    owner.edge = _edge;
  }
  return owner;
}

void GraphmlReader::startValue(State value_state) {
  _value.clear();
  _state = value_state;
}

void GraphmlReader::skip() {
  _after_skip = _state;
  _state = State::Skip;
  // The count starts at 1 for the skipped element itself: with one child it goes 1, 2, 1, 0, and
  // at 0 the state from before returns.
  _skip_depth = 1;
}

void GraphmlReader::characters(std::string_view text) {
  // The text of one value may come in several calls, so the pieces are appended, each with its
  // position, and read only at the end tag.
  if (_state == State::Data || _state == State::KeyDefault) _value.append(text, _xml.here());
  if (_state == State::Content) _content->characters(text);
}

void GraphmlReader::endElement(const XmlName& name) {
  switch (_state) {
    case State::Skip:
      if (--_skip_depth == 0) _state = _after_skip;
      return;
    case State::Content:
      // The data element itself counts as 0. With one child inside, the child's end tag finds 1
      // and is passed on; the end tag of the data finds 0 and closes the content.
      if (_content_depth-- > 0) return _content->endElement(name);
      return endContent();
    case State::KeyDefault:
      return endDefault();
    case State::Key:
      return endKey();
    case State::Data:
      return endData();
    case State::Node:
    case State::Edge:
      _state = State::Graph;
      return;
    case State::Graph:
      return endGraph();
    case State::Graphml:
      return endGraphml();
    case State::Document:
    case State::Done:
      return;
  }
}

void GraphmlReader::endContent() {
  _state = _after_content;
  _content->end();
}

void GraphmlReader::endDefault() {
  // An empty element brings no text and so no position; the end tag gives one for a fault to point
  // at. An empty default still counts as a default.
  if (_value.empty()) _value.startAt(_xml.here());
  _key.has_default = true;
  _key.default_text = _value;
  _state = State::Key;
}

void GraphmlReader::endKey() {
  // Both are copied first because the key is moved into add(), and the message needs them if it is
  // refused.
  const InputPosition at = _key.at;
  const std::string id = _key.id;
  if (!_keys.add(std::move(_key)))
    return _xml.failAt(at, "a second <key> with the id " + quoted(id) + " for the same elements");
  _state = State::Graphml;
}

void GraphmlReader::endData() {
  if (_value.empty()) _value.startAt(_xml.here());
  _state = _in_node ? State::Node : State::Edge;
  if (_edge_pending && !_in_node) {
    std::string problem;
    if (!_builder.keepWithWaitingEdge(sizeof(PendingEdges::Value) + _value.text().size(), problem))
      return _xml.fail(problem);
    return _pending.addValue(_data_key, _value);
  }
  setValue(*_data_key, _value);
}

// Sets the value of the node or edge being read; false, failing, on a fault.
bool GraphmlReader::setValue(const GraphmlKey& key, const ValueText& value) {
  return _in_node ? set(key, _node, value) : set(key, _edge, value);
}

bool GraphmlReader::set(const GraphmlKey& key, ValueTarget target, const ValueText& value) {
  ValueError error;
  if (_table.set(*key.attribute, target, value.text(), error,
                 [&value](size_t offset) { return placeText(value.placeOf(offset)); }))
    return true;
  _xml.failAt(value.placeOf(error.offset), error.message);
  return false;
}

// The end of a graph: of one nested in a node or an edge, whose reading
// goes on, or of the file's graph, whose pending edges are made now.
void GraphmlReader::endGraph() {
  if (!_parents.empty()) {
    const Parent parent = _parents.back();
    _parents.pop_back();
    _in_node = parent.is_node;
    _node = parent.node;
    _edge = parent.edge;
    _edge_pending = parent.edge_pending;
    _state = _in_node ? State::Node : State::Edge;
    return;
  }
  _state = State::Graphml;
  makePendingEdges();
}

void GraphmlReader::makePendingEdges() {
  InputError error;
  const bool made = _builder.makeWaitingEdges(
      [this](size_t waiting, vlm::edge e, InputError&) {
        _edge = e;
        _in_node = false;
        const PendingEdges::Edge& pending = _pending.edge(waiting);
        for (const PendingEdges::Value& value : pending.values)
          if (!setValue(*value.key, value.text)) return false;
        GraphmlDataOwner owner;
        owner.kind = GraphmlDataOwner::Kind::Edge;
        owner.edge = e;
        for (const PendingEdges::Content& content : pending.contents) PendingEdges::replay(content, owner);
        return true;
      },
      error);
  if (!made && !_xml.failed()) _xml.failAt(error.position, error.message);
  _pending.clear();
}

void GraphmlReader::endGraphml() {
  if (!_graph_seen) return _xml.fail("the file holds no <graph>");
  if (_hyperedges)
    _builder.warn("the file holds " + std::to_string(_hyperedges) +
                  (_hyperedges == 1 ? " hyperedge; it is" : " hyperedges; they are") + " passed over");
  if (_data_of_other_domains)
    _builder.warn(_data_of_other_domains == 1
                      ? std::string("one data element uses a key declared for other elements; it is read as given")
                      : std::to_string(_data_of_other_domains) +
                            " data elements use a key declared for other elements; they are read as given");
  _unknown_types.warn(_builder, "; GraphML's are boolean, int, long, float, double and string");
  _table.finish();
  for (GraphmlDataContent* content : _contents) content->finish();
  _state = State::Done;
}

// The first reader of another tool that claims the key reads its data.
void GraphmlReader::claim(GraphmlKey& key) {
  for (GraphmlDataContent* content : _contents)
    if (content->claims(key)) {
      key.content = content;
      return;
    }
}

// Once all keys are known: their properties, the view properties that
// keys of other tools stand in for, and the defaults.
bool GraphmlReader::resolveKeys() {
  const bool by_graph_tool = writtenByGraphTool();
  if (by_graph_tool) _table.setRules(graph_tool_types::graph_tool_rules);
  const bool by_igraph = writtenByIgraph();
  for (GraphmlKey& key : _keys.all())
    if (key.isRead() && !declare(key)) return false;
  _table.chooseStandIns(by_igraph ? igraph_conventions : by_graph_tool ? graph_tool_conventions : ToolConventions());
  warnOfTextsKept();
  std::string problem;
  if (!_builder.requirementsMet(problem)) {
    _xml.fail(problem);
    return false;
  }
  for (GraphmlKey& key : _keys.all())
    if (!applyDefault(key)) return false;
  return true;
}

// igraph names each key by its domain and its attribute: "v_x", "e_color".
bool GraphmlReader::writtenByIgraph() {
  bool any = false;
  for (const GraphmlKey& key : _keys.all()) {
    if (!key.isRead()) continue;
    // A node key named x must have the id v_x. One read key that differs, or that serves all
    // elements, settles it as false; so does a file without read keys.
    const char* prefix = key.domain == KeyDomain::Node ? "v_" : key.domain == KeyDomain::Edge ? "e_" : nullptr;
    if (!prefix || key.id != prefix + key.name) return false;
    any = true;
  }
  return any;
}

// graph-tool writes attr.types of its own: "short", its vectors and its
// objects; and a graph of none of them with canonical node ids and its
// keys numbered "key0", "key1" ... in their order.
bool GraphmlReader::writtenByGraphTool() {
  bool numbered = !_keys.all().empty();
  size_t number = 0;
  for (const GraphmlKey& key : _keys.all()) {
    if (key.isRead() && graph_tool_types::ofGraphmlOnly(key.type)) return true;
    numbered = numbered && key.id == "key" + std::to_string(number++);
  }
  return numbered && _canonical_ids;
}

// graph-tool's vectors and objects that stand in for no view are kept as
// the text its writer makes of them, their items not read: one warning names them.
void GraphmlReader::warnOfTextsKept() {
  std::vector<std::string> kept;
  for (GraphmlKey& key : _keys.all()) {
    if (!key.graph_tool_text || !key.attribute) continue;
    if (key.attribute->node_role != AttributeTable::Role::None || key.attribute->edge_role != AttributeTable::Role::None)
      continue;
    const std::string text = quoted(key.name) + " (" + shown(key.type) + ")";
    // A node key and an edge key may share a name.
    if (std::find(kept.begin(), kept.end(), text) == kept.end()) kept.push_back(text);
  }
  if (kept.empty()) return;
  std::string names;
  for (size_t i = 0; i < kept.size(); ++i)
    names += (i == 0 ? "" : i + 1 == kept.size() ? " and " : ", ") + kept[i];
  _builder.warn(std::string(kept.size() == 1 ? "the key " : "the keys ") + names +
                (kept.size() == 1 ? " holds" : " hold") +
                " graph-tool's vectors or objects: each value is kept as its text, its items passed over");
}

bool GraphmlReader::declare(GraphmlKey& key) {
  ValueKind declared = ValueKind::String;
  if (!GraphmlKeys::declaredKind(key.type, declared)) {
    if (const graph_tool_types::Type* type = graph_tool_types::ofGraphmlOnly(key.type)) {
      declared = type->kind;
      key.graph_tool_text = graph_tool_types::keptAsText(*type);
    } else {
      _unknown_types.add([&] { return quoted(key.id) + " of " + quoted(key.type) + " at " + placeText(key.at); });
    }
  }
  std::string problem;
  key.attribute = _table.declare(key.name, key.servesNodes(), key.servesEdges(), declared, problem);
  if (!key.attribute) _xml.failAt(key.at, "the key " + quoted(key.id) + " " + problem);
  return key.attribute != nullptr;
}

// A default serves every element of the key's domain that has no data of it.
bool GraphmlReader::applyDefault(GraphmlKey& key) {
  if (!key.has_default || !key.isRead()) return true;
  return (!key.servesNodes() || set(key, ValueTarget::defaultOf(true), key.default_text)) &&
         (!key.servesEdges() || set(key, ValueTarget::defaultOf(false), key.default_text));
}
