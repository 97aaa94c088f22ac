#include "NodeIds.h"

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
  const bool of_numbering = _numbering_known && numbered(id, position);
  if (of_numbering && position < _numbered.size() && _numbered[position]) return false;
  // Ids of the numbering that name another node than their own are kept in the table.
  if (of_numbering && position == n.id) {
    if (_used > 0 && findSlot(id, hashOf(id))) return false;
    markNumbered(n, true);
    return true;
  }
  const uint32_t hash = hashOf(id);
  if (_used > 0 && findSlot(id, hash)) return false;
  insert(id, hash, n);
  markNumbered(n, false);
  return true;
}

vlm::node NodeIds::find(std::string_view id) const {
  uint32_t position = 0;
  if (numberedNode(id, position)) return vlm::node(position);
  if (_used == 0) return vlm::node();
  const Slot* slot = findSlot(id, hashOf(id));
  if (!slot) return vlm::node();
  uint32_t number = 0;
  std::memcpy(&number, slot->entry, entry_head);
  return vlm::node(number);
}

// The text before the number at the end of the id, and what that number
// is less the node's position; false when the id ends in no number. Zeros
// that lead the number belong to the text.
bool NodeIds::learnNumbering(std::string_view id, vlm::node n) {
  size_t digits_at = id.size();
  while (digits_at > 0 && isDigit(id[digits_at - 1])) --digits_at;
  while (digits_at + 1 < id.size() && id[digits_at] == '0') ++digits_at;
  uint64_t number = 0;
  if (!numberOf(id.substr(digits_at), number)) return false;
  _prefix = std::string(id.substr(0, digits_at));
  _start = int64_t(number) - int64_t(n.id);
  return true;
}

// Whether the id is of the numbering; the position it stands for if so.
bool NodeIds::numbered(std::string_view id, uint32_t& position) const {
  if (id.size() <= _prefix.size() || std::memcmp(id.data(), _prefix.data(), _prefix.size()) != 0) return false;
  uint64_t number = 0;
  if (!numberOf(id.substr(_prefix.size()), number)) return false;
  const int64_t at = int64_t(number) - _start;
  if (at < 0 || at >= int64_t(std::numeric_limits<uint32_t>::max())) return false;
  position = uint32_t(at);
  return true;
}

bool NodeIds::numberedNode(std::string_view id, uint32_t& node_id) const {
  return _numbering_known && numbered(id, node_id) && node_id < _numbered.size() && _numbered[node_id];
}

void NodeIds::markNumbered(vlm::node n, bool is_numbered) {
  if (n.id == _numbered.size()) {
    _numbered.push_back(is_numbered);
    return;
  }
  if (n.id > _numbered.size()) _numbered.resize(size_t(n.id) + 1, false);
  _numbered[n.id] = is_numbered;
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
