#ifndef NUMBEREDNODES_H
#define NUMBEREDNODES_H

#include <cstdint>
#include <string>

class GraphBuilder;

/// The nodes of a file that declares how many it has and names them by
/// their numbers from 1 (a matrix's rows, a DL's n): made in number order,
/// each labelled by its number, as far as the file names them. A node that
/// no line names costs memory that no byte pays for, so a file may declare
/// only so many more nodes than its bytes hold.
class NumberedNodes {
public:
  explicit NumberedNodes(GraphBuilder& builder) : _builder(builder) {}

  /// Makes the nodes up to that number; false with the reason when a text
  /// of bytes_read bytes may not hold so many.
  bool makeUpTo(uint64_t count, uint64_t bytes_read, std::string& problem);
  /// Counts nodes made otherwise (by their names) among the numbered ones.
  void madeOtherwise(uint64_t count) { _made += count; }
  uint64_t made() const { return _made; }

private:
  GraphBuilder& _builder;
  uint64_t _made = 0;
};

#endif
