#include <vlm/Property.h>

namespace vlm {

PropertyInterface::PropertyInterface(Graph* graph, std::string name) : _graph(graph), _name(std::move(name)) {}
PropertyInterface::~PropertyInterface() = default;

// Class defaults: a node is a black unit circle at the origin, an edge a
// black straight line; texts are empty, numbers 0. Glyph 0 is "2D - Circle"
// and edge shape 0 is "Polyline".
#define VLM_DEFINE_PROPERTY(Class, node_default, edge_default)         \
  Class::Class(Graph* graph, std::string name)                         \
      : AbstractProperty(graph, std::move(name), node_default, edge_default) {} \
  Class::~Class() = default;

VLM_DEFINE_PROPERTY(LayoutProperty, Coord(0, 0, 0), std::vector<Coord>())
VLM_DEFINE_PROPERTY(ColorProperty, Color(0, 0, 0, 255), Color(0, 0, 0, 255))
VLM_DEFINE_PROPERTY(IntegerProperty, 0, 0)
VLM_DEFINE_PROPERTY(SizeProperty, Size(1, 1, 1), Size(1, 1, 1))
VLM_DEFINE_PROPERTY(StringProperty, std::string(), std::string())
VLM_DEFINE_PROPERTY(DoubleProperty, 0.0, 0.0)
VLM_DEFINE_PROPERTY(BooleanProperty, false, false)

#undef VLM_DEFINE_PROPERTY

}  // namespace vlm
