// GraphML as graph-tool writes it (g.save("g.graphml")): its attr.types of
// its own, its drawing properties standing in for the views, and an
// attr.type no tool has read as text rather than refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "input/DrawingReader.h"

namespace {

using testing_support::property;
using testing_support::readInto;
using testing_support::warningsBesidesNoPositions;

const std::string graphml_head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n";

// Writes one key on one line of its own, indented by two blanks, which puts it at column 3. The
// arguments go in unescaped and must hold no quote, "<" or "&".
std::string key(const std::string& id, const std::string& domain, const std::string& name, const std::string& type) {
  return "  <key id=\"" + id + "\" for=\"" + domain + "\" attr.name=\"" + name + "\" attr.type=\"" + type + "\" />\n";
}

// The head and the graph's id are the same in every test of the file. What tells graph-tool's
// files from those of other tools can therefore only lie in the keys and their data.
std::string document(const std::string& keys, const std::string& body) {
  return graphml_head + keys + "  <graph id=\"G\" edgedefault=\"undirected\">\n" + body + "  </graph>\n</graphml>\n";
}

// The number 0 gives the id "n0", which is what edges written by hand in the tests refer to. The
// data elements keep the order of the list, and their values go in unescaped.
std::string node(int id, const std::vector<std::pair<std::string, std::string>>& data) {
  std::string text = "    <node id=\"n" + std::to_string(id) + "\">";
  for (const auto& [key_id, value] : data) text += "<data key=\"" + key_id + "\">" + value + "</data>";
  return text + "</node>\n";
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters
// and digits only. The class is the text that getTypename() returns.
struct TypeRow {
  const char* name;
  std::string attr_type;
  std::string value;
  std::string property_class;
};

// GoogleTest finds this overload by the argument's namespace and prints the attr.type when a row
// fails; without it the row would be shown as raw bytes.
void PrintTo(const TypeRow& row, std::ostream* os) { *os << row.attr_type; }

class GraphToolType : public testing::TestWithParam<TypeRow> {};

// Each is read whatever it holds; vectors and objects keep their text.
TEST_P(GraphToolType, IsReadIntoAPropertyOfItsKind) {
  const TypeRow& row = GetParam();
  vlm::Graph graph;
  // The attribute is called "v", which names no view and no drawing property, so the class can
  // follow from the attr.type alone.
  ASSERT_TRUE(readInto(document(key("key0", "node", "v", row.attr_type), node(0, {{"key0", row.value}})), graph));
  ASSERT_TRUE(graph.existProperty("v"));
  EXPECT_EQ(graph.getProperty("v")->getTypename(), row.property_class);
  // Only text properties are compared by value, since the point is that their text is unchanged.
  // The short row is checked for its class alone.
  if (row.property_class == "StringProperty") {
    EXPECT_EQ(property<vlm::StringProperty>(graph, "v").getNodeValue(vlm::node(0)), row.value);
  }
}

// Several values would be altered if they were parsed and written again: "1.50" would lose its
// zero, and 9007199254740993 is 2 to the power of 53 plus 1, which no double can hold. That is why
// the comparison with the original text means something.
INSTANTIATE_TEST_SUITE_P(
    Keys, GraphToolType,
    testing::Values(TypeRow{"Short", "short", "-2", "IntegerProperty"},
                    TypeRow{"VectorOfBooleans", "vector_boolean", "1, 0", "StringProperty"},
                    TypeRow{"VectorOfShorts", "vector_short", "1, -2", "StringProperty"},
                    TypeRow{"VectorOfInts", "vector_int", "1, 2, 3", "StringProperty"},
                    TypeRow{"VectorOfLongs", "vector_long", "9007199254740993", "StringProperty"},
                    TypeRow{"VectorOfDoubles", "vector_float", "0.5, 1e-300", "StringProperty"},
                    TypeRow{"VectorOfLongDoubles", "vector_double", "0.25", "StringProperty"},
                    TypeRow{"VectorOfStrings", "vector_string", "x, y", "StringProperty"},
                    TypeRow{"PythonObject", "python_object", "gAWVCgAAAAAAAAB9lIwBYZRLAXMu", "StringProperty"},
                    TypeRow{"PythonObjectByTypeName", "python::object", "gAVOLg==", "StringProperty"},
                    TypeRow{"OfNoTool", "decimal", "1.50", "StringProperty"}),
    [](const testing::TestParamInfo<TypeRow>& info) { return std::string(info.param.name); });

TEST(GraphToolGraphml, UnknownAttrTypesAreReadAsTextWithOneWarningGivingTheFirstPlace) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto(document(key("k", "node", "w", "decimal") + key("j", "edge", "t", "date"),
                                "    <node id=\"n0\"/>\n"),
                       graph, reader));
  EXPECT_EQ(warningsBesidesNoPositions(reader),
            (std::vector<std::string>{"2 keys of attr.types that GraphML does not have read as texts, the first \"k\" "
                                      "of \"decimal\" at 3:3; GraphML's are boolean, int, long, float, double and "
                                      "string"}));
}

// pos and fill_color are vectors too, but they end up as layout and colour, so naming them would
// mislead. The key "vi" is named although the file holds no edge.
TEST(GraphToolGraphml, VectorsAndObjectsThatStandInForNoViewAreNamedInOneWarning) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto(document(key("key0", "node", "pos", "vector_float") + key("key1", "node", "obj", "python_object") +
                                    key("key2", "node", "fill_color", "vector_float") +
                                    key("key3", "edge", "vi", "vector_int"),
                                node(0, {{"key0", "1, 2"}, {"key1", "gAVOLg=="}, {"key2", "1, 0, 0, 1"}})),
                       graph, reader));
  // The list is compared unfiltered: pos gives a position, so the warning of a file without
  // positions must not appear.
  EXPECT_EQ(reader.warnings(),
            (std::vector<std::string>{"the keys \"obj\" (python_object) and \"vi\" (vector_int) hold graph-tool's "
                                      "vectors or objects: each value is kept as its text, its items passed over"}));
}

// graph_draw's vertex properties: pos drawn y down, fill_color the fill,
// color the outline, both vectors of fractions, pen_width the outline's
// width, shape by graph-tool's names, text the label; an edge's color.
TEST(GraphToolGraphml, DrawingPropertiesStandInForTheViews) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(
      document(key("key0", "node", "pos", "vector_float") + key("key1", "node", "fill_color", "vector_float") +
                   key("key2", "node", "color", "string") + key("key3", "node", "pen_width", "float") +
                   key("key4", "node", "shape", "string") + key("key5", "node", "text", "string") +
                   key("key6", "node", "size", "float") + key("key7", "edge", "color", "vector_float"),
               node(0, {{"key0", "31.5, -10.25"},
                        {"key1", "1, 0, 0, 0.5"},
                        {"key2", "#00ff00"},
                        {"key3", "2.5"},
                        {"key4", "double_hexagon"},
                        {"key5", "A"},
                        {"key6", "12"}}) +
                   node(1, {{"key0", "0, 0"}, {"key1", "0.2, 0.4, 0.6"}, {"key4", "2"}}) +
                   "    <edge source=\"n0\" target=\"n1\"><data key=\"key7\">0, 0, 1, 1</data></edge>\n"),
      graph));
  const vlm::node a(0), b(1);
  // The y of -10.25 changes its sign, because graph-tool's y grows downwards and the view's grows
  // upwards.
  EXPECT_EQ(property<vlm::LayoutProperty>(graph, "viewLayout").getNodeValue(a), vlm::Coord(31.5f, 10.25f, 0));
  // A fraction is multiplied by 255 and rounded: the alpha 0.5 gives 127.5 and so 128.
  EXPECT_EQ(property<vlm::ColorProperty>(graph, "viewColor").getNodeValue(a), vlm::Color(255, 0, 0, 128));
  // 0.2, 0.4 and 0.6 give 51, 102 and 153. With only three components the colour is opaque.
  EXPECT_EQ(property<vlm::ColorProperty>(graph, "viewColor").getNodeValue(b), vlm::Color(51, 102, 153, 255));
  EXPECT_EQ(property<vlm::ColorProperty>(graph, "viewBorderColor").getNodeValue(a), vlm::Color(0, 255, 0, 255));
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "viewShape").getNodeValue(a), 4);
  // The text "2" is a number in graph-tool's own list of shapes, not a glyph number, and is
  // translated to glyph 8.
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "viewShape").getNodeValue(b), 8);
  EXPECT_EQ(property<vlm::StringProperty>(graph, "viewLabel").getNodeValue(a), "A");
  EXPECT_EQ(property<vlm::ColorProperty>(graph, "viewColor").getEdgeValue(vlm::edge(0)), vlm::Color(0, 0, 255, 255));
  // Sizes and pen widths are in points of graph_draw's picture, which
  // fits the layout's larger side, 31.5 units, into 560 of its 600 points.
  const double per_point = 31.5 / 560;
  // One point is 31.5 / 560 = 0.05625 units, so size 12 becomes 0.675 and pen width 2.5 becomes
  // 0.140625. The comparison leaves room for rounding.
  EXPECT_NEAR(property<vlm::SizeProperty>(graph, "viewSize").getNodeValue(a).getW(), 12 * per_point, 1e-5);
  EXPECT_NEAR(property<vlm::DoubleProperty>(graph, "viewBorderWidth").getNodeValue(a), 2.5 * per_point, 1e-5);
  // The texts stay the properties' values.
  EXPECT_EQ(property<vlm::StringProperty>(graph, "fill_color").getNodeValue(a), "1, 0, 0, 0.5");
}

// Another tool's color is a node's fill, as before; graph-tool's names are
// its own only in a file graph-tool wrote.
TEST(GraphToolGraphml, OtherToolsKeepTheirOwnNames) {
  // The keys have plain types and ids here. The same name, color, meant the outline in the test
  // above and means the fill here, and text gives no label at all.
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document(key("x", "node", "x", "double") + key("y", "node", "y", "double") +
                                    key("c", "node", "color", "string") + key("t", "node", "text", "string"),
                                node(0, {{"x", "1"}, {"y", "2"}, {"c", "#00ff00"}, {"t", "A"}})),
                       graph));
  EXPECT_EQ(property<vlm::ColorProperty>(graph, "viewColor").getNodeValue(vlm::node(0)), vlm::Color(0, 255, 0, 255));
  EXPECT_FALSE(graph.existProperty("viewLabel"));
}

}  // namespace
