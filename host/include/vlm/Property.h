#ifndef VLM_PROPERTY_H
#define VLM_PROPERTY_H

#include <string>
#include <utility>
#include <vector>

#include <vlm/Color.h>
#include <vlm/Elements.h>
#include <vlm/Export.h>
#include <vlm/Vec3f.h>

namespace vlm {

class Graph;

/// What every property of a graph has, whatever its value types.
class VLM_CORE_API PropertyInterface {
public:
  PropertyInterface(Graph* graph, std::string name);
  virtual ~PropertyInterface();
  PropertyInterface(const PropertyInterface&) = delete;
  PropertyInterface& operator=(const PropertyInterface&) = delete;

  const std::string& getName() const { return _name; }
  Graph* getGraph() const { return _graph; }
  /// The class name without namespace, "ColorProperty" for instance.
  virtual const char* getTypename() const = 0;

private:
  Graph* _graph;
  std::string _name;
};

namespace detail {
// bool is kept as a byte so that a value can be handed out by reference.
template <typename T>
struct Stored {
  using type = T;
};
template <>
struct Stored<bool> {
  using type = unsigned char;
};
}  // namespace detail

/// Values by element id, kept densely in vectors; an element without a
/// value of its own reads the default of its kind.
template <typename NodeValue, typename EdgeValue>
class AbstractProperty : public PropertyInterface {
  using NodeStored = typename detail::Stored<NodeValue>::type;
  using EdgeStored = typename detail::Stored<EdgeValue>::type;

public:
  using NodeType = NodeValue;
  using EdgeType = EdgeValue;

  AbstractProperty(Graph* graph, std::string name, NodeValue node_default, EdgeValue edge_default)
      : PropertyInterface(graph, std::move(name)),
        _node_default(std::move(node_default)),
        _edge_default(std::move(edge_default)) {}

  const NodeStored& getNodeValue(node n) const {
    return n.id < _node_values.size() ? _node_values[n.id] : _node_default;
  }
  const EdgeStored& getEdgeValue(edge e) const {
    return e.id < _edge_values.size() ? _edge_values[e.id] : _edge_default;
  }
  const NodeStored& getNodeDefaultValue() const { return _node_default; }
  const EdgeStored& getEdgeDefaultValue() const { return _edge_default; }

  void setNodeValue(node n, NodeValue v) { set(_node_values, n.id, _node_default, std::move(v)); }
  void setEdgeValue(edge e, EdgeValue v) { set(_edge_values, e.id, _edge_default, std::move(v)); }

  /// Gives every node, present and future, the value v.
  void setAllNodeValue(NodeValue v) {
    _node_default = std::move(v);
    std::vector<NodeStored>().swap(_node_values);
  }
  /// Gives every edge, present and future, the value v.
  void setAllEdgeValue(EdgeValue v) {
    _edge_default = std::move(v);
    std::vector<EdgeStored>().swap(_edge_values);
  }

  /// Room for values up to these ids, so that filling a large graph does not reallocate.
  void reserve(size_t nodes, size_t edges) {
    _node_values.reserve(nodes);
    _edge_values.reserve(edges);
  }

private:
  // Elements are mostly given their values in id order: the next id is appended.
  template <typename S, typename V>
  static void set(std::vector<S>& values, uint32_t id, const S& fill, V&& v) {
    if (id == values.size()) {
      values.push_back(std::forward<V>(v));
      return;
    }
    if (id > values.size()) values.resize(size_t(id) + 1, fill);
    values[id] = std::forward<V>(v);
  }

  NodeStored _node_default;
  EdgeStored _edge_default;
  std::vector<NodeStored> _node_values;
  std::vector<EdgeStored> _edge_values;
};

#define VLM_DECLARE_PROPERTY(Class, NodeValue, EdgeValue)          \
  class VLM_CORE_API Class : public AbstractProperty<NodeValue, EdgeValue> { \
  public:                                                          \
    static constexpr const char* propertyTypename = #Class;        \
    Class(Graph* graph, std::string name);                         \
    ~Class() override;                                             \
    const char* getTypename() const override { return propertyTypename; } \
  };

/// Node positions; for edges, the bends in order from source to target.
VLM_DECLARE_PROPERTY(LayoutProperty, Coord, std::vector<Coord>)
VLM_DECLARE_PROPERTY(ColorProperty, Color, Color)
VLM_DECLARE_PROPERTY(IntegerProperty, int, int)
VLM_DECLARE_PROPERTY(SizeProperty, Size, Size)
/// Texts in UTF-8.
VLM_DECLARE_PROPERTY(StringProperty, std::string, std::string)
VLM_DECLARE_PROPERTY(DoubleProperty, double, double)
VLM_DECLARE_PROPERTY(BooleanProperty, bool, bool)

#undef VLM_DECLARE_PROPERTY

}  // namespace vlm

#endif
