#ifndef NODEIDS_H
#define NODEIDS_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

/// The nodes of a file by their ids. Most files number their nodes: one
/// text and then the node's position in the file, counted from a fixed
/// start ("n0", "n1", ... or "1", "2", ...). The first id that ends in a
/// number sets that text and start, and ids of that form are recognised by
/// their number, with no text stored. Every other id is kept in an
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
  bool numbered(std::string_view id, uint32_t& node_id) const;
  bool numberedNode(std::string_view id, uint32_t& node_id) const;
  void markNumbered(vlm::node n, bool numbered);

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
  // By node id: whether the node's id is of the numbering.
  std::vector<bool> _numbered;

  // A power of two of slots, at most half of them used.
  std::vector<Slot> _slots;
  size_t _used = 0;
  // The arena: blocks that never move, each entry a node number and the id's bytes.
  std::vector<std::unique_ptr<char[]>> _blocks;
  char* _free = nullptr;
  size_t _left = 0;
};

#endif
