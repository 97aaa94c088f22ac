#include "NumberedNodes.h"

#include "input/drawing/GraphBuilder.h"

namespace {

// A file may declare this many nodes that it does not name, and a few more for each of its bytes.
constexpr uint64_t free_nodes = uint64_t(1) << 16;
constexpr uint64_t nodes_per_byte = 4;

}  // namespace

bool NumberedNodes::makeUpTo(uint64_t count, uint64_t bytes_read, std::string& problem) {
  if (count <= _made) return true;
  if (count > free_nodes + nodes_per_byte * bytes_read) {
    problem = std::to_string(count) + " nodes are more than a file of this size may hold";
    return false;
  }
  for (; _made < count; ++_made)
    _builder.views().setNode<vlm::View::Label>(_builder.addNode(), std::to_string(_made + 1));
  return true;
}
