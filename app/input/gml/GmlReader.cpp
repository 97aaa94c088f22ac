/*
 * Builds a graph from the parser's events, following the open lists with a stack of states. Values
 * met inside a node or an edge, its graphics included, gather in the one _element, and are applied
 * when its "]" comes, since an id, source or target may stand anywhere in the list. An edge whose
 * ends are both known is made at once; others wait with a copy of their element until the graph's
 * list ends. Lists of no interest are passed over by counting brackets. Faults go through _error,
 * which read() sets before parsing starts.
 */
#include "GmlReader.h"

#include <charconv>

#include <vlm/Graph.h>

#include "strings/AsciiText.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/text/TextInput.h"

using Entry = GmlElement::Entry;

namespace {

using ascii_text::isLineBlankOrBreak;
// The head without blanks and # comment lines before the first key.
std::string_view firstKeyOn(std::string_view head) {
  // Repeats because blanks and further comments may follow a comment. The line break itself is
  // left for the next round to strip.
  for (;;) {
    while (!head.empty() && isLineBlankOrBreak(head.front())) head.remove_prefix(1);
    if (head.empty() || head.front() != '#') return head;
    const size_t end = head.find_first_of("\r\n");
    head.remove_prefix(end == std::string_view::npos ? head.size() : end);
  }
}

// Whether the text starts with the key, in any letter case, followed by
// blanks and then one of the bytes in `then`.
bool startsWithKey(std::string_view text, std::string_view key, std::string_view then) {
  // Asks for at least one byte after the key, so that front() below has something to read.
  if (text.size() <= key.size() || !ascii_text::startsIgnoringCase(text, key)) return false;
  text.remove_prefix(key.size());
  // Keeps a longer word from passing for the key: "graph[" goes on, but "graphics [" stops at its
  // "i".
  if (!isLineBlankOrBreak(text.front()) && then.find(text.front()) == std::string_view::npos) return false;
  while (!text.empty() && isLineBlankOrBreak(text.front())) text.remove_prefix(1);
  return !text.empty() && then.find(text.front()) != std::string_view::npos;
}

// An id as a message shows it: a string in quotes, a number as it stands.
std::string shownId(const GmlElement& element, const Entry& entry) {
  return entry.kind == GmlToken::Kind::String ? quoted(element.text(entry)) : std::string(element.text(entry));
}

// Reads the whole text or fails: from_chars takes a "-" but no "+", hence the strip. "+7" gives 7,
// while 9223372036854775808, one above the largest int64_t, gives false.
bool integerOf(std::string_view text, int64_t& value) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

}  // namespace

GmlReader::GmlReader(GraphBuilder& builder) : _builder(builder) {}

// Defined here because the header only declares TextInput, and its unique_ptr needs the complete
// type to delete it.
GmlReader::~GmlReader() = default;

bool GmlReader::startsFile(std::string_view head) {
  const std::string_view text = firstKeyOn(head);
  return startsWithKey(text, "graph", "[") || startsWithKey(text, "creator", "\"") ||
         startsWithKey(text, "version", "\"+-.0123456789");
}

// Serves one file per reader: the ids, _graph_seen and the first-element flags are not reset here.
bool GmlReader::read(ByteSource& text, InputError& error) {
  _error = &error;
  _input = std::make_unique<TextInput>(text);
  _attributes = std::make_unique<GmlAttributes>(_builder);
  _drawing = std::make_unique<GmlDrawing>(_builder, _dialect);
  // Top stays at the bottom of the stack: the parser refuses a "]" that closes no list, so
  // endList() cannot pop it and state() has an entry to return.
  _states.assign(1, State::Top);
  GmlLexer lexer(*_input);
  GmlParser parser(lexer);
  const bool parsed = parser.parse(*this, error);
  // Comes before the result is looked at, so a reading that failed gets its encoding warning too.
  warnOfEncoding();
  if (!parsed) return false;
  if (!_graph_seen) return fail(_input->here(), "the file holds no graph [ ]");
  _attributes->finish();
  _drawing->finish();
  return true;
}

GmlBlock GmlReader::block() const {
  switch (state()) {
    case State::Graphics: return GmlBlock::Graphics;
    case State::LabelGraphics: return GmlBlock::LabelGraphics;
    case State::Point: return GmlBlock::Point;
    default: return GmlBlock::Element;
  }
}

// Chooses the state for the new list; a name that its surroundings do not expect leaves next at
// Skip.
bool GmlReader::startList(const GmlToken& key) {
  const std::string& name = key.text;
  State next = State::Skip;
  switch (state()) {
    case State::Top:
      if (name != "graph") break;
      if (_graph_seen) return fail(key.at, "the file holds a second graph; only one is read");
      _graph_seen = true;
      next = State::Graph;
      break;
    case State::Graph:
      if (name == "node" || name == "edge") return startElement(key, name == "node" ? State::Node : State::Edge);
      break;
    case State::Node:
      if (name == "graphics") next = State::Graphics;
      if (name == "LabelGraphics") next = State::LabelGraphics;
      break;
    case State::Edge:
      if (name == "graphics") next = State::Graphics;
      break;
    case State::Graphics:
      // The entry below Graphics tells whose graphics these are. It exists, as Graphics is entered
      // only from Node or Edge; a node's Line is skipped.
      if (name == "Line" && _states[_states.size() - 2] == State::Edge) next = State::Line;
      break;
    case State::Line:
      if (name == "point") {
        _element.startPoint(key.at);
        next = State::Point;
      }
      break;
    // Lists inside a skipped one are only counted, not pushed. For a [ b [ ] ] the depth goes 1,
    // 2, 1, 0, and the single Skip state is popped at 0.
    case State::Skip:
      ++_skip_depth;
      return true;
    case State::LabelGraphics:
    case State::Point:
      break;
  }
  if (next == State::Skip) _skip_depth = 1;
  enter(next);
  return true;
}

// One element is enough for all nodes and edges, because a node or edge list is recognised only
// directly inside the graph.
bool GmlReader::startElement(const GmlToken& key, State element) {
  _element.clear(key.at);
  enter(element);
  return true;
}

bool GmlReader::endList(const GmlToken& end) {
  const State closed = state();
  // The count falls only in Skip, thanks to the order of the two tests.
  if (closed == State::Skip && --_skip_depth > 0) return true;
  _states.pop_back();
  switch (closed) {
    case State::Node: return endNode();
    case State::Edge: return endEdge();
    case State::Graph: return endGraph(end.at);
    default: return true;
  }
}

bool GmlReader::value(const GmlToken& key, const GmlToken& value) {
  switch (state()) {
    case State::Top:
      if (key.text == "Creator" && value.kind == GmlToken::Kind::String) _dialect.setCreator(value.text);
      return true;
    case State::Node:
    case State::Edge:
    case State::Graphics:
    case State::LabelGraphics:
    case State::Point:
      _element.add(block(), key, value);
      return true;
    case State::Graph:
      if (key.text == "directed" && value.kind == GmlToken::Kind::Integer)
        _builder.views().hints().edges_directed = value.text != "0";
      return true;
    // Values directly in a Line, or anywhere in a skipped list, are dropped.
    default:
      return true;
  }
}

// Adds the node and records its id, then applies its values. A fault after addNode() leaves the
// node in the graph, but the reading ends there.
bool GmlReader::endNode() {
  const Entry* id = _element.find(GmlBlock::Element, "id");
  if (!id) return fail(_element.at(), "a node without an id");
  const std::string_view text = _element.text(*id);
  const vlm::node n = _builder.addNode();
  bool added = false;
  // Integer and string ids are recorded apart, so id 1 and id "1" are two nodes.
  if (id->kind == GmlToken::Kind::Integer) {
    int64_t number = 0;
    if (!integerOf(text, number)) return fail(id->at, "the id " + std::string(text) + " is out of range");
    added = _ids.add(number, n);
  } else if (id->kind == GmlToken::Kind::String) {
    added = _ids.add(text, n);
  } else {
    return fail(id->at, "a node's id is an integer or a string, not the real " + std::string(text));
  }
  if (!added) return fail(id->at, "a second node with the id " + shownId(_element, *id));
  // The attributes are chosen once, from the first node's element, and before any apply() on a
  // node.
  if (_first_node) {
    _first_node = false;
    _attributes->choose(_element, true, _dialect.plainKeysOfIgraph());
  }
  if (_element.has(GmlBlock::Graphics)) _dialect.meetGraphics(_element);
  return _attributes->apply(n, _element, *_error) && _drawing->applyNode(n, _element, *_error);
}

// Makes the edge now or sets it aside. With source 1 known and node 2 declared further down,
// target comes back invalid and the edge waits.
bool GmlReader::endEdge() {
  if (_first_edge) {
    _first_edge = false;
    _attributes->choose(_element, false, false);
  }
  EdgeEnd source, target;
  vlm::node from, to;
  if (!endOf(_element, "source", source, from) || !endOf(_element, "target", target, to)) return false;
  if (from.isValid() && to.isValid()) return applyEdge(_builder.addEdge(from, to), _element);
  size_t waiting = 0;
  std::string problem;
  // The builder is told how many bytes the kept element holds and may refuse the edge.
  if (!_builder.waitEdge(source, target, _element.heldBytes(), waiting, problem)) return fail(_element.at(), problem);
  // Copied, since _element is cleared for the next node or edge. One push for each accepted edge
  // keeps the index equal to the builder's waiting number.
  _waiting.push_back(_element);
  return true;
}

// Serves edges made at once and those that waited; the ends are asked of the graph because the
// latter arrive with the edge alone.
bool GmlReader::applyEdge(vlm::edge e, const GmlElement& element) {
  const std::pair<vlm::node, vlm::node> ends = _builder.graph().ends(e);
  return _attributes->apply(e, element, *_error) && _drawing->applyEdge(e, ends.first, ends.second, element, *_error);
}

// What an edge's end names, a node's id, an integer or a string, and the
// node of that id; an invalid node when the file has none of it yet.
bool GmlReader::endOf(const GmlElement& element, const char* end, EdgeEnd& named, vlm::node& n) {
  const Entry* entry = element.find(GmlBlock::Element, end);
  if (!entry) return fail(element.at(), std::string("an edge without a ") + end);
  const std::string_view text = element.text(*entry);
  // True for reals as well, which the test below then refuses, so 1.0 names no node.
  const bool integer = entry->kind != GmlToken::Kind::String;
  int64_t number = 0;
  if (integer && (entry->kind == GmlToken::Kind::Real || !integerOf(text, number)))
    return fail(entry->at, std::string("an edge's ") + end + " is the id of a node, an integer or a string, not " +
                               std::string(text));
  // The kind, 1 for an integer and 0 for a string, lets nodeOf() search the right ids later.
  named = EdgeEnd{text, entry->at, uint8_t(integer), integer};
  n = integer ? _ids.find(number) : _ids.find(text);
  return true;
}

// The node of a waiting edge's end, once the graph is read.
vlm::node GmlReader::nodeOf(const EdgeEnd& end) const {
  if (!end.kind) return _ids.find(end.id);
  int64_t number = 0;
  // The result needs no check: endOf() let the edge wait only after reading this same text as an
  // integer.
  integerOf(end.id, number);
  return _ids.find(number);
}

// Makes the waiting edges first, as every node is known by now, and only then asks whether the
// builder's requirements are met. A failure in applyEdge() is already in *_error, so the callback
// leaves its own error argument alone.
bool GmlReader::endGraph(InputPosition at) {
  const bool made = _builder.makeWaitingEdges(
      [this](const EdgeEnd& end) { return nodeOf(end); },
      [this](size_t waiting, vlm::edge e, InputError&) { return applyEdge(e, _waiting[waiting]); }, *_error);
  _waiting.clear();
  if (!made) return false;
  std::string problem;
  return _builder.requirementsMet(problem) || fail(at, problem);
}

bool GmlReader::fail(InputPosition at, const std::string& message) {
  *_error = {at, message};
  return false;
}

void GmlReader::warnOfEncoding() { _builder.warnIfAny(_input->encodingWarning()); }
