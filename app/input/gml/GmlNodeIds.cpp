/*
 * Finds nodes by id through a table indexed by number, a hash map for integers that are negative
 * or too far apart for it, and another for strings.
 */
#include "GmlNodeIds.h"

namespace {

constexpr uint32_t none = vlm::node().id;
// The table by number grows to at most twice the ids it holds, and this many more.
constexpr int64_t dense_slack = 1024;

}  // namespace

// Bounds the memory one large id can claim. add has counted the new id already: for the tenth,
// 1043 is below 2 * 10 + 1024 and goes to the table, while 1044 goes to the map unless the table
// reaches it.
bool GmlNodeIds::isDense(int64_t id) const {
  return id >= 0 && (id < static_cast<int64_t>(_by_number.size()) ||
                     id < 2 * static_cast<int64_t>(_count) + dense_slack);
}

bool GmlNodeIds::add(int64_t id, vlm::node n) {
  if (find(id).isValid()) return false;
  ++_count;
  if (isDense(id)) {
    if (id >= static_cast<int64_t>(_by_number.size())) _by_number.resize(static_cast<size_t>(id) + 1, none);
    _by_number[static_cast<size_t>(id)] = n.id;
  } else {
    _other_numbers.emplace(id, n.id);
  }
  return true;
}

bool GmlNodeIds::add(std::string_view id, vlm::node n) {
  ++_count;
  return _strings.emplace(std::string(id), n.id).second;
}

vlm::node GmlNodeIds::find(int64_t id) const {
  if (id >= 0 && id < static_cast<int64_t>(_by_number.size()) && _by_number[static_cast<size_t>(id)] != none)
    return vlm::node(_by_number[static_cast<size_t>(id)]);
  // An empty slot is not yet the answer: an id put in the map earlier stays there when the table
  // grows past it.
  if (_other_numbers.empty()) return vlm::node();
  const auto found = _other_numbers.find(id);
  return found == _other_numbers.end() ? vlm::node() : vlm::node(found->second);
}

vlm::node GmlNodeIds::find(std::string_view id) const {
  if (_strings.empty()) return vlm::node();
  const auto found = _strings.find(std::string(id));
  return found == _strings.end() ? vlm::node() : vlm::node(found->second);
}
