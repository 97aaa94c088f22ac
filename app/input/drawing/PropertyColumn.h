#ifndef PROPERTYCOLUMN_H
#define PROPERTYCOLUMN_H

#include <cstdint>
#include <memory>
#include <string>

#include <string_view>

#include <vlm/Elements.h>

#include "ValueSyntax.h"
#include "ValueTarget.h"

namespace vlm {
class Graph;
class PropertyInterface;
}  // namespace vlm

/// How the texts of one graph property are read, and its class.
enum class ValueKind {
  Layout,   // LayoutProperty: coordinates, edge bends
  Color,    // ColorProperty
  Shape,    // IntegerProperty: glyph and edge-shape numbers or names
  Integer,  // IntegerProperty
  Boolean,  // IntegerProperty holding 0 or 1
  Size,     // SizeProperty
  String,   // StringProperty
  Double,   // DoubleProperty
};

/// The host class a kind fills, "ColorProperty" for instance.
const char* propertyClassName(ValueKind kind);

/// One graph property filled from value texts, by element id.
class PropertyColumn {
public:
  virtual ~PropertyColumn();
  virtual vlm::PropertyInterface* property() const = 0;
  virtual ValueKind kind() const = 0;
  /// Reads the text into the target's value; false with the fault of the text.
  virtual bool set(ValueTarget target, std::string_view text, ValueSyntax::ValueError& error) = 0;
  /// Room in the property for values of that many nodes and edges.
  virtual void reserve(size_t /*nodes*/, size_t /*edges*/) {}

  /// How many more element slots the property's dense store takes once
  /// that element has a value: the highest id with a value, plus one.
  /// A default takes no slot of its own.
  uint64_t growthFor(ValueTarget target) {
    if (target.isDefault()) return 0;
    return target.ofNodes() ? grow(_node_slots, target.node().id) : grow(_edge_slots, target.edge().id);
  }

private:
  static uint64_t grow(uint64_t& taken, uint32_t id) {
    if (id < taken) return 0;
    const uint64_t more = uint64_t(id) + 1 - taken;
    taken = uint64_t(id) + 1;
    return more;
  }

  uint64_t _node_slots = 0;
  uint64_t _edge_slots = 0;
};

/// The property of that name in the graph, made when missing; nullptr when
/// the graph has one of that name and another class.
std::unique_ptr<PropertyColumn> makeColumn(vlm::Graph& graph, const std::string& name, ValueKind kind);

#endif
