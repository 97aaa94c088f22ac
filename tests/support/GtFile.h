/*
 * Builds the bytes of a .gt file in memory. A caller gives the out-neighbour lists and adds maps
 * whose values come from the encoders; bytes() then joins header, lists and maps in file order.
 * The encoders and bytes() share big_endian, and every number of more than one byte goes through
 * number().
 */
#ifndef GTFILE_H
#define GTFILE_H

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace testing_support {

/// graph-tool's binary .gt file, made by hand: a header, each vertex's
/// out-neighbours, then property maps whose values are given as the bytes
/// the file holds (see the encoders), in the byte order chosen.
struct GtFile {
  enum Key : uint8_t { graph = 0, vertex = 1, edge = 2 };
  enum Type : uint8_t {
    boolean = 0, int16 = 1, int32 = 2, int64 = 3, real = 4, long_real = 5, text = 6,
    vector_boolean = 7, vector_int16 = 8, vector_int32 = 9, vector_int64 = 10, vector_real = 11,
    vector_long_real = 12, vector_text = 13, object = 14,
  };

  // Set this before encoding a map's values: number() reads it when called and bytes() copies
  // those values unchanged, so a later change would mix two byte orders in one file.
  bool big_endian = false;
  bool directed = false;
  std::string comment = "made by hand";
  std::vector<std::vector<uint64_t>> neighbours;
  struct Map {
    uint8_t key;
    std::string name;
    uint8_t type;
    std::string values;
  };
  std::vector<Map> maps;

  explicit GtFile(std::vector<std::vector<uint64_t>> lists = {}) : neighbours(std::move(lists)) {}

  GtFile& add(uint8_t key, const std::string& name, uint8_t type, const std::string& values) {
    maps.push_back({key, name, type, values});
    return *this;
  }

  /// An unsigned integer of width bytes in the file's order.
  std::string number(uint64_t value, size_t width) const {
    std::string bytes(width, '\0');
    // 258 in 2 bytes becomes 02 01, or 01 02 when big-endian. Bytes of the value beyond width are
    // dropped.
    for (size_t i = 0; i < width; ++i) bytes[big_endian ? width - 1 - i : i] = char((value >> (8 * i)) & 0xff);
    return bytes;
  }
  std::string u64(uint64_t value) const { return number(value, 8); }
  std::string i32(int32_t value) const { return number(uint32_t(value), 4); }
  std::string f64(double value) const {
    uint64_t bits;
    // Copies the bit pattern, so that number() can order its bytes whatever the machine's own
    // order.
    std::memcpy(&bits, &value, sizeof bits);
    return number(bits, 8);
  }
  std::string string(const std::string& text) const { return u64(text.size()) + text; }
  std::string reals(const std::vector<double>& values) const {
    std::string bytes = u64(values.size());
    for (double value : values) bytes += f64(value);
    return bytes;
  }

  std::string bytes() const {
    std::string file = "\xE2\x9B\xBE gt";
    file += '\x01';
    file += big_endian ? '\x01' : '\x00';
    file += string(comment);
    file += directed ? '\x01' : '\x00';
    const uint64_t n = neighbours.size();
    file += u64(n);
    // The vertex count sets the width of every neighbour number: 255 vertices give 1 byte, 256
    // give 2. List lengths stay at 8 bytes.
    const size_t width = n <= 0xff ? 1 : n <= 0xffff ? 2 : n <= 0xffffffff ? 4 : 8;
    for (const auto& list : neighbours) {
      file += u64(list.size());
      for (uint64_t v : list) file += number(v, width);
    }
    file += u64(maps.size());
    for (const Map& map : maps) file += std::string(1, char(map.key)) + string(map.name) + char(map.type) + map.values;
    return file;
  }
};

}  // namespace testing_support

#endif
