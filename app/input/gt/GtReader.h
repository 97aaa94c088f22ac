#ifndef GTREADER_H
#define GTREADER_H

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GraphToolTypes.h"
#include "input/drawing/AttributeTable.h"
#include "input/drawing/TextFormatReader.h"

class GraphBuilder;
class GtBytes;

/// Reads graph-tool's binary .gt file: its vertices and edges in the
/// file's order, every vertex and edge property map a property of its
/// type, declared to the attribute table, where graph-tool's drawing
/// properties (pos, fill_color, color, size, shape, text, pen_width) stand
/// in for the views as graph_draw draws them.
class GtReader : public TextFormatReader {
public:
  explicit GtReader(GraphBuilder& builder);

  /// Whether the bytes start with the magic of a .gt file, "⛾ gt".
  static bool startsFile(std::string_view head);

  bool read(ByteSource& bytes, InputError& error) override;

private:
  // One property map: what it is of, its name and type, where its values start.
  struct Map {
    uint8_t key;
    std::string name;
    size_t at;
    const graph_tool_types::Type* type;
    size_t values_at;
    AttributeTable::Attribute* attribute = nullptr;
  };

  bool readHeader(GtBytes& in);
  bool readAdjacency(GtBytes& in);
  bool readMaps(GtBytes& in);
  bool readMap(GtBytes& in);
  void makeGraph();
  bool declareMaps(GtBytes& in);
  bool setValues(GtBytes& in, const Map& map);
  void warnOfPassedOver();

  GraphBuilder& _builder;
  AttributeTable _table;
  uint64_t _vertices = 0;
  std::vector<std::pair<uint32_t, uint32_t>> _edges;
  std::vector<Map> _maps;
};

#endif
