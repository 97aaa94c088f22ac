#ifndef PAJEKWAITINGLINES_H
#define PAJEKWAITINGLINES_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "PajekLines.h"

/// The lines of a Pajek file that wait, in their order, until the file
/// read so far may hold the vertices they name. Each is kept as a few
/// bytes more than its words: their texts and places one after another in
/// one string, each number in as few bytes as it needs.
class PajekWaitingLines {
public:
  /// Hands a line back as it was kept: the line, the kind of section it
  /// stands in, the cell of a matrix it starts at; false to stop.
  using Visit = std::function<bool(TextFieldLine& line, uint8_t section, uint64_t cell)>;

  /// Keeps the line; the bytes it takes.
  size_t keep(const TextFieldLine& line, uint8_t section, uint64_t cell);
  bool empty() const { return _bytes.empty(); }
  /// Hands each line back in order until visit returns false, then forgets
  /// them all; whether every line was visited.
  bool replay(const Visit& visit);

private:
  void put(uint64_t number);
  uint64_t get(size_t& at) const;

  std::string _bytes;
};

#endif
