#include "AttributeText.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// What the common values need; a long point list grows it by doubling.
constexpr size_t first_room = 64;

}  // namespace

AttributeText::AttributeText() : _chars(new char16_t[first_room]), _room(first_room) {}

void AttributeText::grow(size_t more) {
  const size_t room = std::max(_room * 2, _size + more);
  std::unique_ptr<char16_t[]> chars(new char16_t[room]);
  std::memcpy(chars.get(), _chars.get(), _size * sizeof(char16_t));
  _chars = std::move(chars);
  _room = room;
}
