#include "NodeIds.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace {

// The arena's blocks; an id of more than half a block gets a block of its own.
constexpr size_t block_size = size_t(1) << 18;
constexpr size_t first_slots = 64;
// A node's number fits in 32 bits, so in ten digits.
constexpr size_t most_digits = 10;
// What an entry holds before the id's bytes: the node's number.
constexpr size_t entry_head = sizeof(uint32_t);
// Positions of the numbering that its ids may take without a node for each,
// so that ids in any order are known by their number: a few for each node
// made, and some more (4 bytes each).
constexpr size_t free_positions = size_t(1) << 20;
constexpr size_t positions_per_node = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The number of a run of digits without a leading zero, so that each
// number has one spelling; false for any other text.
bool numberOf(std::string_view digits, uint64_t& value) {
  if (digits.empty() || digits.size() > most_digits || (digits[0] == '0' && digits.size() > 1)) return false;
  value = 0;
  for (char c : digits) {
    if (!isDigit(c)) return false;
    value = value * 10 + uint64_t(c - '0');
  }
  return true;
}

}  // namespace

NodeIds::NodeIds() = default;
NodeIds::~NodeIds() = default;

bool NodeIds::add(std::string_view id, vlm::node n) {
  if (!_numbering_known) _numbering_known = learnNumbering(id, n);
  uint32_t position = 0;
  if (_numbering_known && numbered(id, position) && position < positionsAllowed()) {
    if (position < _by_position.size() && _by_position[position]) return false;
    // Allowed now, it may have come in the table before.
    if (_used > 0 && findSlot(id, hashOf(id))) return false;
    if (position >= _by_position.size())
      _by_position.resize(std::min(positionsAllowed(), std::max(size_t(position) + 1, _by_position.size() * 2)), 0);
    _by_position[position] = n.id + 1;
    ++_added;
    return true;
  }
  const uint32_t hash = hashOf(id);
  if (_used > 0 && findSlot(id, hash)) return false;
  insert(id, hash, n);
  ++_added;
  return true;
}

vlm::node NodeIds::find(std::string_view id) const {
  uint32_t position = 0;
  if (_numbering_known && numbered(id, position) && position < _by_position.size() && _by_position[position])
    return vlm::node(_by_position[position] - 1);
  if (_used == 0) return vlm::node();
  const Slot* slot = findSlot(id, hashOf(id));
  if (!slot) return vlm::node();
  uint32_t number = 0;
  std::memcpy(&number, slot->entry, entry_head);
  return vlm::node(number);
}

size_t NodeIds::positionsAllowed() const { return free_positions + positions_per_node * _added; }

// The text before the number at the end of the id, and where its numbers
// start; false when the id ends in no number. Zeros
// that lead the number belong to the text.
bool NodeIds::learnNumbering(std::string_view id, vlm::node n) {
  size_t digits_at = id.size();
  while (digits_at > 0 && isDigit(id[digits_at - 1])) --digits_at;
  while (digits_at + 1 < id.size() && id[digits_at] == '0') ++digits_at;
  uint64_t number = 0;
  if (!numberOf(id.substr(digits_at), number)) return false;
  _prefix = std::string(id.substr(0, digits_at));
  // Small numbers count from zero, whatever order they come in; a numbering
  // far from zero counts from the first.
  _start = number < free_positions ? 0 : int64_t(number) - int64_t(n.id);
  return true;
}

// Whether the id is of the numbering; the position it stands for if so.
bool NodeIds::numbered(std::string_view id, uint32_t& position) const {
  const size_t prefix = _prefix.size();
  if (id.size() <= prefix || id.size() > prefix + most_digits) return false;
  // Most prefixes are a letter or none.
  for (size_t i = 0; i < prefix; ++i)
    if (id[i] != _prefix[i]) return false;
  uint64_t number = 0;
  if (!numberOf(std::string_view(id.data() + prefix, id.size() - prefix), number)) return false;
  const int64_t at = int64_t(number) - _start;
  if (at < 0 || at >= int64_t(std::numeric_limits<uint32_t>::max())) return false;
  position = uint32_t(at);
  return true;
}

uint32_t NodeIds::hashOf(std::string_view id) {
  const uint64_t hash = std::hash<std::string_view>()(id);
  return uint32_t(hash ^ (hash >> 32));
}

const NodeIds::Slot* NodeIds::findSlot(std::string_view id, uint32_t hash) const {
  const size_t mask = _slots.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = _slots[i];
    if (!slot.entry) return nullptr;
    if (slot.hash == hash && slot.length == id.size() &&
        std::memcmp(slot.entry + entry_head, id.data(), id.size()) == 0)
      return &slot;
  }
}

// Ids are values, whose length is bounded far below 4 GiB.
void NodeIds::insert(std::string_view id, uint32_t hash, vlm::node n) {
  if ((_used + 1) * 2 > _slots.size()) grow();
  const char* entry = store(id, n);
  const size_t mask = _slots.size() - 1;
  size_t i = hash & mask;
  while (_slots[i].entry) i = (i + 1) & mask;
  _slots[i] = Slot{entry, hash, uint32_t(id.size())};
  ++_used;
}

const char* NodeIds::store(std::string_view id, vlm::node n) {
  const size_t need = entry_head + id.size();
  char* entry;
  if (need > block_size / 2) {
    _blocks.emplace_back(new char[need]);
    entry = _blocks.back().get();
  } else {
    if (need > _left) {
      _blocks.emplace_back(new char[block_size]);
      _free = _blocks.back().get();
      _left = block_size;
    }
    entry = _free;
    _free += need;
    _left -= need;
  }
  std::memcpy(entry, &n.id, entry_head);
  std::memcpy(entry + entry_head, id.data(), id.size());
  return entry;
}

void NodeIds::grow() {
  std::vector<Slot> old(_slots.empty() ? first_slots : _slots.size() * 2);
  old.swap(_slots);
  const size_t mask = _slots.size() - 1;
  for (const Slot& slot : old) {
    if (!slot.entry) continue;
    size_t i = slot.hash & mask;
    while (_slots[i].entry) i = (i + 1) & mask;
    _slots[i] = slot;
  }
}
