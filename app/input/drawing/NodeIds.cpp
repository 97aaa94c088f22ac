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

bool NodeIds::plainNumber(std::string_view id, uint32_t& number) {
  if (id.empty() || id.size() > 10 || (id[0] == '0' && id.size() > 1)) return false;
  uint64_t value = 0;
  for (const char c : id) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + uint64_t(c - '0');
  }
  if (value >= std::numeric_limits<uint32_t>::max()) return false;
  number = uint32_t(value);
  return true;
}

bool NodeIds::add(std::string_view id, vlm::node n) {
  uint32_t number = 0;
  const bool usual = usualNumber(id, number);
  if (usual && number < _usual.size() && _usual[number]) return false;
  const bool plain = !usual && plainNumber(id, number);
  if (plain && number < _plain.size() && _plain[number]) return false;
  if ((usual || plain) && number == n.id) {
    if (!_others.empty() && _others.count(std::string(id))) return false;
    _usual.push_back(usual);
    _plain.push_back(plain);
    return true;
  }
  if (!_others.emplace(std::string(id), n).second) return false;
  _usual.push_back(false);
  _plain.push_back(false);
  return true;
}

vlm::node NodeIds::find(std::string_view id) const {
  uint32_t number = 0;
  if (usualNumber(id, number)) {
    if (number < _usual.size() && _usual[number]) return vlm::node(number);
  } else if (plainNumber(id, number) && number < _plain.size() && _plain[number]) {
    return vlm::node(number);
  }
  if (_others.empty()) return vlm::node();
  const auto found = _others.find(std::string(id));
  return found == _others.end() ? vlm::node() : found->second;
}
