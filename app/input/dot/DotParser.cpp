/*
 * Reads one DOT graph by recursive descent and tells a DotGraphHandler about it as it goes,
 * without building a tree. The methods expect token() to be the first one they have to read and
 * leave it on the first one after; they return false once _error is set, and their callers stop
 * there. compound() gathers the sides of a node or edge statement in _sides and _ends and its
 * attributes in _list, and reports them when the statement has been read. _scopes holds the
 * defaults and members of the subgraphs. A text that readId() takes from the lexer lasts only
 * until the next advance(), which decides where texts are copied.
 */
#include "DotParser.h"

#include <algorithm>

#include "DotGraphHandler.h"
#include "strings/AsciiText.h"
#include "input/drawing/InputBounds.h"
#include "input/drawing/MessageText.h"

namespace {

using Kind = DotToken::Kind;

// The names Graphviz takes for Latin-1 in charset, in any letter case.
constexpr const char* latin1_names[] = {"latin-1", "latin1", "l1", "iso-8859-1", "iso_8859-1", "iso8859-1",
                                        "iso-ir-100"};

// Any other charset gives false, which sets the lexer back to reading UTF-8.
bool namesLatin1(std::string_view charset) {
  for (const char* name : latin1_names)
    if (ascii_text::sameIgnoringCase(charset, name)) return true;
  return false;
}

// The lexer marks keywords among unquoted names alone, so a quoted "node" is a plain ID and can
// name a node.
bool isPlainId(const DotToken& token) { return token.kind == Kind::Id && token.keyword == DotKeyword::None; }

bool startsSubgraph(const DotToken& token) {
  return token.kind == Kind::LeftBrace || (token.kind == Kind::Id && token.keyword == DotKeyword::Subgraph);
}

}  // namespace

void DotParser::Id::assign(const Id& other) {
  // An Id's text is a view, either of its own strings or of the lexer's. A view of the other Id's
  // strings must be pointed at copies held here, or it would dangle when that Id goes; a view of
  // the lexer's text is taken over as it is.
  if (other.text.text.data() == other.own.data() && other.text.piece_count == other.own_pieces.size()) {
    own = other.own;
    own_pieces = other.own_pieces;
    text = {own, other.text.html, own_pieces.data(), own_pieces.size()};
  } else {
    text = other.text;
  }
}

void DotParser::Id::keep() {
  // The addresses are compared because an End is used again by later statements: `own` may still
  // hold an older text while `text` already shows a new one in the lexer.
  if (!own.empty() && text.text.data() == own.data()) return;
  own.assign(text.text.data(), text.text.size());
  own_pieces.assign(text.pieces, text.pieces + text.piece_count);
  text = {own, text.html, own_pieces.data(), own_pieces.size()};
}

DotParser::DotParser(DotLexer& lexer, DotGraphHandler& handler) : _lexer(lexer), _handler(handler) {
  _key = _names[size_t(DotKind::Edge)].idOf("key");
  _tailport = _names[size_t(DotKind::Edge)].idOf("tailport");
  _headport = _names[size_t(DotKind::Edge)].idOf("headport");
  // Graphviz's programs give every graph the node label \N before they read it.
  DotNames& node_names = _names[size_t(DotKind::Node)];
  const uint32_t label = node_names.idOf("label");
  // setDefault() asks the handler whether it reads the name, so the handler has to be able to
  // answer reads() before parse() is called.
  setDefault(DotKind::Node, {label, node_names.name(label), {"\\N", false, nullptr, 0}, 0});
}

bool DotParser::failAt(InputPosition at, const std::string& message) {
  // When the current token is a Fault, the lexer's message is the real cause and replaces the
  // parser's. Callers that already know of the fault therefore pass an empty message.
  if (token().kind == Kind::Fault && !_lexer.error().message.empty())
    _error = _lexer.error();
  else
    _error = {at, message};
  return false;
}

bool DotParser::handlerFailed() {
  _error = _handler.fault();
  return false;
}

std::string DotParser::described(const DotToken& token) const {
  switch (token.kind) {
    case Kind::End: return "the end of the file";
    case Kind::Id: return quoted(token.view);
    case Kind::LeftBrace: return "{";
    case Kind::RightBrace: return "}";
    case Kind::LeftBracket: return "[";
    case Kind::RightBracket: return "]";
    case Kind::Semicolon: return ";";
    case Kind::Comma: return ",";
    case Kind::Equals: return "=";
    case Kind::Colon: return ":";
    case Kind::Plus: return "+";
    case Kind::EdgeOp: return token.directed ? "->" : "--";
    case Kind::Fault: return "a fault";
  }
  return "";
}

bool DotParser::parse() {
  advance();
  if (!graph()) return false;
  if (token().kind == Kind::Fault) return failHere("");
  // A surplus } is told apart from other text after the graph, since it usually means that the
  // braces were closed too early.
  if (token().kind == Kind::RightBrace) return failHere("this } closes no {: the graph's braces closed before it");
  if (token().kind != Kind::End)
    return failHere("the graph is closed before " + described(token()) + ", and a file holds one graph");
  return true;
}

bool DotParser::graph() {
  if (token().kind == Kind::End) return failHere("the file holds no graph: DOT starts with graph, digraph or strict");
  if (token().kind == Kind::Id && token().keyword == DotKeyword::Strict) {
    _strict = true;
    advance();
  }
  const DotKeyword kind = token().kind == Kind::Id ? token().keyword : DotKeyword::None;
  if (kind != DotKeyword::Graph && kind != DotKeyword::Digraph)
    return failHere("a DOT file starts with graph, digraph or strict graph, not " + described(token()));
  _directed = kind == DotKeyword::Digraph;
  advance();
  Id name;
  // The name may be left out. When it is there, it has to reach the handler before the { is
  // passed, as the lexer keeps its text no longer than that.
  if (isPlainId(token()) && !readId(name)) return false;
  if (token().kind != Kind::LeftBrace)
    return failHere("the graph's statements stand in { }; here is " + described(token()));
  if (!_handler.beginGraph(_strict, _directed, name.text)) return handlerFailed();
  const InputPosition brace = token().at;
  advance();
  if (!statements(brace)) return false;
  return _handler.endGraph() || handlerFailed();
}

// Called with the { already passed, whose place it gets for the message about a missing }. It
// takes the closing } itself.
bool DotParser::statements(InputPosition brace) {
  while (true) {
    const DotToken& here = token();
    if (here.kind == Kind::RightBrace) {
      advance();
      return true;
    }
    if (here.kind == Kind::End)
      return failAt(brace, "this { is not closed: the file ends at " + placeText(here.at) + " before its }");
    if (here.kind == Kind::Fault) return failHere("");
    if (!statement()) return false;
    // The ; is optional and one is taken at most: in "a;;b" the second reaches statement(), which
    // refuses it.
    if (token().kind == Kind::Semicolon) advance();
  }
}

bool DotParser::statement() {
  const DotToken& here = token();
  if (here.kind == Kind::Id) {
    switch (here.keyword) {
      case DotKeyword::Graph: return attributeStatement(DotKind::Graph);
      case DotKeyword::Node: return attributeStatement(DotKind::Node);
      case DotKeyword::Edge: return attributeStatement(DotKind::Edge);
      case DotKeyword::Strict:
      case DotKeyword::Digraph:
        return failHere(described(here) + " cannot start a statement: only the graph itself is " + described(here));
      case DotKeyword::Subgraph:
        return compound(nullptr);
      case DotKeyword::None:
        break;
    }
    // ID = ID sets an attribute of the graph; any other statement with an ID first names a node.
    Id first;
    if (!readId(first)) return false;
    // The first ID has to be read before the kind of statement is known: in rankdir=LR the = makes
    // it an assignment, while for a -> b or a [x=1] the ID is passed on to compound() as already
    // read.
    if (token().kind == Kind::Equals) return assignment(first);
    return compound(&first);
  }
  if (here.kind == Kind::LeftBrace) return compound(nullptr);
  if (here.kind == Kind::Semicolon) return failHere("a ; ends a statement, but none stands before this one");
  return failHere("a statement starts with an ID, a subgraph, graph, node or edge, not " + described(here));
}

bool DotParser::attributeStatement(DotKind kind) {
  const DotToken& keyword = token();
  const std::string word = std::string(keyword.view);
  advance();
  if (token().kind != Kind::LeftBracket)
    return failHere("after " + word + " come its attributes in [ ], not " + described(token()));
  _list.clear();
  if (!attributeLists(kind)) return false;
  const DotAttributes attributes = _list.attributes();
  if (kind == DotKind::Graph) {
    // Kept as defaults as well as reported, because subgraph() hands the graph defaults to the
    // subgraphs made later.
    setGraphDefaults(attributes);
    return _handler.graphStatement(scope(), attributes) || handlerFailed();
  }
  for (const DotAttribute& attribute : attributes)
    // An edge's key names the edge; it is no default.
    if (kind == DotKind::Node || attribute.id != _key) setDefault(kind, attribute);
  return true;
}

void DotParser::setGraphDefaults(DotAttributes attributes) {
  for (const DotAttribute& attribute : attributes) setDefault(DotKind::Graph, attribute);
}

// Only the defaults the handler reads are kept: one that it passes over
// would cost every element made after it without changing any.
void DotParser::setDefault(DotKind kind, const DotAttribute& attribute) {
  // One entry for each attribute id: -1 not asked yet, 0 passed over, 1 read. The handler is asked
  // once for a name, so its answer has to hold for the whole parse.
  std::vector<int8_t>& kept = _kept_names[size_t(kind)];
  if (attribute.id >= kept.size()) kept.resize(size_t(attribute.id) + 1, -1);
  if (kept[attribute.id] < 0) kept[attribute.id] = _handler.reads(kind, attribute.name);
  if (kept[attribute.id]) _scopes.setDefault(kind, attribute);
}

bool DotParser::attributeLists(DotKind kind) {
  DotNames& names = _names[size_t(kind)];
  // Several lists in a row, as in [a=1][b=2], go into the same _list. It is not cleared here; that
  // is for the caller to do first.
  while (token().kind == Kind::LeftBracket) {
    const InputPosition bracket = token().at;
    advance();
    while (token().kind != Kind::RightBracket) {
      if (token().kind == Kind::End)
        return failAt(bracket, "this [ is not closed: the file ends at " + placeText(token().at) + " before its ]");
      // Keywords are accepted as attribute names and values, since the kind alone is tested and
      // not isPlainId().
      if (token().kind != Kind::Id) return failHere("an attribute is NAME=VALUE, and here is " + described(token()));
      Id name;
      if (!readId(name)) return false;
      // The name becomes an id while its text is still held by the lexer; after the = is passed,
      // the messages take it from `names` instead.
      const uint32_t id = names.idOf(name.text.text);
      if (token().kind != Kind::Equals)
        return failHere("the attribute " + quoted(name.text.text) + " takes its value after =, not " +
                        described(token()));
      advance();
      if (token().kind != Kind::Id)
        return failHere("the value of " + quoted(names.name(id)) + " is an ID, not " + described(token()));
      Id value;
      if (!readId(value)) return false;
      _list.add(id, names.name(id), value.text);
      // Done at once and not at the end of the list, so that later values of the same list are
      // already read in the new encoding. A charset inside a subgraph does not count.
      if (kind == DotKind::Graph && scope() == 0 && names.name(id) == "charset")
        _lexer.readLatin1(namesLatin1(value.text.text));
      if (token().kind == Kind::Comma || token().kind == Kind::Semicolon) advance();
    }
    advance();
  }
  // A fault ends the loop just as any token other than [ does, so it has to be told apart here.
  return token().kind != Kind::Fault || failHere("");
}

bool DotParser::readId(Id& id) {
  // Place and form are taken before the token is passed; `at` is needed if a joined string grows
  // too long.
  const InputPosition at = token().at;
  const bool quoted_string = token().form == DotToken::Form::Quoted;
  advance();
  // The token is now the one before the current one, its text where the lexer keeps it.
  id.text = _lexer.previous().text();
  // The common case copies nothing: the text stays with the lexer. A + joins only when the first
  // ID is a quoted string.
  if (!quoted_string || token().kind != Kind::Plus) return token().kind != Kind::Fault || failHere("");
  // "a" + "b": the texts joined, each piece keeping its place.
  id.own.assign(id.text.text.data(), id.text.text.size());
  id.own_pieces.assign(id.text.pieces, id.text.pieces + id.text.piece_count);
  while (token().kind == Kind::Plus) {
    advance();
    if (token().kind != Kind::Id || token().form != DotToken::Form::Quoted)
      return failHere("after + comes a quoted string, not " + described(token()));
    const DotText more = token().text();
    // The offsets are shifted by the length joined so far, so this comes before the append: for
    // "ab" + "cd" the second piece starts at offset 2.
    for (size_t i = 0; i < more.piece_count; ++i)
      id.own_pieces.push_back({id.own.size() + more.pieces[i].offset, more.pieces[i].at});
    id.own.append(more.text.data(), more.text.size());
    // The lexer bounds a single token; many short strings joined by + need this check of their
    // sum.
    if (id.own.size() > input_bounds::value_bytes)
      return failAt(at, input_bounds::valueTooLong("the ID that starts here"));
    advance();
  }
  // The view is set when the joining is over, because `own` may move its bytes while it grows.
  id.text = {id.own, false, id.own_pieces.data(), id.own_pieces.size()};
  return token().kind != Kind::Fault || failHere("");
}

bool DotParser::assignment(const Id& name) {
  DotNames& names = _names[size_t(DotKind::Graph)];
  // As in a list, the id is taken before the = is passed. From here on NAME=VALUE is treated like
  // graph [NAME=VALUE] with a list of one.
  const uint32_t id = names.idOf(name.text.text);
  advance();
  if (token().kind != Kind::Id)
    return failHere("the value of " + quoted(names.name(id)) + " is an ID, not " + described(token()));
  Id value;
  if (!readId(value)) return false;
  _list.clear();
  _list.add(id, names.name(id), value.text);
  if (scope() == 0 && names.name(id) == "charset") _lexer.readLatin1(namesLatin1(value.text.text));
  const DotAttributes attributes = _list.attributes();
  setGraphDefaults(attributes);
  return _handler.graphStatement(scope(), attributes) || handlerFailed();
}

bool DotParser::compound(const Id* first_id) {
  // Nested subgraphs read statements of their own: this one's sides and
  // nodes are those above what it found.
  const size_t sides_base = _sides.size();
  const size_t ends_base = _ends_used;
  Side first;
  // The first side is read before it is known whether this is a node or an edge statement.
  // nodeEnd() therefore holds back the report of its new nodes, and one of the two branches below
  // makes it.
  bool ok = side(first, true, first_id);
  if (ok) _sides.push_back(first);
  if (ok && token().kind == Kind::EdgeOp) {
    const InputPosition edge_op = token().at;
    // The nodes the first side made take their defaults before the edges are made.
    const DotAttributes defaults = _scopes.defaults(DotKind::Node);
    // For a subgraph the count is 0 and nothing happens here: its nodes were reported as its own
    // statements were read.
    for (size_t i = first.first; ok && i < first.first + first.count; ++i)
      if (_ends[i].made) ok = _handler.nodeStatement(_ends[i].node, _ends[i].name.text, defaults, {}) || handlerFailed();
    while (ok && token().kind == Kind::EdgeOp) {
      // Checked at each operator of a chain, so a -> b -- c fails at the second one in a digraph.
      if (token().directed != _directed) {
        ok = failHere(_directed ? "the edges of a digraph are written ->, not --"
                                : "the edges of a graph (not a digraph) are written --, not ->");
        break;
      }
      advance();
      if (!isPlainId(token()) && !startsSubgraph(token())) {
        ok = failHere("after an edge operator comes a node or a subgraph, not " + described(token()));
        break;
      }
      Side next;
      ok = side(next, false, nullptr);
      if (ok) _sides.push_back(next);
    }
    // Cleared only after the sides are read, for the statements of a subgraph among them use the
    // same list.
    _list.clear();
    if (ok && token().kind == Kind::LeftBracket) ok = attributeLists(DotKind::Edge);
    if (ok) ok = edges(sides_base, edge_op);
  } else if (ok) {
    _list.clear();
    if (token().kind == Kind::LeftBracket) ok = attributeLists(DotKind::Node);
    if (ok) ok = nodeStatements(first);
  }
  // Done after a failure too. The entries of _ends stay allocated for later statements; only the
  // number in use goes back.
  _sides.resize(sides_base);
  _ends_used = ends_base;
  return ok;
}

bool DotParser::side(Side& side, bool first, const Id* first_id) {
  if (!first_id && startsSubgraph(token())) return subgraph(side);
  side.subgraph = false;
  side.first = _ends_used;
  side.count = 0;
  while (true) {
    if (_ends_used == _ends.size()) _ends.emplace_back();
    const size_t at = _ends_used++;
    ++side.count;
    if (!nodeEnd(_ends[at], first, first_id)) return false;
    // The ID read by statement() stands for the first node alone; those after a comma are read
    // from the tokens. In "a, b -> c" this side gets two ends.
    first_id = nullptr;
    if (token().kind != Kind::Comma) return true;
    advance();
    if (!isPlainId(token())) return failHere("after a node and , comes another node, not " + described(token()));
  }
}

bool DotParser::nodeEnd(End& end, bool first, const Id* read) {
  if (read)
    end.name.assign(*read);
  else if (!readId(end.name))
    return false;
  end.node = _handler.node(end.name.text, end.made);
  // node() returns a number, which cannot tell of a failure, so the handler's fault is looked at
  // instead.
  if (!_handler.fault().message.empty()) return handlerFailed();
  // The nodes of the graph itself need no list: edges() asks for members only where a side is a
  // subgraph.
  if (scope() != 0) _scopes.addMember(end.node);
  // A name on the first side is used after more tokens are read, so it is copied. On later sides a
  // new node is reported at once, while the lexer holds its name, and without attributes, since a
  // list that follows belongs to the edges.
  if (first) {
    end.name.keep();
  } else if (end.made) {
    if (!_handler.nodeStatement(end.node, end.name.text, _scopes.defaults(DotKind::Node), {}))
      return handlerFailed();
  }
  // Ends are used again, so a port left from an earlier statement has to be switched off.
  end.has_port = false;
  if (token().kind != Kind::Colon) return true;
  advance();
  if (token().kind != Kind::Id) return failHere("after a node and : comes its port, not " + described(token()));
  if (!readId(end.port)) return false;
  // Copied, as edges() needs the port only when the whole statement, with its attribute list, has
  // been read.
  end.port.keep();
  end.has_port = true;
  if (token().kind != Kind::Colon) return true;
  // node:port:compass, one port "port:compass", as Graphviz keeps it.
  advance();
  if (token().kind != Kind::Id) return failHere("after a port and : comes a compass point, not " + described(token()));
  Id compass;
  if (!readId(compass)) return false;
  // Where the compass point starts in the joined text: the port's length and one for the colon.
  // For p1:ne that is 3, and the compass point's pieces are shifted by as much.
  const size_t offset = end.port.own.size() + 1;
  end.port.own += ':';
  end.port.own.append(compass.text.text.data(), compass.text.text.size());
  for (size_t i = 0; i < compass.text.piece_count; ++i)
    end.port.own_pieces.push_back({offset + compass.text.pieces[i].offset, compass.text.pieces[i].at});
  end.port.text = {end.port.own, false, end.port.own_pieces.data(), end.port.own_pieces.size()};
  return true;
}

bool DotParser::subgraph(Side& side) {
  const InputPosition at = token().at;
  Id name;
  if (token().kind == Kind::Id) {
    advance();
    if (isPlainId(token())) {
      if (!readId(name)) return false;
      name.keep();
    }
    if (token().kind != Kind::LeftBrace)
      return failHere("a subgraph's statements stand in { }; here is " + described(token()));
  }
  // statements() calls itself through statement(), compound(), side() and this method, so the
  // bound on nesting also limits the call stack.
  if (_scopes.depth() > size_t(input_bounds::nesting_depth))
    return failAt(at, "this subgraph is nested deeper than " + std::to_string(input_bounds::nesting_depth) +
                          " subgraphs, more than a drawing may nest");
  bool made = false;
  const uint32_t sub = _scopes.child(name.text.text, made);
  // Called before the new scope is opened, so the defaults passed are those of the enclosing one.
  // When child() reports no new subgraph, none are passed.
  if (!_handler.beginSubgraph(sub, name.text, made, made ? _scopes.defaults(DotKind::Graph) : DotAttributes{}))
    return handlerFailed();
  const InputPosition brace = token().at;
  advance();
  _scopes.open(sub);
  const bool ok = statements(brace);
  // Closed before the result is looked at, so a failure inside leaves the scopes balanced as well.
  _scopes.close();
  if (!ok) return false;
  if (!_handler.endSubgraph(sub)) return handlerFailed();
  side.subgraph = true;
  // The side refers to its nodes through the scope; edges() looks them up when all sides have been
  // read.
  side.scope = sub;
  side.first = side.count = 0;
  return true;
}

bool DotParser::nodeStatements(const Side& side) {
  // The nodes of a subgraph were reported while its statements were read, so there is nothing left
  // to tell.
  if (side.subgraph) return true;
  const DotAttributes attributes = _list.attributes();
  const DotAttributes defaults = _scopes.defaults(DotKind::Node);
  for (size_t i = side.first; i < side.first + side.count; ++i) {
    const End& end = _ends[i];
    // A node named again without attributes brings nothing new. One named again with attributes
    // gets those alone, since the defaults apply when a node is made.
    if (!end.made && attributes.empty()) continue;
    if (!_handler.nodeStatement(end.node, end.name.text, end.made ? defaults : DotAttributes{}, attributes))
      return handlerFailed();
  }
  return true;
}

bool DotParser::edges(size_t sides_base, InputPosition at) {
  // The nodes of each side, and the pairs the statement makes edges of,
  // told before the first with the work of finding a subgraph's nodes.
  std::vector<std::vector<uint32_t>> members(_sides.size() - sides_base);
  uint64_t pairs = 0, found = 0;
  for (size_t s = sides_base; s < _sides.size(); ++s) {
    if (_sides[s].subgraph) members[s - sides_base] = _scopes.members(_sides[s].scope);
    found += members[s - sides_base].size();
    const uint64_t count = _sides[s].subgraph ? members[s - sides_base].size() : _sides[s].count;
    // Neighbouring sides multiply and the chain adds up: {a b} -> {c d e} -> f gives 2*3 + 3*1 = 9
    // pairs, with 5 subgraph nodes found.
    if (s > sides_base) pairs += count * (_sides[s - 1].subgraph ? members[s - 1 - sides_base].size() : _sides[s - 1].count);
  }
  // Asked before the first edge is made, so the handler can stop a short statement that would make
  // a vast number of edges.
  if (!_handler.edgePairs(pairs, found, at)) return handlerFailed();
  const DotAttributes given = _list.attributes();
  DotText key;
  _edge_attributes.clear();
  for (const DotAttribute& attribute : given) {
    // The key tells which edge is meant and goes to edge() by itself; the other attributes are the
    // same for all pairs of the statement.
    if (attribute.id == _key)
      key = attribute.value;
    else
      _edge_attributes.push_back(attribute);
  }
  // Edges join neighbouring sides: a -> b -> c makes a to b and b to c, but not a to c.
  for (size_t s = sides_base; s + 1 < _sides.size(); ++s) {
    const Side tail_side = _sides[s], head_side = _sides[s + 1];
    const std::vector<uint32_t>& tails = members[s - sides_base];
    const std::vector<uint32_t>& heads = members[s + 1 - sides_base];
    const size_t tail_count = tail_side.subgraph ? tails.size() : tail_side.count;
    const size_t head_count = head_side.subgraph ? heads.size() : head_side.count;
    for (size_t t = 0; t < tail_count; ++t) {
      // A node that comes from a subgraph has no End and thus no port; edge() takes a null pointer
      // for that.
      const End* tail = tail_side.subgraph ? nullptr : &_ends[tail_side.first + t];
      const uint32_t tail_node = tail ? tail->node : tails[t];
      for (size_t h = 0; h < head_count; ++h) {
        const End* head = head_side.subgraph ? nullptr : &_ends[head_side.first + h];
        if (!edge(tail, tail_node, head, head ? head->node : heads[h], key, _edge_attributes)) return false;
      }
    }
  }
  return true;
}

uint64_t DotParser::pairKey(uint32_t tail, uint32_t head) const {
  // Without direction the smaller number goes first, so 5 -- 3 and 3 -- 5 share one key. The pair
  // fits into 64 bits with the tail in the upper half.
  if (!_directed && head < tail) std::swap(tail, head);
  return (uint64_t(tail) << 32) | head;
}

bool DotParser::edge(const End* tail, uint32_t tail_node, const End* head, uint32_t head_node, const DotText& key,
                     const std::vector<DotAttribute>& attributes) {
  SeenEdge* seen = nullptr;
  std::tuple<uint32_t, uint32_t, std::string> keyed;
  // A strict graph has one edge for a pair, whatever its key. Otherwise an edge is found again
  // only by the same pair and the same key, and one without a key is made anew at each statement.
  if (_strict) {
    const auto found = _strict_edges.find(pairKey(tail_node, head_node));
    if (found != _strict_edges.end()) seen = &found->second;
  } else if (!key.text.empty()) {
    const uint64_t pair = pairKey(tail_node, head_node);
    keyed = {uint32_t(pair >> 32), uint32_t(pair), std::string(key.text)};
    const auto found = _keyed_edges.find(keyed);
    if (found != _keyed_edges.end()) seen = &found->second;
  }
  uint32_t e;
  bool made = false;
  if (seen) {
    // For example, after a -- b the statement b:p -- a finds the same edge with tail a. The swap
    // makes p the headport, which is the side b has on that edge.
    e = seen->edge;
    // An undirected edge named the other way round: its ports change sides.
    if (!_directed && seen->tail != tail_node && tail_node != head_node) std::swap(tail, head);
  } else {
    e = _handler.edge(tail_node, head_node, key);
    if (!_handler.fault().message.empty()) return handlerFailed();
    made = true;
    if (_strict)
      _strict_edges.emplace(pairKey(tail_node, head_node), SeenEdge{e, tail_node});
    else if (!key.text.empty())
      _keyed_edges.emplace(std::move(keyed), SeenEdge{e, tail_node});
  }
  DotAttribute ports[2];
  size_t port_count = 0;
  const DotNames& names = _names[size_t(DotKind::Edge)];
  // Ports are handed over as attributes in a list of their own, since they differ from pair to
  // pair while `attributes` is shared by the whole statement.
  if (tail && tail->has_port) ports[port_count++] = {_tailport, names.name(_tailport), tail->port.text, 0};
  if (head && head->has_port) ports[port_count++] = {_headport, names.name(_headport), head->port.text, 0};
  // The defaults go to an edge when it is made; a later statement for the same edge adds just its
  // ports and attributes.
  const DotAttributes defaults = made ? _scopes.defaults(DotKind::Edge) : DotAttributes{};
  return _handler.edgeStatement(e, defaults, {ports, port_count}, {attributes.data(), attributes.size()}) ||
         handlerFailed();
}
