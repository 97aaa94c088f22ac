#include "YfilesStyleObjects.h"

#include <utility>

namespace {

// A colour may be an object's whose colour is another's; a longer chain is taken for a cycle.
constexpr int longest_chain = 16;

struct SlotName {
  const char* property;
  YfilesStyleObjects::Slot slot;
};

const SlotName slot_names[] = {
    {"fill", YfilesStyleObjects::Fill},         {"stroke", YfilesStyleObjects::Stroke},
    {"color", YfilesStyleObjects::Color},       {"textFill", YfilesStyleObjects::TextFill},
    {"font", YfilesStyleObjects::Font},
};

}  // namespace

YfilesStyleObjects::Slot YfilesStyleObjects::slotOf(std::string_view property) {
  for (const SlotName& name : slot_names)
    if (property == name.property) return name.slot;
  return slot_count;
}

const char* YfilesStyleObjects::propertyOf(Slot slot) {
  for (const SlotName& name : slot_names)
    if (name.slot == slot) return name.property;
  return "";
}

size_t YfilesStyleObjects::add(Object object) {
  _objects.push_back(std::move(object));
  return _objects.size() - 1;
}

bool YfilesStyleObjects::refersToShared(const Value& value) const {
  if (value.kind == Value::Kind::Reference) return true;
  if (value.kind != Value::Kind::Object) return false;
  for (const Value& slot : _objects[value.object].slots)
    if (refersToShared(slot)) return true;
  return false;
}

const YfilesStyleObjects::Object* YfilesStyleObjects::objectOf(const Value& value) const {
  if (value.kind == Value::Kind::Object) return &_objects[value.object];
  if (value.kind != Value::Kind::Reference) return nullptr;
  const auto found = _shared.find(value.key);
  if (found != _shared.end()) return &_objects[found->second];
  _missing.insert(value.key);
  return nullptr;
}

bool YfilesStyleObjects::colorOf(const Value& value, vlm::Color& color) const {
  const Value* followed = &value;
  for (int step = 0; step < longest_chain; ++step) {
    if (followed->kind == Value::Kind::Color) {
      color = followed->color;
      return true;
    }
    const Object* object = objectOf(*followed);
    if (!object) return false;
    followed = object->slots[Color].kind != Value::Kind::None ? &object->slots[Color] : &object->slots[Fill];
  }
  return false;
}
