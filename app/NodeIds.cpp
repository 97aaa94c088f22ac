/*
 * Maps the ids written for nodes to the nodes themselves. An id such as n5 given to node 5 costs
 * one flag, and other ids are stored as text. Nodes must be added in the order of their numbers,
 * from 0 and without gaps, because add() appends one flag for each node it accepts and find()
 * takes the flag's index as the node's number.
 */
#include "NodeIds.h"

#include <limits>

bool NodeIds::usualNumber(QStringView id, uint32_t& number) {
  // No leading zero, so that each number has one spelling.
  if (id.size() < 2 || id.size() > 11 || id[0] != u'n' || (id[1] == u'0' && id.size() > 2)) return false;
  uint64_t value = 0;
  for (qsizetype i = 1; i < id.size(); ++i) {
    if (id[i] < u'0' || id[i] > u'9') return false;
    value = value * 10 + (id[i].unicode() - u'0');
  }
  if (value >= std::numeric_limits<uint32_t>::max()) return false;
  number = uint32_t(value);
  return true;
}

bool NodeIds::add(QStringView id, vlm::node n) {
  uint32_t number = 0;
  const bool usual = usualNumber(id, number);
  if (usual && number < _usual.size() && _usual[number]) return false;
  // n7 for node 7 sets a flag, while n7 for node 3 is stored as text, so the texts are searched
  // here too.
  if (usual && number == n.id) {
    if (!_others.isEmpty() && _others.contains(id.toString())) return false;
    _usual.push_back(true);
    return true;
  }
  const QString text = id.toString();
  if (_others.contains(text)) return false;
  _others.insert(text, n);
  _usual.push_back(false);
  return true;
}

vlm::node NodeIds::find(QStringView id) const {
  uint32_t number = 0;
  if (usualNumber(id, number) && number < _usual.size() && _usual[number]) return vlm::node(number);
  if (_others.isEmpty()) return vlm::node();
  return _others.value(id.toString(), vlm::node());
}
