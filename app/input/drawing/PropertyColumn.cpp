/*
 * Turns value texts into typed values and stores them in a graph property. makeColumn chooses the
 * property class and a pair of parsers by kind, column fetches the property from the graph, and
 * the Column it returns then takes the set calls: it splits them by node or edge, parses the text,
 * and stores the value for one element or as the default. A column keeps a plain pointer and does
 * not own its property, so the property must outlive it.
 */
#include "PropertyColumn.h"

#include <utility>

#include <vlm/Graph.h>
#include <vlm/Property.h>

using namespace ValueSyntax;

namespace {

// The signature a parser needs to serve in a Column: true with the value set, or false with the
// fault in the error.
template <typename T>
using Parser = bool (*)(std::string_view, T&, ValueError&);

// The parsers are template arguments so that each column's calls are direct.
template <typename P, Parser<typename P::NodeType> parse_node, Parser<typename P::EdgeType> parse_edge>
class Column : public PropertyColumn {
public:
  Column(P* property, ValueKind kind) : _property(property), _kind(kind) {}

  vlm::PropertyInterface* property() const override { return _property; }
  ValueKind kind() const override { return _kind; }

  bool set(ValueTarget target, std::string_view text, ValueError& error) override {
    return target.ofNodes() ? setNode(target, text, error) : setEdge(target, text, error);
  }
  void reserve(size_t nodes, size_t edges) override { _property->reserve(nodes, edges); }

private:
  // The text is parsed into a local and stored only on success, so a faulty text leaves the
  // property as it was.
  bool setNode(ValueTarget target, std::string_view text, ValueError& error) {
    typename P::NodeType value{};
    if (!parse_node(text, value, error)) return false;
    if (target.isDefault())
      _property->setAllNodeValue(std::move(value));
    else
      _property->setNodeValue(target.node(), std::move(value));
    return true;
  }
  // Works as setNode does, but with the edge's own type: in a Layout column that is a list of
  // bends, not one coordinate.
  bool setEdge(ValueTarget target, std::string_view text, ValueError& error) {
    typename P::EdgeType value{};
    if (!parse_edge(text, value, error)) return false;
    if (target.isDefault())
      _property->setAllEdgeValue(std::move(value));
    else
      _property->setEdgeValue(target.edge(), std::move(value));
    return true;
  }

  P* _property;
  ValueKind _kind;
};

template <typename P, Parser<typename P::NodeType> parse_node, Parser<typename P::EdgeType> parse_edge>
std::unique_ptr<PropertyColumn> column(vlm::Graph& graph, const std::string& name, ValueKind kind) {
  P* property = graph.getProperty<P>(name);
  // A null property ends here, so no Column is built around one and its methods can use the
  // pointer unchecked.
  if (!property) return nullptr;
  return std::make_unique<Column<P, parse_node, parse_edge>>(property, kind);
}

}  // namespace

PropertyColumn::~PropertyColumn() = default;

// Shape, Integer and Boolean share one class name, so the name alone does not lead back to the
// kind.
const char* propertyClassName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Layout: return vlm::LayoutProperty::propertyTypename;
    case ValueKind::Color: return vlm::ColorProperty::propertyTypename;
    case ValueKind::Shape:
    case ValueKind::Integer:
    case ValueKind::Boolean: return vlm::IntegerProperty::propertyTypename;
    case ValueKind::Size: return vlm::SizeProperty::propertyTypename;
    case ValueKind::String: return vlm::StringProperty::propertyTypename;
    case ValueKind::Double: return vlm::DoubleProperty::propertyTypename;
  }
  // Reached only by a value that is none of the enumerators; the switch has no default.
  return "";
}

// In each row the first parser reads the texts of nodes and the second those of edges.
std::unique_ptr<PropertyColumn> makeColumn(vlm::Graph& graph, const std::string& name, ValueKind kind) {
  switch (kind) {
    case ValueKind::Layout: return column<vlm::LayoutProperty, parseCoord, parseBends>(graph, name, kind);
    case ValueKind::Color: return column<vlm::ColorProperty, parseColor, parseColor>(graph, name, kind);
    // Both sides hold integers, but glyphs and edge shapes are numbered by different host tables,
    // hence two parsers.
    case ValueKind::Shape: return column<vlm::IntegerProperty, parseGlyph, parseEdgeShape>(graph, name, kind);
    case ValueKind::Integer: return column<vlm::IntegerProperty, parseInteger, parseInteger>(graph, name, kind);
    case ValueKind::Boolean: return column<vlm::IntegerProperty, parseBoolean, parseBoolean>(graph, name, kind);
    case ValueKind::Size: return column<vlm::SizeProperty, parseSize, parseSize>(graph, name, kind);
    case ValueKind::String: return column<vlm::StringProperty, parseText, parseText>(graph, name, kind);
    case ValueKind::Double: return column<vlm::DoubleProperty, parseDouble, parseDouble>(graph, name, kind);
  }
  return nullptr;
}
