#include "JsonElement.h"

#include <algorithm>

void JsonElement::begin(uint64_t offset) {
  _values.clear();
  _text.clear();
  _open.clear();
  JsonValue root;
  root.kind = JsonValue::Kind::Object;
  root.offset = offset;
  root.exact = true;
  _values.push_back(root);
  _open.push_back(Open{0, 0});
  _depth = 0;
}

void JsonElement::name(std::string_view name) {
  if (_depth >= held_depth) return;
  _name_at = store(name);
  _name_size = uint32_t(name.size());
}

uint32_t JsonElement::store(std::string_view text) {
  const uint32_t at = uint32_t(_text.size());
  _text.append(text.data(), text.size());
  return at;
}

void JsonElement::value(JsonValue::Kind kind, std::string_view text, uint64_t offset, bool exact) {
  const bool container = kind == JsonValue::Kind::Object || kind == JsonValue::Kind::Array;
  // Below the held depth only the nesting is followed.
  if (_depth >= held_depth) {
    if (container) ++_depth;
    return;
  }
  JsonValue held;
  held.kind = kind;
  held.offset = offset;
  held.exact = exact;
  Open& parent = _open.back();
  if (_values[parent.index].kind == JsonValue::Kind::Object) {
    held.name_at = _name_at;
    held.name_size = _name_size;
  }
  held.text_at = store(text);
  held.text_size = uint32_t(text.size());
  const uint32_t index = uint32_t(_values.size());
  _values.push_back(held);
  if (parent.last_child)
    _values[parent.last_child].next_sibling = index;
  else
    _values[parent.index].first_child = index;
  parent.last_child = index;
  if (container) {
    ++_depth;
    _open.push_back(Open{index, 0});
  }
}

bool JsonElement::end() {
  if (_depth > held_depth) {
    --_depth;
    return false;
  }
  _open.pop_back();
  if (_depth == 0) return true;
  --_depth;
  return false;
}

const JsonValue* JsonElement::member(const JsonValue& object, std::string_view name) const {
  for (uint32_t i = object.first_child; i != 0; i = _values[i].next_sibling)
    if (nameOf(_values[i]) == name) return &_values[i];
  return nullptr;
}

const JsonValue* JsonElement::secondMember() const {
  _members.clear();
  for (uint32_t object = 0; object < _values.size(); ++object)
    if (_values[object].kind == JsonValue::Kind::Object)
      for (uint32_t i = _values[object].first_child; i != 0; i = _values[i].next_sibling) _members.emplace_back(object, i);
  // By object and name, each name's members in file order.
  std::sort(_members.begin(), _members.end(), [this](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    const int names = nameOf(_values[a.second]).compare(nameOf(_values[b.second]));
    return names != 0 ? names < 0 : a.second < b.second;
  });
  const JsonValue* second = nullptr;
  for (size_t i = 1; i < _members.size(); ++i) {
    const auto& before = _members[i - 1];
    const auto& member = _members[i];
    if (member.first != before.first || nameOf(_values[member.second]) != nameOf(_values[before.second])) continue;
    if (!second || _values[member.second].offset < second->offset) second = &_values[member.second];
  }
  return second;
}

const char* describedKind(JsonValue::Kind kind) {
  switch (kind) {
    case JsonValue::Kind::Object: return "an object";
    case JsonValue::Kind::Array: return "an array";
    case JsonValue::Kind::String: return "a string";
    case JsonValue::Kind::Number: return "a number";
    case JsonValue::Kind::True:
    case JsonValue::Kind::False: return "a boolean";
    case JsonValue::Kind::Null: return "null";
  }
  return "";
}

uint64_t offsetIn(const JsonValue& value, size_t text_offset) {
  if (!value.exact) return value.offset;
  return value.offset + (value.kind == JsonValue::Kind::String ? 1 : 0) + text_offset;
}
