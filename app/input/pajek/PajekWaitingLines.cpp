/*
 * Packs lines into one byte string and unpacks them again in the order they came. The string holds
 * no marks between its parts, so replay() must read exactly the sequence that keep() writes; a
 * change to one needs the same change in the other.
 */
#include "PajekWaitingLines.h"

// A number in groups of seven bits, low ones first, the high bit of a byte
// set while more follow.
void PajekWaitingLines::put(uint64_t number) {
  // For example 300 becomes the bytes 0xAC and 0x02: its low seven bits, 44, with the high bit
  // set, then 300 >> 7 = 2.
  while (number >= 0x80) {
    _bytes += char(0x80 | (number & 0x7F));
    number >>= 7;
  }
  _bytes += char(number);
}

uint64_t PajekWaitingLines::get(size_t& at) const {
  uint64_t number = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(_bytes[at++]);
    number |= uint64_t(byte & 0x7F) << shift;
    if (byte < 0x80) return number;
  }
}

// A line's words all stand on its line: only their columns are kept.
size_t PajekWaitingLines::keep(const TextFieldLine& line, uint8_t section, uint64_t cell) {
  const size_t before = _bytes.size();
  put(uint64_t(line.at.line));
  put(uint64_t(line.at.column));
  put(section);
  put(cell);
  put(line.count);
  for (size_t i = 0; i < line.count; ++i) {
    const TextField& word = line[i];
    // The lowest bit carries the quoted flag: column 5 of a quoted word is put as 11, and replay()
    // gets 5 back from 11 >> 1.
    put(uint64_t(word.at.column) << 1 | uint64_t(word.quoted));
    put(word.text().size());
    _bytes += word.text();
  }
  return _bytes.size() - before;
}

bool PajekWaitingLines::replay(const Visit& visit) {
  TextFieldLine line;
  bool visited_all = true;
  for (size_t at = 0; at < _bytes.size() && visited_all;) {
    line.at.line = int64_t(get(at));
    line.at.column = int64_t(get(at));
    const auto section = uint8_t(get(at));
    const uint64_t cell = get(at);
    line.count = size_t(get(at));
    if (line.fields.size() < line.count) line.fields.resize(line.count);
    for (size_t i = 0; i < line.count; ++i) {
      TextField& word = line.fields[i];
      const uint64_t column = get(at);
      word.at = {line.at.line, int64_t(column >> 1)};
      word.quoted = column & 1;
      const size_t size = size_t(get(at));
      word.own(std::string_view(_bytes).substr(at, size));
      at += size;
    }
    visited_all = visit(line, section, cell);
  }
  // Reached also when visit stopped early: the lines not yet visited are dropped with the rest.
  _bytes.clear();
  _bytes.shrink_to_fit();
  return visited_all;
}
