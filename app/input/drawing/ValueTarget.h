#ifndef VALUETARGET_H
#define VALUETARGET_H

#include <cstdint>

#include <vlm/Elements.h>

/// Where a value read from a file goes: one node, one edge, or the default
/// of every node or of every edge, as a key's or an attribute's default
/// gives it.
class ValueTarget {
public:
  ValueTarget(vlm::node n) : _kind(Kind::Node), _id(n.id) {}
  ValueTarget(vlm::edge e) : _kind(Kind::Edge), _id(e.id) {}
  static ValueTarget defaultOf(bool of_nodes) { return ValueTarget(of_nodes ? Kind::NodeDefault : Kind::EdgeDefault); }

  bool ofNodes() const { return _kind == Kind::Node || _kind == Kind::NodeDefault; }
  bool isDefault() const { return _kind == Kind::NodeDefault || _kind == Kind::EdgeDefault; }
  vlm::node node() const { return vlm::node(_id); }
  vlm::edge edge() const { return vlm::edge(_id); }

private:
  enum class Kind : uint8_t { Node, Edge, NodeDefault, EdgeDefault };
  explicit ValueTarget(Kind kind) : _kind(kind), _id(0) {}

  Kind _kind;
  uint32_t _id;
};

#endif
