#ifndef NAMEDNODES_H
#define NAMEDNODES_H

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

#include "input/drawing/NodeIds.h"

class GraphBuilder;

/// The nodes of a file that knows them by their names alone (edge lists,
/// adjacency lists, SIF, UCINET DL): each made where it is first named, in
/// that order, its name its label, as Graphviz draws a node that has no
/// other label. Most such files name their nodes by numbers (SNAP, KONECT,
/// igraph): a name that is a number, written without a leading zero, is
/// found in a table by its number, as far as the text read so far may ask
/// for its room; every other name in the node ids' table.
class NamedNodes {
public:
  /// bytes_read tells how far the reading has come, for the room of the table of numbers.
  NamedNodes(GraphBuilder& builder, std::function<uint64_t()> bytes_read);
  ~NamedNodes();

  /// The node of that name, made when it is new.
  vlm::node named(std::string_view name) {
    uint64_t number = 0;
    if (numberOf(name, number) && number < _by_number.size() && _by_number[number] != 0)
      return vlm::node(_by_number[number] - 1);
    return lookUp(name, name);
  }
  /// The node that a number names, made when it is new: named() of the
  /// number's one spelling.
  vlm::node numbered(uint64_t number) {
    if (number < _by_number.size() && _by_number[number] != 0) return vlm::node(_by_number[number] - 1);
    return lookUpNumber(number);
  }
  /// Asks for the slot of a number soon to be named, so that a run of
  /// names waits for the memory of their slots once rather than in turn.
  void prefetch(uint64_t number) const {
    if (number < _by_number.size()) __builtin_prefetch(&_by_number[number]);
  }
  /// A number's one spelling: digits without a leading zero, within 64 bits.
  static bool numberOf(std::string_view name, uint64_t& number) {
    if (name.empty() || name.size() > 19 || (name[0] == '0' && name.size() > 1)) return false;
    number = 0;
    for (const char c : name) {
      if (c < '0' || c > '9') return false;
      number = number * 10 + uint64_t(c - '0');
    }
    return true;
  }

  /// The same for a node of a second set of names, apart from the first
  /// (KONECT's bipartite networks number both from 1).
  vlm::node namedInSecondSet(std::string_view name);
  /// A new node of that name; false when the name is taken.
  bool add(std::string_view name, vlm::node& n);
  /// The node of that name; an invalid node when there is none.
  vlm::node find(std::string_view name) const;

  /// Gives the nodes named by numbers their labels; once every node is made.
  void finish();

private:
  vlm::node lookUpNumber(uint64_t number);
  vlm::node makeNumbered(uint64_t number);
  vlm::node lookUp(std::string_view id, std::string_view label);
  vlm::node make(std::string_view id, std::string_view label);
  bool roomFor(uint64_t number);
  void keepNumber(vlm::node n, uint64_t number);

  GraphBuilder& _builder;
  std::function<uint64_t()> _bytes_read;
  NodeIds _ids;
  // By number: the node's number plus one, 0 for none.
  std::vector<uint32_t> _by_number;
  // Whether a name that is a number is in the ids' table, beyond the room of the numbers'.
  bool _numbers_among_ids = false;
  // By node id: the number that names it, or none; labelled once the file is read.
  std::vector<uint64_t> _numbers;
};

#endif
