#ifndef JSONELEMENT_H
#define JSONELEMENT_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// One value held by a JsonElement: a member of an object (with its name)
/// or an item of an array.
struct JsonValue {
  enum class Kind : uint8_t { Object, Array, String, Number, True, False, Null };

  Kind kind = Kind::Null;
  /// The text of a string, a number as written, or true/false; empty otherwise.
  uint32_t text_at = 0, text_size = 0;
  uint32_t name_at = 0, name_size = 0;
  /// Links by index in the element; 0 is none (the element's own value is
  /// the first and no one's child).
  uint32_t first_child = 0, next_sibling = 0;
  /// Where the value begins in the file.
  uint64_t offset = 0;
  /// The text is the file's byte for byte from offset (or just after the
  /// quote of a string), so that a place in it is a place in the file.
  bool exact = false;

  bool isContainer() const { return kind == Kind::Object || kind == Kind::Array; }
  bool isScalar() const { return kind != Kind::Object && kind != Kind::Array && kind != Kind::Null; }
};

/// A node, an edge or a rule of a style, held whole once read, so that its
/// members can be looked at in any order: its values to two levels below
/// it (its members, and theirs); values nested deeper are passed over.
class JsonElement {
public:
  /// How deep values are held: members of members.
  static constexpr int held_depth = 2;
  /// The members an object may have for each to be looked for among those
  /// before it as it comes; one of more is looked at once the element is read.
  static constexpr uint32_t few_members = 16;

  /// A new element, an object that begins at offset.
  void begin(uint64_t offset);
  /// The name of the next member of the object being read.
  void name(std::string_view name);
  /// A value at the current depth; a container is entered.
  void value(JsonValue::Kind kind, std::string_view text, uint64_t offset, bool exact);
  /// The end of the current container; true when it was the element's own.
  bool end();

  const JsonValue& root() const { return _values[0]; }
  const JsonValue& at(uint32_t index) const { return _values[index]; }
  std::string_view text(const JsonValue& value) const { return {_text.data() + value.text_at, value.text_size}; }
  std::string_view nameOf(const JsonValue& value) const { return {_text.data() + value.name_at, value.name_size}; }
  /// The member of that name of an object; nullptr when it has none.
  const JsonValue* member(const JsonValue& object, std::string_view name) const;
  /// The children of a container, in order.
  template <typename Visit>
  void forEachChild(const JsonValue& container, Visit visit) const {
    for (uint32_t i = container.first_child; i != 0; i = _values[i].next_sibling) visit(_values[i]);
  }
  /// Whether a member of the object is a string or a number: a name that
  /// identifies.
  static bool isName(const JsonValue* value) {
    return value && (value->kind == JsonValue::Kind::String || value->kind == JsonValue::Kind::Number);
  }
  /// The member of one of the objects it holds that an earlier member of
  /// the same object names too, the first such in the file; nullptr when
  /// every object names each member once.
  const JsonValue* secondMember() const;
  /// The bytes a copy of it takes.
  size_t heldBytes() const {
    return sizeof(JsonElement) + _values.size() * sizeof(JsonValue) + _text.size() + _open.size() * sizeof(Open);
  }

private:
  struct Open {
    uint32_t index;
    uint32_t last_child;
    // Of an object: its members so far, and the bits their names chose.
    uint32_t members = 0;
    uint64_t names = 0;
  };

  uint32_t store(std::string_view text);
  void lookForName(const Open& object, uint32_t member);

  std::vector<JsonValue> _values;
  std::string _text;
  // Where the name of the next member is kept in _text.
  uint32_t _name_at = 0, _name_size = 0;
  uint64_t _name_bit = 0;
  // The containers open, held or not; the held ones by index.
  std::vector<Open> _open;
  int _depth = 0;
  // The first member found to name one of its object's members again, of
  // the objects of a few members; the objects of many, looked at once the
  // element is read.
  uint32_t _second = 0;
  std::vector<uint32_t> _many;
  mutable std::vector<uint32_t> _members;
};

/// A JSON kind as a message names it: "an object", "a string"...
const char* describedKind(JsonValue::Kind kind);

/// Where the byte at text_offset of the value's text is in the file: in
/// an exact text, that byte; in a string with escapes, its opening quote.
uint64_t offsetIn(const JsonValue& value, size_t text_offset);

#endif
