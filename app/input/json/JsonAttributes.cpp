/*
 * Writes the members of a JSON object into the AttributeTable as values of a node or an edge.
 * set() gathers the usable members, then finds their attributes and roles through the domain's
 * Shape, which is rebuilt only when the member names change from one element to the next. Single
 * values go through setMember into a column and perhaps a view; lists go through standInList and
 * reach a view only. An attribute's first value fixes its type.
 */
#include "JsonAttributes.h"

#include "input/drawing/MessageText.h"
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

bool sameNames(const std::vector<std::string>& names, const std::vector<std::string_view>& members) {
  // Order counts too: x, y after y, x is another shape, as attributes and roles are matched to
  // members by index.
  if (names.size() != members.size()) return false;
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] != members[i]) return false;
  return true;
}

// A list's numbers as "x,y" or "x,y,z", the text a position is read from;
// another list as JSON writes it, which no position reads.
void listText(const JsonElement& element, const JsonValue& list, std::string& text) {
  size_t count = 0;
  bool numbers = true;
  text.clear();
  element.forEachChild(list, [&](const JsonValue& item) {
    numbers = numbers && item.kind == JsonValue::Kind::Number;
    if (count++) text += ',';
    text += element.text(item);
  });
  // [1, 2] leaves as "1,2". An empty list, a single number, four numbers or a mixed list goes on
  // and is written anew, such as [1] as "[1]".
  if (numbers && count >= 2 && count <= 3) return;
  text = "[";
  count = 0;
  element.forEachChild(list, [&](const JsonValue& item) {
    if (count++) text += ", ";
    if (item.kind == JsonValue::Kind::String)
      text += "\"" + std::string(element.text(item)) + "\"";
    else if (item.kind == JsonValue::Kind::Number)
      text += element.text(item);
    else
      text += describedKind(item.kind);
  });
  text += "]";
}

}  // namespace

JsonAttributes::JsonAttributes(GraphBuilder& builder)
    : _table(builder, {"the file's form gives in its own way", false}) {}

void JsonAttributes::standIn(bool y_down) {
  // Has to be called before the first set(): a shape taken earlier holds Role::None for its names
  // and keeps it while the names stay the same.
  _stand_in = true;
  _table.chooseStandInsForEach(ToolConventions{y_down, false, true});
}

bool JsonAttributes::set(ValueTarget target, const JsonElement& element, const JsonValue& object, Excluded excluded,
                         JsonPlaces& places, InputError& error) {
  Domain& domain = target.ofNodes() ? _nodes : _edges;
  _members.clear();
  _member_names.clear();
  element.forEachChild(object, [&](const JsonValue& member) {
    // Members dropped here do not enter the names, so an element with "label": null has the same
    // shape as one without a label.
    if (member.kind == JsonValue::Kind::Null || member.kind == JsonValue::Kind::Object) return;
    if (member.kind == JsonValue::Kind::Array && !_stand_in) return;
    const std::string_view name = element.nameOf(member);
    for (const std::string_view left_out : excluded)
      if (name == left_out) return;
    // The two lists grow together, so that one index serves the member, its name, its attribute
    // and its role. Both point into the element and are valid for this call only.
    _members.push_back(&member);
    _member_names.push_back(name);
  });
  if (!sameNames(domain.shape.names, _member_names)) takeShape(domain);
  const Shape& shape = domain.shape;
  for (size_t i = 0; i < _members.size(); ++i) {
    const JsonValue& value = *_members[i];
    const bool set = value.kind == JsonValue::Kind::Array
                         ? standInList(*shape.attributes[i], shape.roles[i], target, element, value, places, error)
                         : setMember(*shape.attributes[i], shape.roles[i], target, element, value, places, error);
    // Stops at the first fault; members before it have been set already.
    if (!set) return false;
  }
  return true;
}

void JsonAttributes::takeShape(Domain& domain) {
  Shape& shape = domain.shape;
  // The names are copied because the views in _member_names do not outlive the element. The
  // attributes are pointers into domain.attributes, whose entries must therefore stay in place as
  // it grows.
  shape.names.assign(_member_names.begin(), _member_names.end());
  shape.attributes.clear();
  for (const std::string& name : shape.names) shape.attributes.push_back(&attribute(domain, name));
  // Roles are chosen among all the names together, so a new set of names needs a new choice.
  if (_stand_in)
    _table.rolesAmong(_member_names, domain.of_nodes, shape.roles);
  else
    shape.roles.assign(shape.names.size(), Role::None);
}

JsonAttributes::Attribute& JsonAttributes::attribute(Domain& domain, const std::string& name) {
  Attribute& found = domain.attributes[name];
  if (found.name.empty()) found.name = name;
  return found;
}

// The attribute as the table has it, declared with the kind of its first value.
const AttributeTable::Attribute& JsonAttributes::declared(bool of_nodes, Attribute& attribute, JsonValue::Kind kind) {
  if (!attribute.declared) {
    // Kept beside the declared kind for setMember, which compares families: after a first true, a
    // false still fits, but a 1 does not.
    attribute.first_kind = kind;
    attribute.declared = &_table.meet(attribute.name, of_nodes, declaredKind(kind));
  }
  return *attribute.declared;
}

bool JsonAttributes::setMember(Attribute& attribute, Role role, ValueTarget target, const JsonElement& json,
                               const JsonValue& value, JsonPlaces& places, InputError& error) {
  const AttributeTable::Attribute& declared = this->declared(target.ofNodes(), attribute, value.kind);
  const std::string_view text = json.text(value);
  // Turns an offset within the value's text into a place in the document, for messages about this
  // value.
  auto where = [&](size_t offset) { return placeText(places.placeOf(offsetIn(value, offset))); };
  // A value of another type than the attribute's first is passed over, not refused.
  if (declared.column && familyOf(value.kind) != familyOf(attribute.first_kind)) {
    // When weight was first 3, a later "heavy" is of family 3 against 2 and stays out of the
    // column. Its text still goes to standIn below, where a fault does refuse the input.
    _table.passOverValue([&] {
      return AttributeTable::passedOverText(text, attribute.name, where(0),
                                            AttributeTable::heldBy(declared) + ", not " + describedKind(value.kind));
    });
    ValueError fault;
    if (_table.standIn(declared, role, target, text, fault, where)) return true;
    error = {places.placeOf(offsetIn(value, fault.offset)), valueFault(text, attribute.name, fault.message)};
    return false;
  }
  ValueError fault;
  if (_table.set(declared, role, target, text, fault, where)) return true;
  error = {places.placeOf(offsetIn(value, fault.offset)), fault.message};
  return false;
}

// A list has no property of its own: it only stands in, a position as a list of its numbers.
bool JsonAttributes::standInList(Attribute& attribute, Role role, ValueTarget target, const JsonElement& json,
                                 const JsonValue& list, JsonPlaces& places, InputError& error) {
  // A list without a role is accepted and leaves nothing behind.
  if (role == Role::None) return true;
  // Declared once for each attribute, at its first list with a role, and reused afterwards.
  if (!attribute.stand_in)
    attribute.stand_in = _table.declareStandIn(attribute.name, target.ofNodes(), !target.ofNodes());
  listText(json, list, _list_text);
  ValueError fault;
  if (_table.standIn(*attribute.stand_in, role, target, _list_text, fault,
                     [&](size_t) { return placeText(places.placeOf(list.offset)); }))
    return true;
  // The fault's offset belongs to the rebuilt text and not to the document, so both places given
  // here are the start of the list.
  error = {places.placeOf(list.offset), valueFault(_list_text, attribute.name, fault.message)};
  return false;
}
