/*
 * Walks a graph recursively and replays it as calls on a DOT handler. tell() opens the graph and
 * builds a root holding every node and edge; body() writes a graph's subgraphs first, each through
 * body() again, and then the nodes and edges they did not hold. Nodes and edges go by their index
 * in the graph, so a lower number means an earlier place in the order. A false from the handler is
 * passed up and ends the walk.
 */
#include "GraphvizWriteOrder.h"

#include <algorithm>
#include <numeric>

#include "input/dot/DotGraphHandler.h"

namespace {

// Stands for a node not yet numbered by the handler, or one without a predecessor; as the largest
// uint32_t it gives way to any tail in std::min.
constexpr uint32_t none = uint32_t(-1);

}  // namespace

// The result is built on the address of the caller's piece, which must outlive its use.
DotText GraphvizWriteOrder::text(const GraphvizGraph::Text& text, DotPiece& piece) const {
  piece = {0, text.at};
  return {_graph.text(text), text.html, &piece, 1};
}

// The result points into _attributes and _pieces, which the next call overwrites, so it has to be
// used up before then. Both are sized before the loop because each entry takes the address of its
// piece.
DotAttributes GraphvizWriteOrder::attributes(DotKind kind, const GraphvizGraph::Attributes& of) {
  _pieces.resize(of.count);
  _attributes.resize(of.count);
  std::vector<std::string_view>& names = _names[size_t(kind)];
  if (names.size() < _graph.names(kind).size())
    for (size_t id = names.size(); id < _graph.names(kind).size(); ++id) names.push_back(_graph.names(kind).name(uint32_t(id)));
  const GraphvizGraph::Attribute* attribute = _graph.allAttributes().data() + of.first;
  for (size_t i = 0; i < of.count; ++i, ++attribute) {
    _pieces[i] = {0, attribute->value.at};
    _attributes[i] = {attribute->name, names[attribute->name],
                      {_graph.text(attribute->value), attribute->value.html, &_pieces[i], 1}, 0};
    if (attribute->value.points) {
      _attributes[i].points = _graph.points(attribute->value);
      _attributes[i].point_count = attribute->value.size;
    }
  }
  return {_attributes.data(), _attributes.size()};
}

bool GraphvizWriteOrder::tell() {
  const size_t node_count = _graph.nodes.size(), edge_count = _graph.edges.size();
  _handled.assign(node_count, none);
  _told_nodes.assign(node_count, false);
  _told_edges.assign(edge_count, false);
  DotPiece name_piece;
  if (!_handler.beginGraph(_graph.strict, _graph.directed, text(_graph.name, name_piece)) ||
      !_handler.graphStatement(0, attributes(DotKind::Graph, _graph.attributes)))
    return false;
  Members root;
  root.nodes.resize(node_count);
  std::iota(root.nodes.begin(), root.nodes.end(), 0);
  root.edges.resize(edge_count);
  std::iota(root.edges.begin(), root.edges.end(), 0);
  // A subgraph listed by another is left to that one's body(): with 0 listing 1 out of three, the
  // root gets 0 and 2.
  std::vector<bool> nested(_graph.subgraphs.size(), false);
  for (const GraphvizGraph::Subgraph& subgraph : _graph.subgraphs)
    for (uint32_t inner : subgraph.subgraphs)
      if (inner < nested.size()) nested[inner] = true;
  for (uint32_t s = 0; s < _graph.subgraphs.size(); ++s)
    if (!nested[s]) root.subgraphs.push_back(s);
  root.attributes = &_graph.attributes;
  return body(root) && _handler.endGraph();
}

// Graphviz writes an anonymous subgraph only where one of its attributes
// differs from the graph around it (any attribute it has not is empty);
// the drawing operations of -Tjson and their version are not the graph's.
bool GraphvizWriteOrder::kept(uint32_t subgraph, const GraphvizGraph::Attributes& around) const {
  const GraphvizGraph::Subgraph& sub = _graph.subgraphs[subgraph];
  if (!_graph.text(sub.name).empty() && _graph.text(sub.name)[0] != '%') return true;
  auto differ = [&](const GraphvizGraph::Attributes& some, const GraphvizGraph::Attributes& others) {
    for (size_t i = some.first; i < some.first + some.count; ++i) {
      const GraphvizGraph::Attribute& attribute = _graph.allAttributes()[i];
      const std::string_view name = _graph.names(DotKind::Graph).name(attribute.name);
      if (name.substr(0, 1) == "_" || name == "xdotversion") continue;
      const GraphvizGraph::Text* other = _graph.find(others, DotKind::Graph, name);
      if (_graph.text(attribute.value) != (other ? _graph.text(*other) : std::string_view())) return true;
    }
    return false;
  };
  // Both directions are needed: where the graph around has color=red and the subgraph has no
  // color, only the second pass sees the difference, "red" against empty.
  return differ(sub.attributes, around) || differ(around, sub.attributes);
}

// The subgraphs written in a graph: those kept, and within those passed over the ones they keep.
void GraphvizWriteOrder::keptWithin(const std::vector<uint32_t>& subgraphs, const GraphvizGraph::Attributes& around,
                                    std::vector<uint32_t>& written) const {
  // A subgraph passed over is not written, so those inside it are still compared with the
  // attributes of the graph around it.
  for (uint32_t s : subgraphs) {
    if (s >= _graph.subgraphs.size()) continue;
    if (kept(s, around))
      written.push_back(s);
    else
      keptWithin(_graph.subgraphs[s].subgraphs, around, written);
  }
}

bool GraphvizWriteOrder::subgraphs(const std::vector<uint32_t>& within, const GraphvizGraph::Attributes& around) {
  std::vector<uint32_t> written;
  keptWithin(within, around, written);
  for (uint32_t s : written) {
    const GraphvizGraph::Subgraph& sub = _graph.subgraphs[s];
    const uint32_t number = _next_subgraph++;
    DotPiece name_piece;
    if (!_handler.beginSubgraph(number, text(sub.name, name_piece), true, {}) ||
        !_handler.graphStatement(number, attributes(DotKind::Graph, sub.attributes)))
      return false;
    Members members;
    members.nodes = sub.nodes;
    members.edges = sub.edges;
    // body() expects its members in the graph's order, which the subgraph's own lists need not
    // have; the copies are sorted and the graph is left alone.
    std::sort(members.nodes.begin(), members.nodes.end());
    std::sort(members.edges.begin(), members.edges.end());
    members.subgraphs = sub.subgraphs;
    members.attributes = &sub.attributes;
    if (!body(members) || !_handler.endSubgraph(number)) return false;
  }
  return true;
}

bool GraphvizWriteOrder::body(const Members& members) {
  if (!subgraphs(members.subgraphs, *members.attributes)) return false;
  // What the subgraphs written here hold is written within them.
  std::vector<uint32_t> written;
  keptWithin(members.subgraphs, *members.attributes, written);
  std::vector<bool> node_within, edge_within;
  // Without written subgraphs both vectors stay empty, which the tests below take as nothing held
  // elsewhere.
  if (!written.empty()) {
    node_within.assign(_graph.nodes.size(), false);
    edge_within.assign(_graph.edges.size(), false);
    for (uint32_t s : written) {
      for (uint32_t n : _graph.subgraphs[s].nodes)
        if (n < node_within.size()) node_within[n] = true;
      for (uint32_t e : _graph.subgraphs[s].edges)
        if (e < edge_within.size()) edge_within[e] = true;
    }
  }
  // Each node's first predecessor within these members, and its edges out
  // in their order: those of node n from out_from[n] to out_from[n + 1].
  const size_t node_count = _graph.nodes.size();
  std::vector<uint32_t> first_predecessor(node_count, none);
  // A counting sort by tail that keeps the order of edges: for three nodes and edges with tails 0,
  // 2, 0 the sums become 0, 2, 2, 3 and out holds edges 0, 2, 1.
  std::vector<size_t> out_from(node_count + 1, 0);
  for (uint32_t e : members.edges) {
    const GraphvizGraph::Edge& edge = _graph.edges[e];
    first_predecessor[edge.head] = std::min(first_predecessor[edge.head], edge.tail);
    ++out_from[edge.tail + 1];
  }
  for (size_t n = 0; n < node_count; ++n) out_from[n + 1] += out_from[n];
  std::vector<uint32_t> out(members.edges.size());
  {
    std::vector<size_t> next(out_from.begin(), out_from.end() - 1);
    for (uint32_t e : members.edges) out[next[_graph.edges[e].tail]++] = e;
  }
  // Whether n is due while the node `after` is being written: not held by a written subgraph, not
  // earlier than `after`, and without a predecessor earlier than `after`. With edges 0->2 and
  // 1->2, node 2 is due at node 0, just before the first edge, and no longer at node 1 or at its
  // own turn.
  auto written_here = [&](uint32_t n, uint32_t after) {
    if (!node_within.empty() && node_within[n]) return false;
    return n >= after && (first_predecessor[n] == none || first_predecessor[n] >= after);
  };
  for (uint32_t n : members.nodes) {
    if (written_here(n, n) && !node(n)) return false;
    // Keeps a self-loop, or a run of parallel edges to one head, from writing that head again.
    uint32_t previous = n;
    for (size_t i = out_from[n]; i < out_from[n + 1]; ++i) {
      const uint32_t e = out[i];
      const uint32_t head = _graph.edges[e].head;
      if (head != previous && written_here(head, n)) {
        if (!node(head)) return false;
        previous = head;
      }
      if ((edge_within.empty() || !edge_within[e]) && !edge(e)) return false;
    }
  }
  return true;
}

// Does not stop at a node already told: one held by two written subgraphs gets a statement in
// each, which places it in both.
bool GraphvizWriteOrder::node(uint32_t n) {
  const GraphvizGraph::Node& of = _graph.nodes[n];
  DotPiece name_piece;
  const DotText name = text(of.name, name_piece);
  bool made = false;
  const uint32_t number = _handler.node(name, made);
  // The handler returns a number here, not a bool, so a failure shows only in its fault.
  if (!static_cast<const DotGraphHandler&>(_handler).fault().message.empty()) return false;
  _handled[n] = number;
  _told_nodes[n] = true;
  return _handler.nodeStatement(number, name, {}, attributes(DotKind::Node, of.attributes));
}

bool GraphvizWriteOrder::edge(uint32_t e) {
  // An edge held by several subgraphs is told in the first one written; meeting it again is no
  // failure.
  if (_told_edges[e]) return true;
  _told_edges[e] = true;
  const GraphvizGraph::Edge& of = _graph.edges[e];
  // An end not written before its edge, which Graphviz's order never leaves.
  for (uint32_t end : {of.tail, of.head})
    if (!_told_nodes[end] && !node(end)) return false;
  const uint32_t number = _handler.edge(_handled[of.tail], _handled[of.head], DotText{});
  return _handler.edgeStatement(number, {}, {}, attributes(DotKind::Edge, of.attributes));
}
