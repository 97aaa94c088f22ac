#ifndef NODEIDS_H
#define NODEIDS_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

/// The nodes of a file by their ids. Most files number their nodes: one
/// text and then a number counted from a fixed start ("n0", "n1", ... or
/// "1", "2", ...), in the file's order or, as edge lists and tables name
/// them, in any order. The first id that ends in a number sets that text
/// and start, and ids of that form are recognised by their number, with no
/// text stored: a look-up in an array. Every other id is kept in an
/// open-addressing table whose slots point into one arena of id texts, so
/// that a look-up in a large file costs a miss or two of the cache, not a
/// walk through nodes spread over the heap.
class NodeIds {
public:
  NodeIds();
  ~NodeIds();
  NodeIds(const NodeIds&) = delete;
  NodeIds& operator=(const NodeIds&) = delete;

  /// Records the id of node n; false when the id is taken.
  bool add(std::string_view id, vlm::node n);
  /// The node of that id; an invalid node when there is none.
  vlm::node find(std::string_view id) const;

private:
  // An id of the table: its hash, its length and where it stands in the
  // arena, behind the number of its node.
  struct Slot {
    const char* entry = nullptr;
    uint32_t hash = 0;
    uint32_t length = 0;
  };

  bool learnNumbering(std::string_view id, vlm::node n);
  bool numbered(std::string_view id, uint32_t& position) const;
  size_t positionsAllowed() const;

  static uint32_t hashOf(std::string_view id);
  const Slot* findSlot(std::string_view id, uint32_t hash) const;
  void insert(std::string_view id, uint32_t hash, vlm::node n);
  const char* store(std::string_view id, vlm::node n);
  void grow();

  // The numbering the first numbered id sets: its text before the number,
  // and what the number is less the node's position.
  bool _numbering_known = false;
  std::string _prefix;
  int64_t _start = 0;
  // By position (the number less the start): the node of the id plus one,
  // 0 for none. Ids of the numbering at positions beyond what the nodes
  // so far allow are kept in the table.
  std::vector<uint32_t> _by_position;
  size_t _added = 0;

  // A power of two of slots, at most half of them used.
  std::vector<Slot> _slots;
  size_t _used = 0;
  // The arena: blocks that never move, each entry a node number and the id's bytes.
  std::vector<std::unique_ptr<char[]>> _blocks;
  char* _free = nullptr;
  size_t _left = 0;
};

#endif
