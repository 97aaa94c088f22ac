#include "JsonAttributes.h"

#include <type_traits>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/PropertyKinds.h"
#include "JsonPlaces.h"

using ValueSyntax::ValueError;

namespace {

// Values of one family read in the same column; another family is another type.
int familyOf(JsonValue::Kind kind) {
  switch (kind) {
    case JsonValue::Kind::True:
    case JsonValue::Kind::False: return 1;
    case JsonValue::Kind::Number: return 2;
    default: return 3;
  }
}

ValueKind declaredKind(JsonValue::Kind kind) {
  switch (familyOf(kind)) {
    case 1: return ValueKind::Boolean;
    case 2: return ValueKind::Double;
    default: return ValueKind::String;
  }
}

// Order counts as well: "x", "y" after "y", "x" is a new shape, because attributes and roles are
// matched to members by index.
bool sameNames(const std::vector<std::string>& names, const std::vector<std::string_view>& members) {
  if (names.size() != members.size()) return false;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] != members[i]) return false;
  return true;
}

// A position given as a list: its numbers as "x,y" or "x,y,z".
bool positionText(const JsonElement& element, const JsonValue& list, std::string& text) {
  // A value that is no list passes as it stands, for the role's own reader to judge. [1, 2.5]
  // becomes "1,2.5"; [1] and ["1", 2] give false.
  if (list.kind != JsonValue::Kind::Array) {
    text.assign(element.text(list));
    return true;
  }
  size_t count = 0;
  bool numbers = true;
  text.clear();
  element.forEachChild(list, [&](const JsonValue& item) {
    numbers = numbers && item.kind == JsonValue::Kind::Number;
    if (count++) text += ',';
    text += element.text(item);
  });
  return numbers && (count == 2 || count == 3);
}

}  // namespace

JsonAttributes::JsonAttributes(GraphBuilder& builder) : _builder(builder) {}

// To be called before the first element, as takeShape() asks for roles only once _stand_in is true
// and its answer is kept for later elements.
void JsonAttributes::standIn(bool y_down) {
  _stand_in = true;
  _other_tools.chooseForEach(_builder.views());
  _other_tools.setYDown(y_down);
  _other_tools.setCssColors(true);
}

bool JsonAttributes::setNode(vlm::node n, const JsonElement& element, const JsonValue& object, Excluded excluded,
                             JsonPlaces& places, InputError& error) {
  return set(_nodes, n, element, object, excluded, places, error);
}

bool JsonAttributes::setEdge(vlm::edge e, const JsonElement& element, const JsonValue& object, Excluded excluded,
                             JsonPlaces& places, InputError& error) {
  return set(_edges, e, element, object, excluded, places, error);
}

template <typename Element>
bool JsonAttributes::set(Domain& domain, Element element, const JsonElement& json, const JsonValue& object,
                         Excluded excluded, JsonPlaces& places, InputError& error) {
  // Both lists are refilled for each element and run in step; their entries point into this
  // element's JSON.
  _members.clear();
  _member_names.clear();
  json.forEachChild(object, [&](const JsonValue& member) {
    // Skipped members don't count towards the shape, and a null doesn't settle an attribute's
    // type: the first real value does.
    if (member.kind == JsonValue::Kind::Null || member.kind == JsonValue::Kind::Object) return;
    if (member.kind == JsonValue::Kind::Array && !_stand_in) return;
    const std::string_view name = json.nameOf(member);
    for (const std::string_view left_out : excluded)
      if (name == left_out) return;
    _members.push_back(&member);
    _member_names.push_back(name);
  });
  if (!sameNames(domain.shape.names, _member_names)) takeShape(domain);
  const Shape& shape = domain.shape;
  for (size_t i = 0; i < _members.size(); ++i) {
    const JsonValue& value = *_members[i];
    Attribute& attribute = *shape.attributes[i];
    // A list never reaches a column; it can only serve its role below.
    if (value.kind != JsonValue::Kind::Array) {
      // Typed here rather than in takeShape(), since the type depends on the value's kind. An
      // attribute left without a column can still play a role.
      if (!attribute.typed) typeAttribute(domain, attribute, value.kind);
      if (attribute.column && !setValue(attribute, element, json, value, places, error)) return false;
    }
    if (shape.roles[i] != Role::None && !setRole(shape.roles[i], element, json, value, places, error)) return false;
  }
  return true;
}

void JsonAttributes::takeShape(Domain& domain) {
  Shape& shape = domain.shape;
  // Copied as strings, since the shape is kept for the next element while the views belong to this
  // one.
  shape.names.assign(_member_names.begin(), _member_names.end());
  shape.attributes.clear();
  // The pointers stay good as attributes are added, because an unordered_map doesn't move its
  // elements when it grows. Erasing one would leave the shape with a dangling pointer.
  for (const std::string& name : shape.names) shape.attributes.push_back(&attribute(domain, name));
  if (_stand_in)
    _other_tools.rolesAmong(_member_names, domain.of_nodes, shape.roles);
  else
    shape.roles.assign(shape.names.size(), Role::None);
}

JsonAttributes::Attribute& JsonAttributes::attribute(Domain& domain, const std::string& name) {
  Attribute& found = domain.attributes[name];
  if (found.name.empty()) found.name = name;
  return found;
}

// The property of an attribute, of the class of its first value; none,
// with a warning, when the name is taken.
void JsonAttributes::typeAttribute(Domain& domain, Attribute& attribute, JsonValue::Kind kind) {
  // Set before any return, so an attribute that gets no column is warned about once and not tried
  // again.
  attribute.typed = true;
  attribute.first_kind = kind;
  const std::string passed_over = std::string("the ") + (domain.of_nodes ? "node" : "edge") + " attribute \"" +
                                  shown(attribute.name) + "\" is passed over: ";
  ValueKind view_kind;
  if (PropertyKinds::viewKind(attribute.name, view_kind)) {
    _builder.warn(passed_over + "its name is a view property's, which the file's form gives in its own way");
    return;
  }
  const ValueKind declared = _builder.kinds().kindFor(attribute.name, declaredKind(kind));
  // Nodes and edges share one property per name. If nodes made "weight" a Double and the edges'
  // first value asks for a String, the edges' attribute is passed over and the nodes' stays.
  const PropertyColumn* earlier = _builder.existingColumn(attribute.name);
  if (earlier && earlier->kind() != declared) {
    _builder.warn(passed_over + "an attribute of that name of the " + (domain.of_nodes ? "edges" : "nodes") +
                  " has values of another type");
    return;
  }
  std::string problem;
  attribute.column = _builder.column(attribute.name, declared, problem);
  if (!attribute.column) _builder.warn(passed_over + "its name " + problem);
}

template <typename Element>
bool JsonAttributes::setValue(const Attribute& attribute, Element element, const JsonElement& json,
                              const JsonValue& value, JsonPlaces& places, InputError& error) {
  const std::string_view text = json.text(value);
  ValueError fault;
  // The column is tried first, so a value of another family is still stored if its text can be
  // read. Only a refused one is sorted: another family is counted and passed over, the same family
  // is an error that stops the reading.
  if (_builder.setValue(*attribute.column, element, text, fault)) return true;
  // A value of another type than the attribute's first is passed over, not refused.
  if (familyOf(value.kind) != familyOf(attribute.first_kind)) {
    if (_passed_over++ == 0) _first_passed_over = attribute.name;
    return true;
  }
  error = {places.placeOf(offsetIn(value, fault.offset)), valueFault(text, attribute.name, fault.message)};
  return false;
}

template <typename Element>
bool JsonAttributes::setRole(Role role, Element element, const JsonElement& json, const JsonValue& value,
                             JsonPlaces& places, InputError& error) {
  const std::string_view name = json.nameOf(value);
  std::string position;
  if (role == Role::Position && !positionText(json, value, position)) {
    error = {places.placeOf(value.offset),
             "the value of \"" + shown(name) + "\" is a position: an array of two or three numbers"};
    return false;
  }
  const std::string_view text = role == Role::Position ? std::string_view(position) : json.text(value);
  ValueError fault;
  bool ok;
  // The node goes by pointer, to this call's own parameter, so it is good only during the call;
  // the edge goes by value.
  if constexpr (std::is_same_v<Element, vlm::node>)
    ok = _other_tools.set(role, &element, text, fault);
  else
    ok = _other_tools.set(role, element, text, fault);
  if (ok) return true;
  // For a list, the fault's offset counts in the text built by positionText(), which has no place
  // in the file, so the error points at the start of the list.
  const uint64_t at = value.kind == JsonValue::Kind::Array ? value.offset : offsetIn(value, fault.offset);
  error = {places.placeOf(at), valueFault(text, name, fault.message)};
  return false;
}

// One warning for nodes and edges together, naming the first attribute concerned.
void JsonAttributes::warn() {
  if (_passed_over == 0) return;
  _builder.warn(std::to_string(_passed_over) + (_passed_over == 1 ? " value" : " values") +
                " of another type than the first value of its attribute passed over, the first of \"" +
                shown(_first_passed_over) + "\"");
}
