#include "JsonElement.h"

#include <algorithm>

namespace {

// Names of one object mostly differ in length or in their first byte.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a == b));
}

// One of 64 bits that a name's length and ends choose: two names of one
// bit may be the same, two of two bits never are.
uint64_t bitOf(std::string_view name) {
  const size_t mix = name.empty() ? 0 : name.size() * 7 + uint8_t(name.front()) + uint8_t(name.back()) * 3u;
  return uint64_t(1) << (mix & 63);
}

}  // namespace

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
  _second = 0;
  _many.clear();
}

void JsonElement::name(std::string_view name) {
  if (_depth >= held_depth) return;
  _name_at = store(name);
  _name_size = uint32_t(name.size());
  _name_bit = bitOf(name);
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
  const bool member = _values[parent.index].kind == JsonValue::Kind::Object;
  if (member) {
    held.name_at = _name_at;
    held.name_size = _name_size;
  }
  held.text_at = store(text);
  held.text_size = uint32_t(text.size());
  const uint32_t index = uint32_t(_values.size());
  _values.push_back(held);
  // An object of a few members has each new name looked for among those
  // before it only when it chooses a bit that one of them chose.
  if (member && ++parent.members <= few_members) {
    if (parent.names & _name_bit) lookForName(parent, index);
    parent.names |= _name_bit;
  } else if (member && parent.members == few_members + 1) {
    _many.push_back(parent.index);
  }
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
  // A container this deep was counted but never put on _open, so there is nothing to pop.
  if (_depth > held_depth) {
    --_depth;
    return false;
  }
  _open.pop_back();
  if (_depth == 0) return true;
  --_depth;
  return false;
}

// The first of duplicate names wins. The pointer leads into _values and does not outlast the next
// begin() or value().
const JsonValue* JsonElement::member(const JsonValue& object, std::string_view name) const {
  for (uint32_t i = object.first_child; i != 0; i = _values[i].next_sibling)
    if (nameOf(_values[i]) == name) return &_values[i];
  return nullptr;
}

void JsonElement::lookForName(const Open& object, uint32_t member) {
  if (_second != 0) return;
  const std::string_view name = nameOf(_values[member]);
  for (uint32_t i = _values[object.index].first_child; i != 0; i = _values[i].next_sibling)
    if (sameName(name, nameOf(_values[i]))) {
      _second = member;
      return;
    }
}

const JsonValue* JsonElement::secondMember() const {
  const JsonValue* second = _second ? &_values[_second] : nullptr;
  // The objects of many members, sorted by name, each name's members in file order.
  for (const uint32_t object : _many) {
    _members.clear();
    for (uint32_t i = _values[object].first_child; i != 0; i = _values[i].next_sibling) _members.push_back(i);
    std::sort(_members.begin(), _members.end(), [this](uint32_t a, uint32_t b) {
      const int names = nameOf(_values[a]).compare(nameOf(_values[b]));
      return names != 0 ? names < 0 : a < b;
    });
    for (size_t i = 1; i < _members.size(); ++i)
      if (nameOf(_values[_members[i]]) == nameOf(_values[_members[i - 1]]) &&
          (!second || _values[_members[i]].offset < second->offset))
        second = &_values[_members[i]];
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

// For an exact string that begins at 10, text offset 3 gives 14, the quote being counted; with
// escapes the answer is 10.
uint64_t offsetIn(const JsonValue& value, size_t text_offset) {
  if (!value.exact) return value.offset;
  return value.offset + (value.kind == JsonValue::Kind::String ? 1 : 0) + text_offset;
}
