/*
 * Builds a hierarchy of graphs in which the root numbers all elements and subgraphs hold subsets
 * of them. An element's id is its position in the root's lists, so root membership is a range
 * check, while a subgraph keeps a list sorted by id plus one bit per id. Adding to a subgraph also
 * adds to its ancestors, so that a parent holds what its subgraphs hold. Properties and view names
 * are looked up from a graph towards the root.
 */
#include <vlm/Graph.h>

#include <algorithm>
#include <cassert>

namespace vlm {

namespace {

template <typename T>
class VectorIterator : public Iterator<T> {
public:
  explicit VectorIterator(const std::vector<T>& items) : _items(items) {}
  bool hasNext() override { return _pos < _items.size(); }
  T next() override { return _items[_pos++]; }

private:
  // Refers to the graph's own list, so the graph must outlive the iterator; the index below stays
  // usable when the list reallocates.
  const std::vector<T>& _items;
  size_t _pos = 0;
};

void mark(std::vector<bool>& members, uint32_t id) {
  if (id >= members.size()) members.resize(size_t(id) + 1, false);
  members[id] = true;
}

bool marked(const std::vector<bool>& members, uint32_t id) {
  // The bits reach only as far as the highest id added so far; ids beyond that are not members.
  return id < members.size() && members[id];
}

// Keeps the creation order of a subgraph's elements when they are added out of order.
template <typename T>
void insertSorted(std::vector<T>& list, std::vector<bool>& members, T element) {
  if (marked(members, element.id)) return;
  mark(members, element.id);
  // A newly created element has the highest id yet, so it is simply appended. Otherwise the place
  // is searched: adding 3 to {1, 5} gives {1, 3, 5}.
  if (list.empty() || list.back().id < element.id) {
    list.push_back(element);
    return;
  }
  auto at = std::lower_bound(list.begin(), list.end(), element,
                             [](T a, T b) { return a.id < b.id; });
  list.insert(at, element);
}

}  // namespace

Graph::Graph() : _super(nullptr), _root(this) {}

Graph::Graph(Graph* super, std::string name) : _super(super), _root(super->_root), _name(std::move(name)) {}

// Properties go first: they may point at subgraphs, never the reverse.
Graph::~Graph() {
  _properties.clear();
  _subgraphs.clear();
}

node Graph::addNode() {
  node n(static_cast<uint32_t>(_root->_nodes.size()));
  _root->_nodes.push_back(n);
  for (Graph* g = this; g != _root; g = g->_super) insertSorted(g->_nodes, g->_node_member, n);
  return n;
}

void Graph::addNode(node n) {
  if (this == _root || isElement(n)) return;
  // Ancestors first; the recursion ends at the root, where n must already exist.
  _super->addNode(n);
  insertSorted(_nodes, _node_member, n);
}

edge Graph::addEdge(node source, node target) {
  assert(isElement(source) && isElement(target));
  edge e(static_cast<uint32_t>(_root->_edges.size()));
  _root->_edges.push_back(e);
  // Appended in step with _edges, so an edge's id also finds its ends.
  _root->_ends.emplace_back(source, target);
  for (Graph* g = this; g != _root; g = g->_super) insertSorted(g->_edges, g->_edge_member, e);
  return e;
}

void Graph::addEdge(edge e) {
  if (this == _root || isElement(e)) return;
  _super->addEdge(e);
  // The edge brings its ends along, so that the subgraph holds both of its nodes.
  addNode(source(e));
  addNode(target(e));
  insertSorted(_edges, _edge_member, e);
}

bool Graph::isElement(node n) const {
  return this == _root ? n.id < _nodes.size() : marked(_node_member, n.id);
}

bool Graph::isElement(edge e) const {
  return this == _root ? e.id < _edges.size() : marked(_edge_member, e.id);
}

Iterator<node>* Graph::getNodes() const { return new VectorIterator<node>(_nodes); }
Iterator<edge>* Graph::getEdges() const { return new VectorIterator<edge>(_edges); }

Graph* Graph::addSubGraph(const std::string& name) {
  _subgraphs.push_back(std::unique_ptr<Graph>(new Graph(this, name)));
  return _subgraphs.back().get();
}

PropertyInterface* Graph::getLocalProperty(const std::string& name) const {
  auto found = _properties.find(name);
  return found == _properties.end() ? nullptr : found->second.get();
}

PropertyInterface* Graph::getProperty(const std::string& name) const {
  for (const Graph* g = this; g; g = g->_super)
    if (PropertyInterface* p = g->getLocalProperty(name)) return p;
  return nullptr;
}

std::vector<std::string> Graph::getProperties() const {
  std::vector<std::string> names;
  for (const Graph* g = this; g; g = g->_super)
    for (const auto& entry : g->_properties)
      if (std::find(names.begin(), names.end(), entry.first) == names.end()) names.push_back(entry.first);
  return names;
}

void Graph::reserve(size_t nodes, size_t edges) {
  _nodes.reserve(nodes);
  _edges.reserve(edges);
  if (this == _root) _ends.reserve(edges);
}

void Graph::setViewProperty(View view, const std::string& name) {
  const size_t index = static_cast<size_t>(view);
  if (_view_names.size() <= index) _view_names.resize(index + 1);
  _view_names[index] = name;
}

const std::string& Graph::viewPropertyName(View view) const {
  const size_t index = static_cast<size_t>(view);
  // An empty name counts as unset, so the search goes on to the parent.
  for (const Graph* g = this; g; g = g->_super)
    if (index < g->_view_names.size() && !g->_view_names[index].empty()) return g->_view_names[index];
  static const std::vector<std::string> own_names = [] {
    std::vector<std::string> names;
    for (const ViewProperty& row : view_properties) names.emplace_back(row.name);
    return names;
  }();
  // The rows follow the order of View, so the view's number finds its default name.
  return own_names[index];
}

}  // namespace vlm
