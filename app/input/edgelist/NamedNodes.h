#ifndef NAMEDNODES_H
#define NAMEDNODES_H

#include <string_view>

#include <vlm/Elements.h>

class GraphBuilder;

/// The nodes of a file that knows them by their names alone (edge lists,
/// adjacency lists, SIF, UCINET DL): each made where it is first named, in
/// that order, its name its id and its label, as Graphviz draws a node
/// that has no other label.
class NamedNodes {
public:
  explicit NamedNodes(GraphBuilder& builder) : _builder(builder) {}

  /// The node of that name, made when it is new.
  vlm::node named(std::string_view name) { return named(name, name); }
  /// The same for a node whose id is not its label (a second set of names).
  vlm::node named(std::string_view id, std::string_view label);
  /// A new node of that name; false when the name is taken.
  bool add(std::string_view name, vlm::node& n);
  /// The node of that name; an invalid node when there is none.
  vlm::node find(std::string_view name) const;

private:
  vlm::node make(std::string_view id, std::string_view label);

  GraphBuilder& _builder;
};

#endif
