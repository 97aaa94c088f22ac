/*
 * Turns the events of a JSON parse into a GraphvizGraph. A stack, _open, tells which part each
 * event falls in, and _passing counts the open levels whose content is ignored. Names and
 * attributes go into the graph's store as they come, while objects and edges are gathered in _read
 * and set aside, because their numbers may refer to things not read yet. finish, run once the
 * parse is over, turns those numbers into places in the graph's lists and checks them. A failure
 * leaves its place and message in _fault and returns false.
 */
#include "GraphvizJsonDocument.h"

#include <algorithm>
#include <new>
#include <string_view>

#include "input/drawing/InputBounds.h"
#include "input/drawing/MessageText.h"
#include "input/json/JsonText.h"
#include "strings/AsciiText.h"

namespace {

// The elements of Graphviz's HTML-like labels.
constexpr std::string_view html_elements[] = {"table", "tr", "td", "font", "b", "i", "u", "o", "s",
                                              "sub", "sup", "br", "hr", "vr", "img"};

// Whether an element of an HTML-like label starts at text[at], just after its "<".
bool startsElement(std::string_view text, size_t at) {
  // A closing tag counts as well: "</b>" is looked at from its "b".
  if (at < text.size() && text[at] == '/') ++at;
  size_t end = at;
  while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || (text[end] >= 'A' && text[end] <= 'Z'))) ++end;
  // The name has to be there and to be ended: "<br/>" gives "br", while "< b" and a "<b" that ends
  // the text give no element.
  if (end == at || end == text.size() || !(text[end] == '>' || text[end] == '/' || ascii_text::isBlank(text[end])))
    return false;
  const std::string name = ascii_text::lowered(text.substr(at, end - at));
  for (std::string_view element : html_elements)
    if (name == element) return true;
  return false;
}

// Graphviz's JSON gives an HTML label without the <...> that marks it in
// DOT: a label is taken for one where it holds an element of them,
// <TABLE>, <B>, <BR/>, and its brackets balance; on a record, whose
// fields' ports are written <port>, only where it has no fields.
bool looksHtml(std::string_view text, bool on_record) {
  // "x->y" fails at its ">", where the depth falls to -1; "a < b" ends at depth 1; "<port>"
  // balances but holds no known element.
  int depth = 0;
  bool element = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '<') {
      ++depth;
      element = element || startsElement(text, i + 1);
    }
    if (c == '>' && --depth < 0) return false;
    // Only outside brackets do these divide a record into fields: "<b>x</b>|y" is refused at its
    // "|".
    if (on_record && depth == 0 && (c == '|' || c == '{')) return false;
  }
  return element && depth == 0;
}

}  // namespace

void GraphvizJsonDocument::reserveFor(uint64_t bytes, uint64_t bytes_per_element) {
  // bytes_per_element must not be zero. The room is only a help: when it can't be had, the lists
  // grow as they are filled.
  const uint64_t elements = std::min<uint64_t>(bytes, uint64_t(1) << 34) / bytes_per_element;
  try {
    _nodes.reserve(size_t(elements));
    _edges.reserve(size_t(elements));
  } catch (const std::bad_alloc&) {
  }
}

// The objects of a file repeat their members in one order: the one after
// the last is looked at first.
void GraphvizJsonDocument::meetKey(std::string_view name) {
  // With members a, b, c in each object, b and c are found here, and the a that follows c through
  // the map.
  const size_t next = _key + 1;
  if (next < _keys.size() && _keys[next].name == name) {
    _key = next;
    return;
  }
  const auto found = _key_numbers.find(name);
  if (found != _key_numbers.end()) {
    _key = found->second;
    return;
  }
  static constexpr std::pair<std::string_view, Word> words[] = {
      {"name", Word::Name},       {"_gvid", Word::Gvid},   {"tail", Word::Tail},     {"head", Word::Head},
      {"_subgraph_cnt", Word::SubgraphCount},              {"directed", Word::Directed}, {"strict", Word::Strict},
      {"objects", Word::Objects}, {"edges", Word::Edges},  {"nodes", Word::Nodes},   {"subgraphs", Word::Subgraphs},
      {"label", Word::Label}};
  KnownKey& key = _keys.emplace_back();
  key.name = _key_names.emplace_back(name);
  for (const auto& [text, word] : words)
    if (name == text) key.word = word;
  _key = _keys.size() - 1;
  _key_numbers.emplace(_key_names.back(), _key);
}

uint32_t GraphvizJsonDocument::nameNumber(DotKind kind) {
  // Each kind numbers its names apart, so a key met on both nodes and edges keeps a number for
  // each, asked of the graph at its first use.
  uint32_t& number = _keys[_key].numbers[size_t(kind)];
  if (number == no_number) number = _graph.nameNumber(kind, _keys[_key].name);
  return number;
}

void GraphvizJsonDocument::done() {
  // The next token is looked for from here. A handler that accepted an event without calling this
  // would leave the places of later texts and faults too early.
  _last_end = _text.Tell();
  _text.keepFrom(_last_end);
}

bool GraphvizJsonDocument::fail(uint64_t at, const std::string& message) {
  // The result is false so that a handler can return the failure directly.
  _fault = {_text.placeOf(at), message};
  return false;
}

bool GraphvizJsonDocument::failHere(const std::string& message) { return fail(_text.tokenAfter(_last_end), message); }

void GraphvizJsonDocument::failOverrun() { failHere(input_bounds::valueTooLong("the value")); }

InputPosition GraphvizJsonDocument::placeOfValue() {
  InputPosition at = _text.placeOf(_text.tokenAfter(_last_end));
  // Past the opening quote, to the first character of the string.
  ++at.column;
  return at;
}

DotKind GraphvizJsonDocument::kindOfObject() const {
  if (_open.back() == In::Edge) return DotKind::Edge;
  if (_open.back() == In::Graph) return DotKind::Graph;
  // Subgraphs come before nodes: with a _subgraph_cnt of 2, objects 0 and 1 are subgraphs and
  // object 2 is the first node. The count has to be known before the objects come, since the kind
  // is chosen as each attribute is read.
  return _objects_read < size_t(_subgraph_count) ? DotKind::Graph : DotKind::Node;
}

bool GraphvizJsonDocument::Key(const char* text, unsigned length, bool) {
  if (length > input_bounds::value_bytes) return failHere(input_bounds::valueTooLong("the name"));
  // Names within a passed-over value get no number, and _key stays at the member that holds the
  // value.
  if (_passing == 0) meetKey(std::string_view(text, length));
  done();
  return true;
}

bool GraphvizJsonDocument::Bool(bool value) {
  if (_passing == 0 && _open.back() == In::Graph && (word() == Word::Directed || word() == Word::Strict)) {
    (word() == Word::Directed ? _graph.directed : _graph.strict) = value;
    done();
    return true;
  }
  return scalar("boolean");
}

// A value that is neither a string nor a number of the structure.
bool GraphvizJsonDocument::scalar(const char* kind) {
  if (_passing > 0) {
    done();
    return true;
  }
  if (_open.empty()) return failHere("Graphviz's JSON is an object, not a " + std::string(kind));
  if (_open.back() == In::Numbers) return failHere(std::string("expected a _gvid number, not a ") + kind);
  // Other members of other kinds are none of the drawing's.
  done();
  return true;
}

bool GraphvizJsonDocument::integer(int64_t value) {
  if (_passing > 0 || _open.empty()) return scalar("number");
  const In in = _open.back();
  // start pointed _numbers at one of the lists of _read when this array opened.
  if (in == In::Numbers) {
    _numbers->push_back(value);
  } else if (in == In::Graph && word() == Word::SubgraphCount) {
    if (value < 0) return failHere("_subgraph_cnt is a count, not " + std::to_string(value));
    _subgraph_count = value;
  } else if ((in == In::Object || in == In::Edge) && word() == Word::Gvid) {
    _read.gvid = value;
  } else if (in == In::Edge && (word() == Word::Tail || word() == Word::Head)) {
    (word() == Word::Tail ? _read.tail : _read.head) = value;
  }
  // A number that matched none of the cases above is dropped without a fault.
  done();
  return true;
}

bool GraphvizJsonDocument::String(const char* text, unsigned length, bool) {
  if (length > input_bounds::value_bytes) return failHere(input_bounds::valueTooLong("the string"));
  if (_passing > 0 || _open.empty()) return scalar("string");
  const In in = _open.back();
  if (in == In::Numbers) return scalar("string");
  // A string standing directly in "objects" or "edges" is accepted and ignored.
  if (in != In::Graph && in != In::Object && in != In::Edge) {
    done();
    return true;
  }
  const std::string_view value(text, length);
  const InputPosition at = placeOfValue();
  // On an edge, "name" is an attribute like others and falls through to the last case.
  if (word() == Word::Name && in != In::Edge) {
    (in == In::Graph ? _graph.name : _read.name) = _graph.keep(value, at);
    _read.has_name = in != In::Graph;
  } else if (in == In::Graph) {
    // The graph's own, kept apart from those of the objects read between them.
    _graph_attributes.emplace_back(member(), _graph.keep(value, at, word() == Word::Label && looksHtml(value, false)));
  } else {
    // Whether a label is HTML is left open here, since the shape that helps decide it may come
    // after the label.
    _graph.addAttribute(nameNumber(kindOfObject()), _graph.keep(value, at));
  }
  done();
  return true;
}

bool GraphvizJsonDocument::StartObject() { return start(true); }
bool GraphvizJsonDocument::StartArray() { return start(false); }
bool GraphvizJsonDocument::EndObject(unsigned) { return end(); }
bool GraphvizJsonDocument::EndArray(unsigned) { return end(); }

bool GraphvizJsonDocument::start(bool object) {
  // Passed-over levels are on the stack too, so the bound holds for content that is ignored.
  if (_open.size() >= size_t(input_bounds::nesting_depth))
    return failHere("the JSON nests deeper than " + std::to_string(input_bounds::nesting_depth) + " arrays and objects");
  // Whatever opens within a passed-over level is passed over as well. _passing equals the number
  // of Passed entries on the stack, and end takes one off for each.
  if (_passing > 0) {
    ++_passing;
    _open.push_back(In::Passed);
    done();
    return true;
  }
  In next = In::Passed;
  const In in = _open.empty() ? In::Document : _open.back();
  if (in == In::Document) {
    if (!object) return failHere("Graphviz's JSON is an object, not an array");
    next = In::Graph;
  } else if (in == In::Graph && !object && word() == Word::Objects) {
    next = In::Objects;
  } else if (in == In::Graph && !object && word() == Word::Edges) {
    next = In::Edges;
  } else if ((in == In::Objects || in == In::Edges) && object) {
    next = in == In::Objects ? In::Object : In::Edge;
    // A fresh record, so that no number or list of the last object stays in it. One record is
    // enough, because an object within an object or an edge is passed over.
    _read = Read();
    _read.at = _text.placeOf(_text.tokenAfter(_last_end));
  } else if ((in == In::Objects || in == In::Edges) && !object) {
    return failHere(std::string(in == In::Objects ? "an object of \"objects\"" : "an edge") + " is an object, not an array");
  } else if (in == In::Object && !object && (word() == Word::Nodes || word() == Word::Edges || word() == Word::Subgraphs)) {
    // In an object "edges" lists numbers, whereas in the graph it holds the edges themselves. The
    // pointer stays good while the array is open, as _read is replaced only when the next object
    // or edge opens.
    next = In::Numbers;
    _numbers = word() == Word::Nodes ? &_read.nodes : word() == Word::Edges ? &_read.edges : &_read.subgraphs;
  }
  if (next == In::Passed) ++_passing;
  _open.push_back(next);
  done();
  return true;
}

bool GraphvizJsonDocument::end() {
  const In closed = _open.back();
  _open.pop_back();
  if (closed == In::Passed) --_passing;
  if (closed == In::Graph) {
    // takeAttributes hands out all that was added since its last call. By now the objects and
    // edges have taken theirs, so this run holds the graph's own and nothing else.
    for (const auto& [name, value] : _graph_attributes) _graph.addAttribute(DotKind::Graph, name, value);
    _graph.attributes = _graph.takeAttributes();
  }
  if (closed == In::Object || closed == In::Edge) {
    // The order matters: the label is looked for among the attributes taken here, and
    // _objects_read moves on only after it has decided the kind and the list of this object.
    _read.attributes = _graph.takeAttributes();
    if (closed == In::Object) markHtmlLabel(_objects_read < size_t(_subgraph_count) ? DotKind::Graph : DotKind::Node);
    if (closed == In::Edge) {
      _edges.push_back(std::move(_read));
    } else {
      (_objects_read < size_t(_subgraph_count) ? _subgraphs : _nodes).push_back(std::move(_read));
      ++_objects_read;
    }
  }
  done();
  return true;
}

// Once an object's shape is known: whether its label was an HTML label.
void GraphvizJsonDocument::markHtmlLabel(DotKind kind) {
  // The pointer leads into the graph's own attributes, so the mark is set in place. Nothing may be
  // added while it is held, as that could move them.
  GraphvizGraph::Text* label = _graph.find(_read.attributes, kind, "label");
  if (!label) return;
  const GraphvizGraph::Text* shape = _graph.find(_read.attributes, kind, "shape");
  const std::string_view shape_name = shape ? _graph.text(*shape) : std::string_view();
  label->html = looksHtml(_graph.text(*label), shape_name == "record" || shape_name == "Mrecord");
}

bool GraphvizJsonDocument::finish() {
  // Every number of the graph's nodes, subgraphs and edges, to its place among them.
  std::unordered_map<int64_t, uint32_t> node_of, subgraph_of, edge_of;
  // With subgraphs numbered 0 and 1 and nodes 2 and 3, the nodes get the places 0 and 1, and an
  // edge from 2 to 3 becomes one from 0 to 1. Where subgraphs or edges repeat a number the first
  // keeps it; a repeated node number is a fault.
  for (uint32_t i = 0; i < _subgraphs.size(); ++i) subgraph_of.emplace(_subgraphs[i].gvid, i);
  for (uint32_t i = 0; i < _edges.size(); ++i) edge_of.emplace(_edges[i].gvid, i);
  for (uint32_t i = 0; i < _nodes.size(); ++i) {
    Read& node = _nodes[i];
    if (!node.has_name) {
      _fault = {node.at, "a node of \"objects\" without a name"};
      return false;
    }
    if (!node_of.emplace(node.gvid, i).second) {
      _fault = {node.at, "a second node with the _gvid " + std::to_string(node.gvid)};
      return false;
    }
    _graph.nodes.push_back({node.name, node.attributes});
  }
  // The node map has to be complete by now. Edges are added in the order of _edges, which keeps
  // the places in edge_of true for the graph's list.
  for (const Read& edge : _edges) {
    const auto tail = node_of.find(edge.tail), head = node_of.find(edge.head);
    if (tail == node_of.end() || head == node_of.end()) {
      // The tail is reported first when both are unknown, and a negative number is taken as one
      // that was not given.
      const int64_t missing = tail == node_of.end() ? edge.tail : edge.head;
      _fault = {edge.at, missing < 0 ? std::string("an edge without its tail and head")
                                     : "the edge names the node " + std::to_string(missing) + ", which \"objects\" has not"};
      return false;
    }
    _graph.edges.push_back({tail->second, head->second, edge.attributes});
  }
  for (const Read& read : _subgraphs) {
    GraphvizGraph::Subgraph subgraph;
    subgraph.name = read.name;
    subgraph.attributes = read.attributes;
    // Stops at the first unknown number, with the fault placed at the subgraph that names it. A
    // place may belong to a subgraph not yet added to the graph, since subgraph_of was filled
    // beforehand.
    auto resolve = [&](const std::vector<int64_t>& numbers, const std::unordered_map<int64_t, uint32_t>& of,
                       const char* what, std::vector<uint32_t>& into) {
      for (int64_t number : numbers) {
        const auto found = of.find(number);
        if (found == of.end()) {
          _fault = {read.at, "the subgraph " + quoted(_graph.text(read.name)) + " names the " + what + " " +
                                 std::to_string(number) + ", which the file has not"};
          return false;
        }
        into.push_back(found->second);
      }
      return true;
    };
    if (!resolve(read.nodes, node_of, "node", subgraph.nodes) || !resolve(read.edges, edge_of, "edge", subgraph.edges) ||
        !resolve(read.subgraphs, subgraph_of, "subgraph", subgraph.subgraphs))
      return false;
    _graph.subgraphs.push_back(std::move(subgraph));
  }
  return subgraphsNest();
}

// Each subgraph within one other at most, none within itself, nesting within the bound.
bool GraphvizJsonDocument::subgraphsNest() {
  constexpr uint32_t none = uint32_t(-1);
  std::vector<uint32_t> parent(_graph.subgraphs.size(), none);
  for (uint32_t s = 0; s < _graph.subgraphs.size(); ++s)
    for (uint32_t inner : _graph.subgraphs[s].subgraphs) {
      // This also refuses a subgraph named twice in the same list.
      if (parent[inner] != none || inner == s) {
        _fault = {_subgraphs[inner].at, "the subgraph " + quoted(_graph.text(_graph.subgraphs[inner].name)) +
                                            " is named within two subgraphs, or within itself"};
        return false;
      }
      parent[inner] = s;
    }
  // Two subgraphs that each hold the other pass the check above, with one parent apiece. Climbing
  // from either would not reach a top, so the bound on the depth is what ends the loop. The depth
  // counts the subgraph itself: one at the top has depth 1.
  for (uint32_t s = 0; s < parent.size(); ++s) {
    int depth = 0;
    for (uint32_t up = s; up != none; up = parent[up])
      if (++depth > input_bounds::nesting_depth) {
        _fault = {_subgraphs[s].at, "the subgraphs nest deeper than " + std::to_string(input_bounds::nesting_depth) +
                                        ", or within each other"};
        return false;
      }
  }
  return true;
}
