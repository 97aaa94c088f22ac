// graph-tool's binary .gt files, made by hand after its description of the
// format: the graph, every value type, the stand-ins for the views, the
// warnings and every fault with its place (line 1, the byte's offset from 1).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "GtFile.h"
#include "OtherToolReading.h"
#include "input/DrawingReader.h"

namespace {

using testing_support::faultOf;
using testing_support::GtFile;
using testing_support::property;
using testing_support::readDrawing;

// The neighbours of a graph of one vertex.
std::vector<std::vector<uint64_t>> lonelyVertex() { return std::vector<std::vector<uint64_t>>(1); }

// The lists {1, 2}, {2} and {} become edges 0, 1 and 2 as 0-1, 0-2 and 1-2: edge numbers follow
// the order of the vertices, then the order inside each list. Both byte orders must give the same
// numbers.
TEST(GtReader, VerticesAndEdgesInTheFilesOrder) {
  for (const bool big_endian : {false, true}) {
    GtFile file({{1, 2}, {2}, {}});
    // The lists are held as numbers, so the order can still be chosen after construction, but it
    // has to be set before bytes() writes the file out.
    file.big_endian = big_endian;
    vlm::Graph graph;
    ASSERT_TRUE(readDrawing(file.bytes(), graph));
    ASSERT_EQ(graph.numberOfNodes(), 3u);
    ASSERT_EQ(graph.numberOfEdges(), 3u);
    EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(0), vlm::node(1)));
    EXPECT_EQ(graph.ends(vlm::edge(1)), std::make_pair(vlm::node(0), vlm::node(2)));
    EXPECT_EQ(graph.ends(vlm::edge(2)), std::make_pair(vlm::node(1), vlm::node(2)));
  }
}

// Above 255 vertices each neighbour takes two bytes.
TEST(GtReader, NeighboursAsWideAsTheVerticesNeed) {
  // 299 is 0x12B and 256 is 0x100, so a reader that took one byte for each neighbour would lose
  // the high byte of both. With 299 put before 256, the test also shows that neighbours are kept
  // in the file's order and not sorted.
  std::vector<std::vector<uint64_t>> lists(300);
  lists[0] = {299, 256};
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(GtFile(lists).bytes(), graph));
  ASSERT_EQ(graph.numberOfEdges(), 2u);
  EXPECT_EQ(graph.ends(vlm::edge(0)).second, vlm::node(299));
  EXPECT_EQ(graph.ends(vlm::edge(1)).second, vlm::node(256));
}

// One value type of the format. The value holds the bytes exactly as they stand in the file, in a
// std::string because they may contain zero bytes; the text is what the value must read as once it
// is in a property of the given class.
struct TypeRow {
  const char* name;
  uint8_t type;
  std::string value;
  std::string property_class;
  std::string text;
};

// googletest finds this by argument-dependent lookup and prints the row's name in its messages in
// place of a dump of the bytes.
void PrintTo(const TypeRow& row, std::ostream* os) { *os << row.name; }

class GtValueType : public testing::TestWithParam<TypeRow> {};

// A vertex map of one vertex: its property's class and its value as text.
TEST_P(GtValueType, IsAPropertyOfItsType) {
  const TypeRow& row = GetParam();
  GtFile file(lonelyVertex());
  file.add(GtFile::vertex, "v", row.type, row.value);
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(file.bytes(), graph));
  ASSERT_TRUE(graph.existProperty("v"));
  EXPECT_EQ(graph.getProperty("v")->getTypename(), row.property_class);
  const vlm::node n(0);
  // A property is fetched by its C++ type, so the class named in the row chooses the branch.
  // Doubles go through numberText because std::to_string writes six decimals, which would make
  // 0.25 into 0.250000.
  if (row.property_class == "StringProperty") {
    EXPECT_EQ(property<vlm::StringProperty>(graph, "v").getNodeValue(n), row.text);
  } else if (row.property_class == "DoubleProperty") {
    EXPECT_EQ(testing_support::numberText(property<vlm::DoubleProperty>(graph, "v").getNodeValue(n)), row.text);
  } else {
    EXPECT_EQ(std::to_string(property<vlm::IntegerProperty>(graph, "v").getNodeValue(n)), row.text);
  }
}

// Serves the tables below only as an encoder of numbers and strings. It keeps the default byte
// order, as do the files those bytes are put into; if one of them changed its order alone, the
// values would be read with their bytes reversed.
const GtFile le;

INSTANTIATE_TEST_SUITE_P(
    Types, GtValueType,
    testing::Values(
        TypeRow{"Bool", GtFile::boolean, "\x01", "IntegerProperty", "1"},
        TypeRow{"Int16", GtFile::int16, le.number(uint16_t(-2), 2), "IntegerProperty", "-2"},
        TypeRow{"Int32", GtFile::int32, le.i32(-70000), "IntegerProperty", "-70000"},
        TypeRow{"Int64", GtFile::int64, le.u64(7), "IntegerProperty", "7"},
        TypeRow{"Double", GtFile::real, le.f64(0.25), "DoubleProperty", "0.25"},
        // x86's 80-bit 1.5, then six bytes of padding that hold whatever memory held.
        TypeRow{"LongDouble", GtFile::long_real, std::string("\0\0\0\0\0\0\0\xC0\xFF\x3F\x81\x99\xF0\x7F\0\0", 16),
                "DoubleProperty", "1.5"},
        TypeRow{"String", GtFile::text, le.string("\xC3\xA9t\xC3\xA9"), "StringProperty", "\xC3\xA9t\xC3\xA9"},
        TypeRow{"VectorOfBools", GtFile::vector_boolean, le.u64(2) + std::string("\x01\x00", 2), "StringProperty", "1, 0"},
        TypeRow{"VectorOfInt16s", GtFile::vector_int16, le.u64(2) + le.number(3, 2) + le.number(uint16_t(-4), 2),
                "StringProperty", "3, -4"},
        TypeRow{"VectorOfDoubles", GtFile::vector_real, le.reals({0.1, 2, -0.0}), "StringProperty",
                "0.10000000000000001, 2, -0"},
        TypeRow{"EmptyVector", GtFile::vector_int64, le.u64(0), "StringProperty", ""},
        TypeRow{"VectorOfStrings", GtFile::vector_text, le.u64(2) + le.string("a, b") + le.string("c"),
                "StringProperty", "a,\\ b, c"},
        TypeRow{"PythonObject", GtFile::object, le.string(std::string("\x80\x05N.", 4)), "StringProperty",
                "gAVOLg=="}),
    [](const testing::TestParamInfo<TypeRow>& info) { return std::string(info.param.name); });

// graph_draw's vertex properties stand in for the views, y down.
TEST(GtReader, DrawingPropertiesStandInForTheViews) {
  // The values of a map follow each other in vertex order, so each map here carries two, and the
  // edge map one for the single edge. The second colour has three components, without alpha, and
  // must be accepted beside the first with four.
  GtFile file({{1}, {}});
  file.add(GtFile::vertex, "pos", GtFile::vector_real, file.reals({1, 2}) + file.reals({4, -6}))
      .add(GtFile::vertex, "fill_color", GtFile::vector_real, file.reals({1, 0, 0, 1}) + file.reals({0, 0, 1}))
      .add(GtFile::vertex, "text", GtFile::text, file.string("A") + file.string("B"))
      .add(GtFile::vertex, "shape", GtFile::int32, file.i32(2) + file.i32(3))
      .add(GtFile::edge, "color", GtFile::text, file.string("#00ff00"));
  vlm::Graph graph;
  ASSERT_TRUE(readDrawing(file.bytes(), graph));
  // The position {1, 2} comes out as 1,-2 because y is negated. Shape 2 is the square; the second
  // vertex's shape 3 is checked on its own below.
  testing_support::expectViews(graph,
                               {{vlm::View::Layout, "1,-2"},
                                {vlm::View::Color, "#FF0000FF"},
                                {vlm::View::Label, "A"},
                                {vlm::View::Shape, "2D - Square"}},
                               {{vlm::View::Color, "#00FF00FF"}});
  EXPECT_EQ(testing_support::nodeView(graph, vlm::View::Shape, vlm::node(1)), "2D - Pentagone");
}

TEST(GtReader, WarnsOfGraphMapsAndOfVectorsKeptAsText) {
  GtFile file(lonelyVertex());
  // The place 1:162 expected below follows from these sizes. A map takes 1 byte of key type, 8 of
  // name length, the name, 1 of value type and its values. "description" takes 1 + 8 + 11 + 1 + 15
  // = 36 bytes from 54, "pos" 37 from 90, "tags" 22 from 127; "big" starts at 149 and its value 13
  // bytes later, at 162. Changing any name or value before it moves that number.
  file.add(GtFile::graph, "description", GtFile::text, file.string("a graph"))
      .add(GtFile::vertex, "pos", GtFile::vector_real, file.reals({0, 0}))
      .add(GtFile::vertex, "tags", GtFile::vector_text, file.u64(0))
      .add(GtFile::vertex, "big", GtFile::int64, file.u64(uint64_t(1) << 40));
  vlm::Graph graph;
  std::vector<std::string> warnings;
  ASSERT_TRUE(readDrawing(file.bytes(), graph, &warnings));
  // "pos" is a vector too but is not named, as it became the layout. The value of "big" is 2 to
  // the 40th: it is passed over with a warning, and the file is still read.
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "the property map \"tags\" (vector<string>) holds vectors or objects: each value is kept "
                          "as its text, its items passed over",
                          "the graph's property map \"description\" is passed over: the drawing keeps values of "
                          "nodes and edges only",
                          "1 value passed over, the first \"1099511627776\" of \"big\" at 1:162: \"big\" holds "
                          "integers: the integer is out of range"}));
}

using Fault = testing_support::TextFault;

class GtFault : public testing::TestWithParam<Fault> {};

// The whole message is compared, place included, so a change of wording in the reader has to be
// made in the table as well.
TEST_P(GtFault, SaysWhatAndWhere) { EXPECT_EQ(faultOf(GetParam().text), GetParam().fault); }

// The values are written as given, without a check against the type, which lets a row cut them
// short or declare more than follows. With a name of one letter the key type is at 54, the name's
// length at 55, the name at 63, the value type at 64 and the values at 65.
GtFile withMap(uint8_t key, const std::string& name, uint8_t type, const std::string& values) {
  GtFile file(lonelyVertex());
  file.add(key, name, type, values);
  return file;
}

// The header of a file of one vertex without neighbours takes 6 + 2 + 20
// (the comment) + 1 + 8 bytes; its list 8, the count of maps 8: a map starts at 54.
const std::string one_vertex = GtFile(lonelyVertex()).bytes();

// A wrong value is reported at its first byte, a file that ends too early at the byte after its
// last: 20 bytes give 1:21, and two bytes of a double at 65 and 66 give 1:67. Counts too large for
// the rest of the file are refused at the count itself, as with 1099511627776 vertices at 1:30. In
// {{0}, {5}} the first list takes 38 to 46 and the second's count 47 to 54, so the neighbour 5 is
// at 55.
INSTANTIATE_TEST_SUITE_P(
    Faults, GtFault,
    testing::Values(
        Fault{"CutInTheHeader", one_vertex.substr(0, 20), "1:21: the file ends within the file's comment"},
        Fault{"OtherVersion", one_vertex.substr(0, 6) + "\x02" + one_vertex.substr(7),
              "1:7: the file is of version 2 of graph-tool's format; version 1 is read"},
        Fault{"UnknownByteOrder", one_vertex.substr(0, 7) + "\x05" + one_vertex.substr(8),
              "1:8: the byte order is 5; 0 (little-endian) and 1 (big-endian) are known"},
        Fault{"DirectedNeitherZeroNorOne", one_vertex.substr(0, 28) + "\x02" + one_vertex.substr(29),
              "1:29: the graph is directed or not by 1 or 0, not 2"},
        Fault{"MoreVerticesThanTheFileHolds", one_vertex.substr(0, 29) + le.u64(uint64_t(1) << 40) + le.u64(0),
              "1:30: the file declares 1099511627776 vertices, more than the rest of it can hold"},
        Fault{"NeighbourBeyondTheVertices", GtFile({{0}, {5}}).bytes(),
              "1:55: vertex 1 names the neighbour 5, but the graph has 2 vertices"},
        Fault{"MoreNeighboursThanTheFileHolds", one_vertex.substr(0, 37) + le.u64(1000),
              "1:46: the file ends within the lists of neighbours"},
        Fault{"MoreMapsThanTheFileHolds", one_vertex.substr(0, 45) + le.u64(1000),
              "1:46: the file declares 1000 property maps, more than the rest of it can hold"},
        Fault{"UnknownKeyType", withMap(3, "m", GtFile::int32, le.i32(0)).bytes(),
              "1:54: a property map of the key type 3; 0 (graph), 1 (vertex) and 2 (edge) are known"},
        Fault{"UnknownValueType", withMap(GtFile::vertex, "m", 15, le.i32(0)).bytes(),
              "1:64: the property map \"m\" has the value type 15, which graph-tool does not have"},
        Fault{"NameOfNoUtf8", withMap(GtFile::vertex, "\xE9t\xE9", GtFile::int32, le.i32(0)).bytes(),
              "1:63: a string of the name of a property map is no UTF-8"},
        Fault{"StringBeyondTheBound", withMap(GtFile::vertex, "m", GtFile::text, le.u64(uint64_t(1) << 30)).bytes(),
              "1:65: a string of the values of a property map is longer than 16 MiB, the longest value read"},
        Fault{"ValuesCutShort", withMap(GtFile::vertex, "m", GtFile::real, "\x01\x02").bytes(),
              "1:67: the file ends within the values of a property map"},
        Fault{"VectorLongerThanTheFile", withMap(GtFile::vertex, "m", GtFile::vector_real, le.u64(1000)).bytes(),
              "1:73: the file ends within the values of a property map"},
        Fault{"BytesAfterTheLastMap", one_vertex + "x", "1:54: bytes after the last property map"},
        Fault{"PositionBeyondTheDrawing", withMap(GtFile::vertex, "pos", GtFile::vector_real, le.reals({1e37, 0})).bytes(),
              "1:67: the value \"9.9999999999999995e+36, 0\" of \"pos\": coordinates and sizes are within -1e+36 to "
              "1e+36"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
