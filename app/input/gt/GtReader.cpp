/*
 * The whole file is loaded into memory and gone through twice. The first pass checks the header,
 * the neighbour lists and the property maps, and notes where the values of each map start; no node
 * or edge is added before it succeeds. Then the graph is made, the maps are declared to the
 * attribute table, and a second pass seeks back to each map's values and sets them. Values are
 * matched to vertices and edges by position alone, so the order of the file has to survive every
 * step.
 */
#include "GtReader.h"

#include <algorithm>
#include <limits>

#include <vlm/Graph.h>

#include "GtBytes.h"
#include "GtValues.h"
#include "input/bytes/ByteSource.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"

namespace {

constexpr std::string_view magic = "\xE2\x9B\xBE gt";
constexpr uint8_t version = 1;
enum Key : uint8_t { graph_key = 0, vertex_key = 1, edge_key = 2 };

// The least bytes of one property map: its key, the length of its name, its type.
constexpr uint64_t smallest_map = 1 + 8 + 1;

bool readWhole(ByteSource& source, std::string& bytes, InputError& error) {
  constexpr size_t piece = size_t(1) << 20;
  for (;;) {
    const size_t had = bytes.size();
    // Room for a full piece is made first and cut back to what arrived, so a short read leaves no
    // padding. Only a read of 0 bytes ends the loop.
    bytes.resize(had + piece);
    const ptrdiff_t got = source.read(&bytes[had], piece);
    if (got < 0) {
      bytes.resize(had);
      error = {GtBytes::placeOf(had), "the file cannot be read further: " + source.problem()};
      return false;
    }
    bytes.resize(had + size_t(got));
    if (got == 0) return true;
  }
}

// "a", "a and b", "a, b and c".
std::string listed(const std::vector<std::string>& items) {
  std::string text;
  // The first item is tested before the last, or a lone item would begin with " and ".
  for (size_t i = 0; i < items.size(); ++i) text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

}  // namespace

GtReader::GtReader(GraphBuilder& builder) : _builder(builder), _table(builder, graph_tool_types::graph_tool_rules) {}

// substr() shortens to what is there, so a head shorter than the magic simply compares unequal.
bool GtReader::startsFile(std::string_view head) { return head.substr(0, magic.size()) == magic; }

bool GtReader::read(ByteSource& source, InputError& error) {
  std::string bytes;
  if (!readWhole(source, bytes, error)) return false;
  GtBytes in(std::move(bytes));
  // The order is that of the file, and each step needs the one before: the neighbour lists need
  // the vertex count, and the maps need both counts.
  if (!readHeader(in) || !readAdjacency(in) || !readMaps(in)) {
    error = in.fault();
    return false;
  }
  makeGraph();
  if (!declareMaps(in)) {
    error = in.fault();
    return false;
  }
  // Maps of the graph itself still have a null attribute, since declareMaps() passes over them,
  // and so they are skipped here.
  for (const Map& map : _maps)
    if (map.attribute && !setValues(in, map)) {
      error = in.fault();
      return false;
    }
  warnOfPassedOver();
  _table.finish();
  return true;
}

bool GtReader::readHeader(GtBytes& in) {
  if (!in.need(magic.size() + 2, "the header")) return false;
  in.seek(magic.size());
  const uint8_t file_version = in.byte();
  if (file_version != version)
    return in.fail(in.offset() - 1, "the file is of version " + std::to_string(file_version) +
                                        " of graph-tool's format; version 1 is read");
  const uint8_t order = in.byte();
  if (order > 1)
    return in.fail(in.offset() - 1, "the byte order is " + std::to_string(order) +
                                        "; 0 (little-endian) and 1 (big-endian) are known");
  // Set before the first number of several bytes, which is the length of the comment.
  in.setBigEndian(order == 1);
  std::string_view comment;
  if (!in.string(comment, "the file's comment") || !in.need(1 + 8, "the header")) return false;
  const uint8_t directed = in.byte();
  if (directed > 1)
    return in.fail(in.offset() - 1, "the graph is directed or not by 1 or 0, not " + std::to_string(directed));
  const size_t count_at = in.offset();
  _vertices = in.unsignedOf(8);
  // Each vertex takes 8 bytes at least, the count of its neighbours.
  if (_vertices > in.left() / 8)
    return in.fail(count_at, "the file declares " + std::to_string(_vertices) +
                                 " vertices, more than the rest of it can hold");
  // Vertex indices are kept as 32-bit numbers in _edges, so a larger count would be cut short
  // there.
  if (_vertices > std::numeric_limits<uint32_t>::max())
    return in.fail(count_at, "the file declares " + std::to_string(_vertices) + " vertices; at most " +
                                 std::to_string(std::numeric_limits<uint32_t>::max()) + " are read");
  return true;
}

// Each vertex's out-neighbours in turn, each index as wide as the fewest
// bytes that number every vertex. An undirected edge is listed once.
bool GtReader::readAdjacency(GtBytes& in) {
  // The width follows the count of vertices, not the highest index: 255 vertices take 1 byte an
  // index, while 256 take 2, though their highest index is 255.
  const size_t width = _vertices <= 0xff ? 1 : _vertices <= 0xffff ? 2 : _vertices <= 0xffffffff ? 4 : 8;
  for (uint64_t v = 0; v < _vertices; ++v) {
    if (!in.need(8, "the lists of neighbours")) return false;
    const uint64_t count = in.unsignedOf(8);
    // Dividing avoids the overflow that count * width could have. Asking for one byte more than is
    // left always fails, which records the usual fault. Once past this line, the whole list is
    // known to be there, so the inner loop reads without need().
    if (count > in.left() / width) return in.need(in.left() + 1, "the lists of neighbours");
    if (_edges.size() + count > std::numeric_limits<uint32_t>::max())
      return in.fail(in.offset(), "the file holds more edges than the " +
                                      std::to_string(std::numeric_limits<uint32_t>::max()) + " read");
    for (uint64_t i = 0; i < count; ++i) {
      const size_t at = in.offset();
      const uint64_t neighbour = in.unsignedOf(width);
      if (neighbour >= _vertices)
        return in.fail(at, "vertex " + std::to_string(v) + " names the neighbour " + std::to_string(neighbour) +
                               ", but the graph has " + std::to_string(_vertices) + " vertices");
      // The position in this list becomes the edge's number, by which edge maps find their values.
      _edges.emplace_back(uint32_t(v), uint32_t(neighbour));
    }
  }
  return true;
}

bool GtReader::readMaps(GtBytes& in) {
  if (!in.need(8, "the count of property maps")) return false;
  const size_t count_at = in.offset();
  const uint64_t count = in.unsignedOf(8);
  // A map takes 10 bytes at least, so with 25 bytes left a count of 3 is refused before any map is
  // read.
  if (count > in.left() / smallest_map)
    return in.fail(count_at, "the file declares " + std::to_string(count) +
                                 " property maps, more than the rest of it can hold");
  for (uint64_t i = 0; i < count; ++i)
    if (!readMap(in)) return false;
  if (!in.atEnd()) return in.fail(in.offset(), "bytes after the last property map");
  return true;
}

// A map's key, name and type, and its values checked to be there whole.
bool GtReader::readMap(GtBytes& in) {
  Map map;
  map.at = in.offset();
  if (!in.need(1, "a property map")) return false;
  map.key = in.byte();
  if (map.key > edge_key)
    return in.fail(map.at, "a property map of the key type " + std::to_string(map.key) +
                               "; 0 (graph), 1 (vertex) and 2 (edge) are known");
  std::string_view name;
  if (!in.string(name, "the name of a property map")) return false;
  map.name = std::string(name);
  if (!in.need(1, "a property map")) return false;
  const uint8_t type_number = in.byte();
  map.type = graph_tool_types::ofNumber(type_number);
  if (!map.type)
    return in.fail(in.offset() - 1, "the property map " + quoted(map.name) + " has the value type " +
                                        std::to_string(type_number) + ", which graph-tool does not have");
  map.values_at = in.offset();
  // A graph map holds one value. The edge count comes from _edges, so maps must be read before
  // makeGraph() empties it.
  const uint64_t values = map.key == graph_key ? 1 : map.key == vertex_key ? _vertices : _edges.size();
  // A map does not state its length in bytes, so going over its values is also the only way to
  // reach the next map.
  for (uint64_t i = 0; i < values; ++i)
    if (!gt_values::pass(in, *map.type)) return false;
  _maps.push_back(std::move(map));
  return true;
}

void GtReader::makeGraph() {
  // Nodes and edges are added in file order because setValues() addresses them by their index,
  // taking value i for node i or edge i.
  for (uint64_t v = 0; v < _vertices; ++v) _builder.addNode();
  for (const auto& [source, target] : _edges) _builder.addEdge(vlm::node(source), vlm::node(target));
  _edges.clear();
  _edges.shrink_to_fit();
}

// Every vertex and edge map, as its type's property.
bool GtReader::declareMaps(GtBytes& in) {
  for (Map& map : _maps) {
    if (map.key == graph_key) continue;
    std::string problem;
    // The kind is that of the property, not of the items: a vector<double> map is declared as a
    // string.
    map.attribute = _table.declare(map.name, map.key == vertex_key, map.key == edge_key, map.type->kind, problem);
    if (!map.attribute) return in.fail(map.at, "the property map " + quoted(map.name) + " " + problem);
  }
  // Comes after the loop, when all vertex and edge maps have been declared.
  _table.chooseStandIns(graph_tool_conventions);
  std::string problem;
  // This fault belongs to no single map, so it is placed at the first byte.
  if (!_builder.requirementsMet(problem)) return in.fail(0, problem);
  return true;
}

bool GtReader::setValues(GtBytes& in, const Map& map) {
  // Maps are read from their noted offsets, so the cursor's place after the first pass does not
  // matter.
  in.seek(map.values_at);
  std::string text;
  ValueSyntax::ValueError error;
  const bool of_vertices = map.key == vertex_key;
  const uint32_t count = uint32_t(of_vertices ? _builder.graph().numberOfNodes() : _builder.graph().numberOfEdges());
  for (uint32_t i = 0; i < count; ++i) {
    // Noted before text() moves the cursor, so that a message points to the start of the value.
    const size_t at = in.offset();
    gt_values::text(in, *map.type, text);
    const ValueTarget target = of_vertices ? ValueTarget(vlm::node(i)) : ValueTarget(vlm::edge(i));
    if (!_table.set(*map.attribute, target, text, error, [at](size_t) { return placeText(GtBytes::placeOf(at)); }))
      return in.fail(at, error.message);
  }
  return true;
}

void GtReader::warnOfPassedOver() {
  std::vector<std::string> graph_maps, texts;
  for (const Map& map : _maps) {
    if (map.key == graph_key) {
      graph_maps.push_back(quoted(map.name));
    } else if (graph_tool_types::keptAsText(*map.type) && map.attribute->node_role == AttributeTable::Role::None &&
               map.attribute->edge_role == AttributeTable::Role::None) {
      const std::string text = quoted(map.name) + " (" + map.type->name + ")";
      // A vertex map and an edge map may share a name.
      if (std::find(texts.begin(), texts.end(), text) == texts.end()) texts.push_back(text);
    }
  }
  if (!texts.empty())
    _builder.warn(std::string(texts.size() == 1 ? "the property map " : "the property maps ") + listed(texts) +
                  (texts.size() == 1 ? " holds" : " hold") +
                  " vectors or objects: each value is kept as its text, its items passed over");
  if (!graph_maps.empty())
    _builder.warn(std::string(graph_maps.size() == 1 ? "the graph's property map " : "the graph's property maps ") +
                  listed(graph_maps) + (graph_maps.size() == 1 ? " is" : " are") +
                  " passed over: the drawing keeps values of nodes and edges only");
}
