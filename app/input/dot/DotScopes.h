#ifndef DOTSCOPES_H
#define DOTSCOPES_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DotAttributes.h"

/// The graph (0) and its subgraphs as DOT scopes them: each holds the
/// defaults that attribute statements set in it for subgraphs, nodes and
/// edges made in it afterwards, and sees those of the graphs around it
/// where it sets none, as they stand when an element is made. Each also
/// knows the nodes it holds, for edges that end at a subgraph.
class DotScopes {
public:
  DotScopes();

  /// The subgraph of that name within parent, made when there is none (made
  /// is then set); an empty name makes a new anonymous one.
  uint32_t child(uint32_t parent, std::string_view name, bool& made);
  uint32_t parent(uint32_t scope) const { return _scopes[scope].parent; }

  /// The default an attribute statement in the scope sets; the value is copied.
  void setDefault(uint32_t scope, DotKind kind, const DotAttribute& attribute);
  /// What an element made in the scope takes: for each attribute the
  /// innermost default, those with a value, by name number. Valid until a
  /// default is set.
  DotAttributes defaults(uint32_t scope, DotKind kind);

  /// A node named in the scope (not the graph itself).
  void addMember(uint32_t scope, uint32_t node);
  /// The nodes of the scope and of every subgraph within it, each once, in
  /// the order they were made.
  std::vector<uint32_t> members(uint32_t scope) const;

private:
  struct Default {
    uint32_t id;
    std::string_view name;
    std::string text;
    bool html;
    std::vector<DotPiece> pieces;
    uint32_t number;
  };
  struct Scope {
    uint32_t parent = 0;
    std::string name;
    std::vector<uint32_t> children;
    std::vector<Default> defaults[dot_kinds];
    std::vector<uint32_t> members;
    size_t members_compact = 0;
    std::vector<DotAttribute> flat[dot_kinds];
    uint64_t flat_generation[dot_kinds] = {};
  };

  void gather(uint32_t scope, std::vector<uint32_t>& nodes) const;

  std::vector<Scope> _scopes;
  // Raised whenever a default changes, so that the flattened lists know to be made again.
  uint64_t _generation = 1;
  uint32_t _next_number = 1;
  // Which names a flattening met, by the number of that flattening.
  std::vector<uint64_t> _seen;
  uint64_t _stamp = 0;
};

#endif
