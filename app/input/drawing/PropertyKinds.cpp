/*
 * Decides which kind of column a named property gets. requireProperty records demands, and kindFor
 * answers with a recorded demand first, then the view property's kind, then the declared one, so
 * demands have to be recorded before it is asked. Conflicts are judged by property class rather
 * than by kind.
 */
#include "PropertyKinds.h"

#include <initializer_list>

#include <vlm/ViewProperties.h>

namespace {

// The kind that reads a view property: its class's, but glyph and edge-shape
// names for the shape, whose integers are their numbers.
ValueKind kindOfView(const vlm::ViewProperty& view) {
  if (view.view == vlm::View::Shape) return ValueKind::Shape;
  // Boolean is not listed because its class is also Integer's, and the class name alone could not
  // tell them apart.
  for (ValueKind kind : {ValueKind::Layout, ValueKind::Color, ValueKind::Integer, ValueKind::Size, ValueKind::String,
                         ValueKind::Double})
    if (std::string(view.typeName) == propertyClassName(kind)) return kind;
  return ValueKind::String;
}

bool sameClass(ValueKind a, ValueKind b) { return std::string(propertyClassName(a)) == propertyClassName(b); }

}  // namespace

bool PropertyKinds::viewKind(const std::string& name, ValueKind& kind) {
  for (const vlm::ViewProperty& view : vlm::view_properties)
    if (name == view.name) {
      kind = kindOfView(view);
      return true;
    }
  return false;
}

bool PropertyKinds::requireProperty(const std::string& name, ValueKind kind, const std::string& why,
                                    std::string& problem) {
  ValueKind fixed;
  if (viewKind(name, fixed)) {
    if (!sameClass(fixed, kind)) {
      problem = "\"" + name + "\" is a " + propertyClassName(fixed) + ", but " + why + " needs a " +
                propertyClassName(kind);
      return false;
    }
    // An Integer demand on the shape property is thus recorded as Shape, which reads names as well
    // as numbers.
    kind = fixed;
  }
  const auto found = _required.find(name);
  if (found != _required.end()) {
    if (!sameClass(found->second.kind, kind)) {
      problem = "\"" + name + "\" cannot be a " + propertyClassName(found->second.kind) + " for " +
                found->second.why + " and a " + propertyClassName(kind) + " for " + why;
      return false;
    }
    // The first demand stands: Boolean after Integer is accepted, but the stored kind and reason
    // stay.
    return true;
  }
  _required.emplace(name, Requirement{kind, why});
  return true;
}

ValueKind PropertyKinds::kindFor(const std::string& name, ValueKind declared) const {
  const auto required = _required.find(name);
  if (required != _required.end()) return required->second.kind;
  ValueKind kind;
  return viewKind(name, kind) ? kind : declared;
}
