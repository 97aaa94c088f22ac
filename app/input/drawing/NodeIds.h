#ifndef NODEIDS_H
#define NODEIDS_H

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <vlm/Elements.h>

/// The nodes of a file by their ids. Ids of the usual form "n" + position
/// in the file are recognised by their number and need no stored text.
class NodeIds {
public:
  /// Records the id of the next node, n; false when the id is taken.
  bool add(std::string_view id, vlm::node n);
  /// Records the next node, n, as one without an id.
  void addUnnamed(vlm::node n);
  /// The node of that id; an invalid node when there is none.
  vlm::node find(std::string_view id) const;

private:
  static bool usualNumber(std::string_view id, uint32_t& number);

  // By node id: whether the node has the usual id.
  std::vector<bool> _usual;
  std::unordered_map<std::string, vlm::node> _others;
};

#endif
