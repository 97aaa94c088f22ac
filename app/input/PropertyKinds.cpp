/*
 * Settles the kind of each property from three sources: what the caller required, what a view
 * property's name fixes, and what the file declares. Requirements are checked against the fixed
 * kinds and each other as they are added, so kindFor() can simply take the first source that
 * answers.
 */
#include "PropertyKinds.h"

#include <utility>

namespace {

const std::pair<const char*, ValueKind> view_kinds[] = {
    {"viewLayout", ValueKind::Layout},      {"viewColor", ValueKind::Color},
    {"viewShape", ValueKind::Shape},        {"viewSize", ValueKind::Size},
    {"viewLabel", ValueKind::String},       {"viewLabelColor", ValueKind::Color},
    {"viewBorderColor", ValueKind::Color},  {"viewBorderWidth", ValueKind::Double},
    {"viewRotation", ValueKind::Double},
};

// Kinds count as equal when their class names have the same text; std::string makes this a
// comparison of characters, not of pointers.
bool sameClass(ValueKind a, ValueKind b) { return std::string(propertyClassName(a)) == propertyClassName(b); }

}  // namespace

bool PropertyKinds::viewKind(const std::string& name, ValueKind& kind) {
  for (const auto& entry : view_kinds)
    if (name == entry.first) {
      kind = entry.second;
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
    // Within the same class the view's own kind replaces the one asked for, so kindFor() gives the
    // same kind with or without the requirement.
    kind = fixed;
  }
  const auto found = _required.find(name);
  if (found != _required.end()) {
    if (!sameClass(found->second.kind, kind)) {
      problem = "\"" + name + "\" cannot be a " + propertyClassName(found->second.kind) + " for " +
                found->second.why + " and a " + propertyClassName(kind) + " for " + why;
      return false;
    }
    // The earlier requirement stays, with its kind and its reason.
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
