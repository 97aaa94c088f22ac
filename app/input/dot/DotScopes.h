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
///
/// Statements are read in the innermost open scope, and the scopes around
/// it cannot change until it closes; so the defaults in effect are kept as
/// one table, changed only as a scope opens or closes and as a default is
/// set, which every element made takes as it stands.
class DotScopes {
public:
  DotScopes();

  /// The subgraph of that name within the open scope, made when there is
  /// none (made is then set); an empty name makes a new anonymous one.
  uint32_t child(std::string_view name, bool& made);
  /// Opens a child of the open scope: its own defaults take effect over
  /// those around it until it closes.
  void open(uint32_t scope);
  void close();
  /// The innermost open scope.
  uint32_t current() const { return _open.back().scope; }
  /// How many scopes are open, the graph's own among them.
  size_t depth() const { return _open.size(); }

  /// The default an attribute statement in the open scope sets; the value is copied.
  void setDefault(DotKind kind, const DotAttribute& attribute);
  /// What an element made in the open scope takes: for each attribute the
  /// innermost default, those with a value, by name number. Valid until a
  /// default is set or a scope opens or closes.
  DotAttributes defaults(DotKind kind);

  /// A node named in the open scope (not the graph itself).
  void addMember(uint32_t node);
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
  };
  // Which scope's default of a name is in effect, by its place among that
  // scope's defaults.
  struct InEffect {
    uint32_t scope = no_scope;
    uint32_t index = 0;
  };
  struct Undo {
    DotKind kind;
    uint32_t id;
    InEffect before;
  };
  struct Open {
    uint32_t scope;
    size_t undo_from;
  };
  static constexpr uint32_t no_scope = UINT32_MAX;

  void takeEffect(DotKind kind, uint32_t id, InEffect now);
  void gather(uint32_t scope, std::vector<uint32_t>& nodes) const;

  std::vector<Scope> _scopes;
  std::vector<Open> _open;
  // By kind: the default in effect by name number, the numbers that have
  // one, and what the scopes that close put back.
  std::vector<InEffect> _in_effect[dot_kinds];
  std::vector<uint32_t> _effective[dot_kinds];
  std::vector<Undo> _undo;
  // The defaults in effect as elements take them, made again after a change.
  std::vector<DotAttribute> _flat[dot_kinds];
  bool _flat_stale[dot_kinds] = {true, true, true};
  uint32_t _next_number = 1;
};

#endif
