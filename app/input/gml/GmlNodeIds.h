#ifndef GMLNODEIDS_H
#define GMLNODEIDS_H

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <vlm/Elements.h>

/// The nodes of a GML file by their ids: integers, as GML has them, or
/// strings, as some tools write them; an integer and a string are never
/// the same id. Ids from 0 up, as most tools number their nodes, are kept
/// in a table by number.
class GmlNodeIds {
public:
  /// Records the id of node n; false when the id is taken.
  bool add(int64_t id, vlm::node n);
  bool add(std::string_view id, vlm::node n);
  /// The node of that id; an invalid node when there is none.
  vlm::node find(int64_t id) const;
  vlm::node find(std::string_view id) const;

private:
  bool isDense(int64_t id) const;

  std::vector<uint32_t> _by_number;
  size_t _count = 0;
  std::unordered_map<int64_t, uint32_t> _other_numbers;
  std::unordered_map<std::string, uint32_t> _strings;
};

#endif
