#include "NodeIds.h"

#include <limits>

bool NodeIds::usualNumber(std::string_view id, uint32_t& number) {
  // No leading zero, so that each number has one spelling.
  if (id.size() < 2 || id.size() > 11 || id[0] != 'n' || (id[1] == '0' && id.size() > 2)) return false;
  uint64_t value = 0;
  for (size_t i = 1; i < id.size(); ++i) {
    if (id[i] < '0' || id[i] > '9') return false;
    value = value * 10 + uint64_t(id[i] - '0');
  }
  if (value >= std::numeric_limits<uint32_t>::max()) return false;
  number = uint32_t(value);
  return true;
}

bool NodeIds::add(std::string_view id, vlm::node n) {
  uint32_t number = 0;
  const bool usual = usualNumber(id, number);
  if (usual && number < _usual.size() && _usual[number]) return false;
  if (usual && number == n.id) {
    if (!_others.empty() && _others.count(std::string(id))) return false;
    _usual.push_back(true);
    return true;
  }
  if (!_others.emplace(std::string(id), n).second) return false;
  _usual.push_back(false);
  return true;
}

void NodeIds::addUnnamed(vlm::node) { _usual.push_back(false); }

vlm::node NodeIds::find(std::string_view id) const {
  uint32_t number = 0;
  if (usualNumber(id, number) && number < _usual.size() && _usual[number]) return vlm::node(number);
  if (_others.empty()) return vlm::node();
  const auto found = _others.find(std::string(id));
  return found == _others.end() ? vlm::node() : found->second;
}
