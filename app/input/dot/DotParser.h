#ifndef DOTPARSER_H
#define DOTPARSER_H

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "DotAttributes.h"
#include "DotLexer.h"
#include "DotScopes.h"
#include "input/drawing/InputError.h"

class DotGraphHandler;

/// The grammar of DOT as Graphviz publishes it, read as a stream: one
/// graph (strict or not, graph or digraph) of statements: attribute
/// statements, ID = ID, node statements, edge statements with chains of
/// nodes and subgraphs, and subgraphs; also the node lists a, b that
/// Graphviz's own reader takes. It scopes the defaults as Graphviz does,
/// keeps a strict graph's edges single, and tells the handler what it makes.
class DotParser {
public:
  DotParser(DotLexer& lexer, DotGraphHandler& handler);

  /// Reads the whole file; false on the first fault, which error() describes.
  bool parse();
  const InputError& error() const { return _error; }

private:
  // An ID as read: a token's text, or its own copy where quoted strings are joined with +.
  struct Id {
    DotText text;
    std::string own;
    std::vector<DotPiece> own_pieces;

    /// Holds its own copy of the text, so that it outlives the tokens.
    void keep();
    void assign(const Id& other);
  };
  // A node of a statement, with the name as given and its port.
  struct End {
    uint32_t node = 0;
    bool made = false;
    Id name;
    bool has_port = false;
    Id port;
  };
  // A node list or a subgraph: one side of an edge operator.
  struct Side {
    bool subgraph = false;
    uint32_t scope = 0;
    size_t first = 0, count = 0;
  };
  struct SeenEdge {
    uint32_t edge;
    uint32_t tail;
  };

  bool graph();
  bool statements(InputPosition brace);
  bool statement();
  bool attributeStatement(DotKind kind);
  bool assignment(const Id& name);
  bool compound(const Id* first_id);
  bool side(Side& side, bool first, const Id* first_id);
  bool nodeEnd(End& end, bool first, const Id* read);
  bool subgraph(Side& side);
  bool attributeLists(DotKind kind);
  bool readId(Id& id);
  bool nodeStatements(const Side& side);
  bool edges(size_t sides_base, InputPosition at);
  bool edge(const End* tail, uint32_t tail_node, const End* head, uint32_t head_node, const DotText& key,
            const std::vector<DotAttribute>& attributes);
  void setGraphDefaults(DotAttributes attributes);
  void setDefault(DotKind kind, const DotAttribute& attribute);

  const DotToken& advance() { return _lexer.next(); }
  const DotToken& token() const { return _lexer.current(); }
  bool failAt(InputPosition at, const std::string& message);
  bool failHere(const std::string& message) { return failAt(token().at, message); }
  bool handlerFailed();
  std::string described(const DotToken& token) const;
  uint32_t scope() const { return _scopes.current(); }
  uint64_t pairKey(uint32_t tail, uint32_t head) const;

  DotLexer& _lexer;
  DotGraphHandler& _handler;
  DotScopes _scopes;
  DotNames _names[dot_kinds];
  InputError _error;
  bool _directed = false;
  bool _strict = false;
  // By kind and name number: whether the handler reads the attribute; -1 before it is asked.
  std::vector<int8_t> _kept_names[dot_kinds];

  // The statement being read: its attributes, its sides and their nodes.
  DotAttributeList _list;
  std::vector<Side> _sides;
  // A deque: the texts an end holds stay where they are as ends are added.
  std::deque<End> _ends;
  size_t _ends_used = 0;
  std::vector<DotAttribute> _edge_attributes;

  uint32_t _key = 0, _tailport = 0, _headport = 0;
  std::unordered_map<uint64_t, SeenEdge> _strict_edges;
  std::map<std::tuple<uint32_t, uint32_t, std::string>, SeenEdge> _keyed_edges;
};

#endif
