#include "NamedNodes.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

#include "input/drawing/GraphBuilder.h"

namespace {

// The table of numbers may take this many slots whatever the text, and
// one more for every two of its bytes.
constexpr uint64_t free_number_slots = uint64_t(1) << 20;
constexpr uint64_t bytes_per_number_slot = 2;

constexpr uint64_t no_number = std::numeric_limits<uint64_t>::max();

}  // namespace

NamedNodes::NamedNodes(GraphBuilder& builder, std::function<uint64_t()> bytes_read)
    : _builder(builder), _bytes_read(std::move(bytes_read)) {}

NamedNodes::~NamedNodes() = default;

vlm::node NamedNodes::lookUp(std::string_view id, std::string_view label) {
  const vlm::node found = find(id);
  return found.isValid() ? found : make(id, label);
}

// A number the table has no node of: new, unless the ids' table holds numbers too.
vlm::node NamedNodes::lookUpNumber(uint64_t number) {
  if (_numbers_among_ids || !roomFor(number)) {
    const std::string name = std::to_string(number);
    return lookUp(name, name);
  }
  return makeNumbered(number);
}

vlm::node NamedNodes::makeNumbered(uint64_t number) {
  const vlm::node n = _builder.addNode();
  _by_number[number] = n.id + 1;
  keepNumber(n, number);
  return n;
}

vlm::node NamedNodes::namedInSecondSet(std::string_view name) {
  // No name holds a line break: with one, it is apart from every name of the first set.
  const std::string id = std::string(name) + '\n';
  return lookUp(id, name);
}

bool NamedNodes::add(std::string_view name, vlm::node& n) {
  if (find(name).isValid()) return false;
  n = make(name, name);
  return true;
}

vlm::node NamedNodes::find(std::string_view name) const {
  uint64_t number = 0;
  if (numberOf(name, number)) {
    if (number < _by_number.size() && _by_number[number] != 0) return vlm::node(_by_number[number] - 1);
    if (!_numbers_among_ids) return vlm::node();
  }
  return _ids.find(name);
}

// Nodes come in id order, so the number of the next is mostly appended.
void NamedNodes::keepNumber(vlm::node n, uint64_t number) {
  if (n.id > _numbers.size()) _numbers.resize(n.id, no_number);
  if (n.id == _numbers.size())
    _numbers.push_back(number);
  else
    _numbers[n.id] = number;
}

vlm::node NamedNodes::make(std::string_view id, std::string_view label) {
  uint64_t number = 0;
  const bool of_number = id == label && numberOf(id, number);
  if (of_number && roomFor(number)) return makeNumbered(number);
  const vlm::node n = _builder.addNode();
  _ids.add(id, n);
  if (!of_number) {
    _builder.views().setNode<vlm::View::Label>(n, std::string(label));
    return n;
  }
  _numbers_among_ids = true;
  keepNumber(n, number);
  return n;
}

bool NamedNodes::roomFor(uint64_t number) {
  if (number < _by_number.size()) return true;
  const uint64_t most = free_number_slots + _bytes_read() / bytes_per_number_slot;
  if (number >= most) return false;
  // The free slots at once, as most files need no more; then twice as many each time.
  const uint64_t wanted = std::max({number + 1, uint64_t(_by_number.size()) * 2, free_number_slots});
  // As many nodes as numbers, most likely: room that no growth need copy.
  if (_by_number.empty()) _numbers.reserve(size_t(free_number_slots));
  _by_number.resize(size_t(std::min(most, wanted)), 0);
  return true;
}

// In node order, into room made for them all at once.
void NamedNodes::finish() {
  DrawingViews& views = _builder.views();
  if (auto* labels = views.property<vlm::View::Label>()) labels->reserve(_numbers.size(), 0);
  char digits[24];
  for (size_t i = 0; i < _numbers.size(); ++i) {
    if (_numbers[i] == no_number) continue;
    const char* end = std::to_chars(digits, digits + sizeof digits, _numbers[i]).ptr;
    views.setNode<vlm::View::Label>(vlm::node(uint32_t(i)), std::string(digits, size_t(end - digits)));
  }
  _numbers = std::vector<uint64_t>();
}
