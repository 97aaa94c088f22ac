#ifndef VLM_VIEWPROPERTIES_H
#define VLM_VIEWPROPERTIES_H

#include <vlm/Property.h>

namespace vlm {

// The nine graph properties that carry the drawing of a graph as the host
// shows it: X(view, property name, property class), in the host's order.
#define VLM_VIEW_PROPERTIES(X)                  \
  X(Layout, "viewLayout", LayoutProperty)       \
  X(Color, "viewColor", ColorProperty)          \
  X(Shape, "viewShape", IntegerProperty)        \
  X(Size, "viewSize", SizeProperty)             \
  X(Label, "viewLabel", StringProperty)         \
  X(LabelColor, "viewLabelColor", ColorProperty) \
  X(BorderColor, "viewBorderColor", ColorProperty) \
  X(BorderWidth, "viewBorderWidth", DoubleProperty) \
  X(Rotation, "viewRotation", DoubleProperty)

/// One of the nine view properties.
enum class View {
#define VLM_VIEW_ENUMERATOR(view, name, Class) view,
  VLM_VIEW_PROPERTIES(VLM_VIEW_ENUMERATOR)
#undef VLM_VIEW_ENUMERATOR
};

struct ViewProperty {
  View view;
  /// The name under which the host keeps the property, "viewLayout" for instance.
  const char* name;
  /// Its class without namespace, "LayoutProperty" for instance.
  const char* typeName;
};

/// The nine in the host's order.
constexpr ViewProperty view_properties[] = {
#define VLM_VIEW_ROW(view, name, Class) {View::view, name, Class::propertyTypename},
    VLM_VIEW_PROPERTIES(VLM_VIEW_ROW)
#undef VLM_VIEW_ROW
};

constexpr const ViewProperty& viewProperty(View view) { return view_properties[static_cast<int>(view)]; }

/// The class of a view property as a type: ViewClass<View::Color>::type is ColorProperty.
template <View V>
struct ViewClass;
#define VLM_VIEW_CLASS(view, name, Class) \
  template <>                             \
  struct ViewClass<View::view> {          \
    using type = Class;                   \
  };
VLM_VIEW_PROPERTIES(VLM_VIEW_CLASS)
#undef VLM_VIEW_CLASS

/// Calls visit with a null pointer of the view property's class, for code
/// that chooses a class by a view known only at run time.
template <typename Visit>
void visitViewClass(View view, Visit visit) {
  switch (view) {
#define VLM_VIEW_CASE(view, name, Class) \
  case View::view:                       \
    visit(static_cast<Class*>(nullptr)); \
    return;
    VLM_VIEW_PROPERTIES(VLM_VIEW_CASE)
#undef VLM_VIEW_CASE
  }
}

}  // namespace vlm

#endif
