#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <string>
#include <tuple>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "input/bytes/ByteSource.h"
#include "input/DrawingReader.h"
#include "input/drawing/GraphBuilder.h"
#include "input/graphml/GraphmlDataContent.h"
#include "input/graphml/GraphmlKeys.h"
#include "input/graphml/GraphmlReader.h"
#include "input/drawing/NodeIds.h"
#include "input/drawing/PropertyKinds.h"
#include "input/xml/XmlEventReader.h"

namespace {

using testing_support::property;
using testing_support::readInto;

// The lines are the XML declaration, the graphml element, the keys, the graph element and then the
// body. Each key on a line of its own moves the body down by one, which the expected line numbers
// below take into account.
std::string document(const std::string& keys, const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n" + keys +
         "<graph edgedefault=\"directed\">\n" + body + "</graph>\n</graphml>\n";
}

// An empty default text writes no default element at all, so this helper cannot express a key
// whose default is the empty string. An empty type still writes attr.type="", it does not leave
// the attribute out.
std::string key(const std::string& id, const std::string& domain, const std::string& name,
                const std::string& type = "string", const std::string& default_text = "") {
  std::string text = "<key id=\"" + id + "\" for=\"" + domain + "\" attr.name=\"" + name + "\" attr.type=\"" + type + "\"";
  return text + (default_text.empty() ? "/>\n" : "><default>" + default_text + "</default></key>\n");
}


// Numbers follow the order of the nodes in the file, so "b" is 0 and "a" is 1, though "a" sorts
// first. The id "n2" looks like a number but gets 2 only because it is the third node. An edge
// from a node to itself is kept.
TEST(GraphmlReader, ElementsInFileOrderWhateverTheirIds) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document("",
                                "<node id=\"b\"/><node id=\"a\"/><node id=\"n2\"/>\n"
                                "<edge source=\"a\" target=\"b\"/><edge id=\"x\" source=\"n2\" target=\"n2\"/>\n"),
                       graph));
  ASSERT_EQ(graph.numberOfNodes(), 3u);
  ASSERT_EQ(graph.numberOfEdges(), 2u);
  EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(1), vlm::node(0)));
  EXPECT_EQ(graph.ends(vlm::edge(1)), std::make_pair(vlm::node(2), vlm::node(2)));
}

// Two keys with the same attr.name, one for nodes and one for edges, fill one property, but each
// brings a default for its own kind of element. A key for "all" gives both kinds the same default.
TEST(GraphmlReader, NodeAndEdgeKeysOfOneNameAreOneProperty) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document(key("c1", "node", "viewColor", "string", "#FF0000") +
                                    key("c2", "edge", "viewColor", "string", "#00FF00") +
                                    key("w", "all", "weight", "double", "2.5"),
                                "<node id=\"n0\"><data key=\"c1\">1,2,3</data><data key=\"w\">-1</data></node>"
                                "<node id=\"n1\"/><edge source=\"n0\" target=\"n1\"><data key=\"w\">7</data></edge>"),
                       graph));
  auto& colour = property<vlm::ColorProperty>(graph, "viewColor");
  EXPECT_EQ(colour.getNodeValue(vlm::node(0)), vlm::Color(1, 2, 3, 255));
  // This node has no data, so it shows the node key's default, red, and not the edge key's green.
  EXPECT_EQ(colour.getNodeValue(vlm::node(1)), vlm::Color(255, 0, 0, 255));
  EXPECT_EQ(colour.getEdgeValue(vlm::edge(0)), vlm::Color(0, 255, 0, 255));
  auto& weight = property<vlm::DoubleProperty>(graph, "weight");
  EXPECT_EQ(weight.getNodeValue(vlm::node(0)), -1.0);
  // Left at the default of 2.5, while the two elements around it in the file give values of their
  // own.
  EXPECT_EQ(weight.getNodeValue(vlm::node(1)), 2.5);
  EXPECT_EQ(weight.getEdgeValue(vlm::edge(0)), 7.0);
}

// A key's name and type, a value to put on one node, and the property class that must come out of
// them. The value has to be readable as that class, since a wrong value in a typed property
// refuses the file.
struct KeyClass {
  const char* name;
  std::string attr_name;
  std::string attr_type;
  std::string value;
  std::string expected_class;
};

// Called by GoogleTest when a row fails, so the report shows the key's name and type instead of
// the bytes of the struct.
void PrintTo(const KeyClass& row, std::ostream* os) { *os << row.attr_name << " " << row.attr_type; }

// Adds nothing to the base; it only gives the suite a name and ties it to its row type.
class PropertyClassOfKey : public testing::TestWithParam<KeyClass> {};

// The name is looked up first: if it is one of the views, attr.type is ignored. Only for other
// names does the type decide, and an empty type counts as a string.
TEST_P(PropertyClassOfKey, FollowsTheViewTableThenAttrType) {
  const KeyClass& row = GetParam();
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document(key("k", "node", row.attr_name, row.attr_type),
                                "<node id=\"n0\"><data key=\"k\">" + row.value + "</data></node>"),
                       graph));
  // The property is found under the key's attr.name and not under its id, which is "k" in every
  // row.
  ASSERT_TRUE(graph.existProperty(row.attr_name));
  EXPECT_EQ(graph.getProperty(row.attr_name)->getTypename(), row.expected_class);
}

// The view rows carry types that contradict the view on purpose: viewLayout declared as double
// still becomes a LayoutProperty, and viewRotation declared as int must take 1.5. Booleans have no
// class of their own and are stored as integers.
INSTANTIATE_TEST_SUITE_P(
    Keys, PropertyClassOfKey,
    testing::Values(KeyClass{"Int", "count", "int", "3", "IntegerProperty"},
                    KeyClass{"Long", "count", "long", "3", "IntegerProperty"},
                    KeyClass{"Float", "weight", "float", "0.5", "DoubleProperty"},
                    KeyClass{"Double", "weight", "double", "0.5", "DoubleProperty"},
                    KeyClass{"Boolean", "flag", "boolean", "true", "IntegerProperty"},
                    KeyClass{"String", "note", "string", "3", "StringProperty"},
                    KeyClass{"NoType", "note", "", "3", "StringProperty"},
                    KeyClass{"ViewLayoutDespiteType", "viewLayout", "double", "1,2", "LayoutProperty"},
                    KeyClass{"ViewColor", "viewColor", "string", "#000000", "ColorProperty"},
                    KeyClass{"ViewLabelColor", "viewLabelColor", "int", "0,0,0", "ColorProperty"},
                    KeyClass{"ViewBorderColor", "viewBorderColor", "", "0,0,0", "ColorProperty"},
                    KeyClass{"ViewShape", "viewShape", "string", "2D - Ring", "IntegerProperty"},
                    KeyClass{"ViewSize", "viewSize", "string", "1,1", "SizeProperty"},
                    KeyClass{"ViewLabel", "viewLabel", "int", "12", "StringProperty"},
                    KeyClass{"ViewBorderWidth", "viewBorderWidth", "string", "1", "DoubleProperty"},
                    KeyClass{"ViewRotation", "viewRotation", "int", "1.5", "DoubleProperty"}),
    [](const testing::TestParamInfo<KeyClass>& info) { return std::string(info.param.name); });

// Text is kept to the last blank, while numbers may have blanks around them. The edges cover three
// cases of one key with a default: a value, no data element, and an empty data element.
TEST(GraphmlReader, ValuesAsTheyStand) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document(key("l", "node", "viewLabel") + key("p", "node", "viewLayout") +
                                    key("b", "edge", "viewLayout", "string", "9,9") + key("f", "node", "flag", "boolean") +
                                    key("s", "all", "viewShape"),
                                "<node id=\"n0\"><data key=\"l\">  two  words\n</data><data key=\"p\"> 1e-05 , -0.5 "
                                "</data><data key=\"f\">false</data><data key=\"s\">2D - Hexagone</data></node>"
                                "<node id=\"n1\"><data key=\"l\">a &lt; b &amp; &#x263A;</data>"
                                "<data key=\"s\">3</data></node>"
                                "<edge source=\"n0\" target=\"n1\"><data key=\"b\">1,2 3,4,5</data>"
                                "<data key=\"s\">Bezier Curve</data></edge>"
                                "<edge source=\"n1\" target=\"n0\"/><edge source=\"n1\" target=\"n0\"><data key=\"b\"/></edge>"),
                       graph));
  auto& label = property<vlm::StringProperty>(graph, "viewLabel");
  // The leading blanks, the double blank and the line break all survive; trimming a label would
  // change what the user wrote.
  EXPECT_EQ(label.getNodeValue(vlm::node(0)), "  two  words\n");
  // Entities and character references are resolved before the value is stored, and U+263A comes
  // out as its three bytes of UTF-8.
  EXPECT_EQ(label.getNodeValue(vlm::node(1)), "a < b & \xe2\x98\xba");
  EXPECT_EQ(property<vlm::LayoutProperty>(graph, "viewLayout").getNodeValue(vlm::node(0)), vlm::Coord(1e-05f, -0.5f));
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "flag").getNodeValue(vlm::node(0)), 0);
  auto& shape = property<vlm::IntegerProperty>(graph, "viewShape");
  // A shape may be written as the glyph's name or, as the next node does, as its number.
  EXPECT_EQ(shape.getNodeValue(vlm::node(0)), 4);
  EXPECT_EQ(shape.getNodeValue(vlm::node(1)), 3);
  // The same key is read by another list of names on an edge: "Bezier Curve" names a line shape,
  // not a glyph.
  EXPECT_EQ(shape.getEdgeValue(vlm::edge(0)), 1);
  auto& layout = property<vlm::LayoutProperty>(graph, "viewLayout");
  // Blanks separate bends and commas separate coordinates, and a missing z is 0. So "1,2 3,4,5" is
  // the two points (1, 2, 0) and (3, 4, 5).
  EXPECT_EQ(layout.getEdgeValue(vlm::edge(0)), (std::vector<vlm::Coord>{{1, 2, 0}, {3, 4, 5}}));
  EXPECT_EQ(layout.getEdgeValue(vlm::edge(1)), (std::vector<vlm::Coord>{{9, 9, 0}}));
  // An empty data element is a value, namely no bends, and so it overrides the default of 9,9 that
  // the edge before it received.
  EXPECT_TRUE(layout.getEdgeValue(vlm::edge(2)).empty());
}

// The key "g" has no attr.name, so no property can be made from it. The elements nested in its
// data must be skipped as a whole, or the reader would lose its place and miss the label that
// follows.
TEST(GraphmlReader, KeysWithoutNameAndForeignContentArePassedOver) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document("<key id=\"g\" for=\"node\" yfiles.type=\"nodegraphics\"/>" +
                                    key("t", "graph", "title") + key("l", "node", "viewLabel"),
                                "<data key=\"t\">ignored</data><desc>a graph</desc>"
                                "<node id=\"n0\"><data key=\"g\"><y:ShapeNode xmlns:y=\"urn:y\"><y:Geometry x=\"1\"/>"
                                "</y:ShapeNode></data><data key=\"l\">kept</data></node>"),
                       graph));
  EXPECT_FALSE(graph.existProperty("title"));
  EXPECT_EQ(property<vlm::StringProperty>(graph, "viewLabel").getNodeValue(vlm::node(0)), "kept");
}

// When a file has no key for a view, the view is put together from plain attributes such as x and
// y, or r, g and b. The default of a key counts as its value wherever an element gives none.
TEST(GraphmlReader, KeysOfOtherToolsStandInForMissingViewKeys) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document(key("x", "node", "x", "double") + key("y", "node", "y", "float", "7") +
                                    key("s", "node", "size", "double") + key("r", "node", "r", "int") +
                                    key("g", "node", "g", "int", "128") + key("b", "node", "b", "int") +
                                    key("l", "node", "label"),
                                "<node id=\"n0\"><data key=\"x\">1.5</data><data key=\"y\">-2</data>"
                                "<data key=\"s\">3</data><data key=\"r\">255</data><data key=\"b\">10</data>"
                                "<data key=\"l\">first</data></node>"
                                "<node id=\"n1\"><data key=\"x\">4</data></node>"),
                       graph));
  auto& layout = property<vlm::LayoutProperty>(graph, "viewLayout");
  EXPECT_EQ(layout.getNodeValue(vlm::node(0)), vlm::Coord(1.5f, -2));
  // This node gives only x; the 7 is the default of the key y.
  EXPECT_EQ(layout.getNodeValue(vlm::node(1)), vlm::Coord(4, 7));
  // One number gives both width and height, and the depth is 1.
  EXPECT_EQ(property<vlm::SizeProperty>(graph, "viewSize").getNodeValue(vlm::node(0)), vlm::Size(3, 3, 1));
  auto& colour = property<vlm::ColorProperty>(graph, "viewColor");
  // Red 255 and blue 10 are data and green 128 is the default of its key; no key gives an alpha,
  // so the colour is opaque.
  EXPECT_EQ(colour.getNodeValue(vlm::node(0)), vlm::Color(255, 128, 10, 255));
  // Red and blue have neither data nor a default here and count as 0, so only the green default of
  // 128 shows.
  EXPECT_EQ(colour.getNodeValue(vlm::node(1)), vlm::Color(0, 128, 0, 255));
  EXPECT_EQ(property<vlm::StringProperty>(graph, "viewLabel").getNodeValue(vlm::node(0)), "first");
  // The keys are properties of their own as well.
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "x").getNodeValue(vlm::node(1)), 4.0);
}

TEST(GraphmlReader, ViewKeysWinOverKeysOfOtherTools) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document(key("x", "node", "x", "double") + key("y", "node", "y", "double") +
                                    key("p", "node", "viewLayout") + key("l", "node", "label") +
                                    key("v", "node", "viewLabel"),
                                "<node id=\"n0\"><data key=\"x\">1</data><data key=\"y\">2</data>"
                                "<data key=\"p\">5,6</data><data key=\"l\">other</data></node>"),
                       graph));
  EXPECT_EQ(property<vlm::LayoutProperty>(graph, "viewLayout").getNodeValue(vlm::node(0)), vlm::Coord(5, 6));
  // The node has a label attribute with the text "other" but no viewLabel data, and its label
  // stays empty rather than borrowing that text.
  EXPECT_EQ(property<vlm::StringProperty>(graph, "viewLabel").getNodeValue(vlm::node(0)), "");
}

TEST(GraphmlReader, RequiredPropertyTakesTheClassAskedFor) {
  vlm::Graph graph;
  DrawingReader reader;
  std::string problem;
  // The class has to be asked for before the file is read, so that the property is made with it.
  // The key says string, yet "fill" becomes a ColorProperty and its text is parsed as a colour.
  ASSERT_TRUE(reader.requireProperty("fill", ValueKind::Color, "the test", problem)) << problem;
  ASSERT_TRUE(readInto(document(key("f", "node", "fill", "string"), "<node id=\"n0\"><data key=\"f\">#0000FF</data></node>"),
                       graph, reader));
  EXPECT_EQ(property<vlm::ColorProperty>(graph, "fill").getNodeValue(vlm::node(0)), vlm::Color(0, 0, 255, 255));
}

// A view has a fixed class that no request can change, while a free name takes the class of the
// first request. Both refusals explain themselves through the text the caller gave for its
// purpose.
TEST(GraphmlReader, RequiredPropertyOfAnotherClassThanItsViewClassIsRefused) {
  DrawingReader reader;
  std::string problem;
  EXPECT_FALSE(reader.requireProperty("viewLabel", ValueKind::Color, "--param \"Element's color property\"", problem));
  EXPECT_EQ(problem, "\"viewLabel\" is a StringProperty, but --param \"Element's color property\" needs a ColorProperty");
  // A refusal does not spoil the reader: a request that matches the view's class is accepted right
  // after it.
  EXPECT_TRUE(reader.requireProperty("viewBorderColor", ValueKind::Color, "a colour", problem));
  // This request settles "other" as a double, and the next line depends on it: asked in the
  // reverse order, the colour would have been accepted and the width refused.
  EXPECT_TRUE(reader.requireProperty("other", ValueKind::Double, "a width", problem));
  EXPECT_FALSE(reader.requireProperty("other", ValueKind::Color, "a colour", problem));
  EXPECT_EQ(problem, "\"other\" cannot be a DoubleProperty for a width and a ColorProperty for a colour");
}

// The usual id is "n" followed by the node's own number, as in "n0" at node 0 or "n3" at node 3.
// Ids of that form, ids with another number and free names must all be found in the same table.
TEST(NodeIds, UsualIdsNeedNoTextAndMixWithOthers) {
  NodeIds ids;
  EXPECT_TRUE(ids.add("n0", vlm::node(0)));
  EXPECT_TRUE(ids.add("hub", vlm::node(1)));
  EXPECT_TRUE(ids.add("n7", vlm::node(2)));  // the usual form, another position
  EXPECT_TRUE(ids.add("n3", vlm::node(3)));
  EXPECT_TRUE(ids.add("n04", vlm::node(4)));  // a leading zero is another id
  EXPECT_EQ(ids.find("n0"), vlm::node(0));
  EXPECT_EQ(ids.find("hub"), vlm::node(1));
  EXPECT_EQ(ids.find("n7"), vlm::node(2));
  EXPECT_EQ(ids.find("n3"), vlm::node(3));
  EXPECT_EQ(ids.find("n04"), vlm::node(4));
  // Node 4 exists, but its id is "n04". An id that merely looks right for a position must not be
  // answered from the position alone.
  EXPECT_FALSE(ids.find("n4").isValid());
  // Node 1 is called "hub", so "n1" names nothing, although the number 1 is taken.
  EXPECT_FALSE(ids.find("n1").isValid());
  EXPECT_FALSE(ids.find("").isValid());
}

// The last id of each run repeats an earlier one and must be refused; all before it must be
// accepted. The runs mix usual and other forms: in the last one "n5" is first given to node 1,
// where it is unusual, and then to node 5, where it would be the usual id. The repetition has to
// be noticed across both forms.
TEST(NodeIds, EveryIdOnce) {
  const std::vector<std::vector<const char*>> runs{
      {"n0", "n0"}, {"a", "a"}, {"n1", "n1"}, {"n0", "n1", "n0"}, {"x", "n5", "y", "z", "w", "n5"}};
  for (const auto& run : runs) {
    NodeIds ids;
    // Written as i + 1 < size so that the last id is left over for the check after the loop.
    for (size_t i = 0; i + 1 < run.size(); ++i) ASSERT_TRUE(ids.add(run[i], vlm::node(uint32_t(i))));
    EXPECT_FALSE(ids.add(run.back(), vlm::node(uint32_t(run.size() - 1))))
        << "the second " << run.back();
  }
}

// The same bytes, of a size told only by their end.
class SourceOfUnknownSize : public ByteSource {
public:
  // sizeHint() is not overridden, so the reader gets the base class's answer instead of the size
  // that the wrapped source knows.
  explicit SourceOfUnknownSize(std::string_view bytes) : _bytes(bytes) {}
  // Passes on the wrapped source's bytes and its return value unchanged, so the two readings
  // differ in nothing but the size hint.
  ptrdiff_t read(char* buffer, size_t size) override { return _bytes.read(buffer, size); }
  std::string problem() const override { return {}; }

private:
  MemorySource _bytes;
};

// Past a few thousand nodes and edges the graph takes room for the rest of
// the file at once; what it holds is what it holds read the plain way.
TEST(GraphmlReader, LargeFileReadAlikeWhetherItsSizeIsKnownOrNot) {
  // The values vary with the number of the element, so that a value put on the wrong one is
  // noticed: the pair of i % 97 and i % 89 repeats only after 97 * 89 = 8633 nodes.
  std::string body;
  const uint32_t nodes = 9000;
  for (uint32_t i = 0; i < nodes; ++i)
    body += "<node id=\"" + std::to_string(i) + "\"><data key=\"l\">" + std::to_string(i % 97) + "," +
            std::to_string(i % 89) + "</data><data key=\"t\">v" + std::to_string(i) + "</data></node>\n";
  // Twice as many edges as nodes. The largest product, 17999 * 7, is far below the limit of 32
  // bits, so the targets do not wrap before the modulo.
  for (uint32_t i = 0; i < 2 * nodes; ++i)
    body += "<edge source=\"" + std::to_string(i % nodes) + "\" target=\"" + std::to_string(i * 7 % nodes) +
            "\"><data key=\"c\">" + std::to_string(i % 256) + ",1,2</data></edge>\n";
  // An edge to a node declared after it, made once the graph is read.
  body += "<edge source=\"0\" target=\"late\"/><node id=\"late\"/>\n";
  const std::string text =
      document(key("l", "node", "viewLayout") + key("t", "node", "viewLabel") + key("c", "edge", "viewColor"), body);
  vlm::Graph known, unknown;
  MemorySource sized(text);
  SourceOfUnknownSize unsized(text);
  // If the plain source gave no size either, both readings would take the same path and the
  // comparison would prove nothing.
  ASSERT_GT(sized.sizeHint(), 0u);
  ASSERT_TRUE(DrawingReader().read(sized, known));
  ASSERT_TRUE(DrawingReader().read(unsized, unknown));
  // The one extra node is "late", and the one extra edge is the one that names it before it is
  // declared.
  ASSERT_EQ(known.numberOfNodes(), nodes + 1);
  ASSERT_EQ(known.numberOfEdges(), 2 * nodes + 1);
  ASSERT_EQ(unknown.numberOfNodes(), known.numberOfNodes());
  ASSERT_EQ(unknown.numberOfEdges(), known.numberOfEdges());
  auto& layout = property<vlm::LayoutProperty>(known, "viewLayout");
  auto& label = property<vlm::StringProperty>(known, "viewLabel");
  auto& color = property<vlm::ColorProperty>(known, "viewColor");
  // The nodes of one graph serve to ask both, which works because the counts are already known to
  // be equal and nodes are numbered in file order.
  for (const vlm::node n : known.nodes()) {
    EXPECT_EQ(layout.getNodeValue(n), property<vlm::LayoutProperty>(unknown, "viewLayout").getNodeValue(n));
    EXPECT_EQ(label.getNodeValue(n), property<vlm::StringProperty>(unknown, "viewLabel").getNodeValue(n));
  }
  for (const vlm::edge e : known.edges()) {
    EXPECT_EQ(known.ends(e), unknown.ends(e));
    EXPECT_EQ(color.getEdgeValue(e), property<vlm::ColorProperty>(unknown, "viewColor").getEdgeValue(e));
  }
  // Comparing the two graphs alone would pass if both were wrong in the same way, so one value
  // near the end is checked against the text itself.
  EXPECT_EQ(label.getNodeValue(vlm::node(nodes - 1)), "v" + std::to_string(nodes - 1));
  // The edge to "late" has number 18000, after all the others, and its target is node 9000, the
  // last one declared.
  EXPECT_EQ(known.ends(vlm::edge(2 * nodes)), std::make_pair(vlm::node(0), vlm::node(nodes)));
}

}  // namespace

namespace {

// Must match the reader's wording exactly. The structure rows carry no positions, and a changed
// text here would leave this warning in their lists and fail them.
const std::string no_positions = "the file holds no node positions; every node is drawn at the origin";

// What a file's structure gives: the ends of each edge, a label per node,
// the warnings besides the one of a file without positions.
struct Structure {
  // Used as the name of the test, so it holds only letters and digits and occurs once in the
  // table.
  const char* name;
  // Keys that the row needs besides the label key, which the test always declares first.
  std::string keys;
  std::string body;
  // Pairs of node numbers, source before target, in the order in which the graph numbers its
  // edges. This need not be the order of the file.
  std::vector<std::pair<uint32_t, uint32_t>> edges;
  // One entry for each node in the order of their numbers, with an empty text where the file gives
  // no label. Its length therefore checks the number of nodes as well.
  std::vector<std::string> labels;
  std::vector<std::string> warnings;
};

void PrintTo(const Structure& row, std::ostream* os) { *os << row.name; }

class GraphStructure : public testing::TestWithParam<Structure> {};

// Compares whole lists rather than single values, so an edge, a node or a warning too many fails a
// row just as a missing one does.
TEST_P(GraphStructure, IsReadIntoOneGraph) {
  const Structure& row = GetParam();
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto(document(key("l", "node", "viewLabel") + row.keys, row.body), graph, reader));
  std::vector<std::pair<uint32_t, uint32_t>> edges;
  // Goes by number from 0, as edges are numbered without gaps in a graph that has just been read.
  for (uint32_t i = 0; i < graph.numberOfEdges(); ++i) {
    const auto ends = graph.ends(vlm::edge(i));
    edges.emplace_back(ends.first.id, ends.second.id);
  }
  EXPECT_EQ(edges, row.edges);
  std::vector<std::string> labels;
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i)
    labels.push_back(property<vlm::StringProperty>(graph, "viewLabel").getNodeValue(vlm::node(i)));
  EXPECT_EQ(labels, row.labels);
  std::vector<std::string> warnings = reader.warnings();
  // Takes out the warning that each row would otherwise have to repeat, and leaves the remaining
  // ones in their order.
  warnings.erase(std::remove(warnings.begin(), warnings.end(), no_positions), warnings.end());
  EXPECT_EQ(warnings, row.warnings);
}

// In the nested row a group is numbered before what it contains: g 0, g::a 1, g::a::x 2, g::b 3
// and c 4, so the inner edge is 1 to 3 and the outer 0 to 4. Data that follows a nested graph
// still belongs to the group around it. In the row with a later node, two edges name "b" before it
// is declared; both wait, and they follow the edge from a to a in the order of the file.
INSTANTIATE_TEST_SUITE_P(
    Files, GraphStructure,
    testing::Values(
        Structure{"NestedGraphsJoinTheGraphGroupFirst", key("c", "node", "viewColor"),
                  "<node id=\"g\"><data key=\"l\">group</data><graph id=\"g:\">"
                  "<node id=\"g::a\"><data key=\"l\">a</data><graph id=\"g::a:\"><node id=\"g::a::x\"/></graph></node>"
                  "<node id=\"g::b\"/><edge source=\"g::a\" target=\"g::b\"/></graph>"
                  "<data key=\"c\">#FF0000</data></node><node id=\"c\"><data key=\"l\">c</data></node>"
                  "<edge source=\"g\" target=\"c\"/>",
                  {{1, 3}, {0, 4}},
                  {"group", "a", "", "", "c"},
                  {}},
        Structure{"PortsPassedOverEdgesOnTheirNodes", "",
                  "<node id=\"a\"><port name=\"p\"><port name=\"q\"/></port></node><node id=\"b\"/>"
                  "<edge source=\"a\" target=\"b\" sourceport=\"q\" targetport=\"r\"/>",
                  {{0, 1}},
                  {"", ""},
                  {}},
        Structure{"HyperedgesPassedOverWithOneWarning", "",
                  "<node id=\"a\"/><hyperedge><endpoint node=\"a\"/></hyperedge>"
                  "<hyperedge><endpoint node=\"a\"/><endpoint node=\"a\"/></hyperedge>",
                  {},
                  {""},
                  {"the file holds 2 hyperedges; they are passed over"}},
        Structure{"EdgeNamingALaterNodeComesAfterTheOthers", "",
                  "<node id=\"a\"><data key=\"l\">a</data></node><edge source=\"a\" target=\"b\"/>"
                  "<edge source=\"a\" target=\"a\"/><edge source=\"b\" target=\"a\"/>"
                  "<node id=\"b\"><data key=\"l\">b</data></node>",
                  {{0, 0}, {0, 1}, {1, 0}},
                  {"a", "b"},
                  {}},
        Structure{"DataOfAnEdgeKeyOnANodeWithOneWarning", "",
                  "<node id=\"a\"/><node id=\"b\"/><edge source=\"a\" target=\"b\"><data key=\"l\">on an edge</data></edge>",
                  {{0, 1}},
                  {"", ""},
                  {"one data element uses a key declared for other elements; it is read as given"}}),
    [](const testing::TestParamInfo<Structure>& info) { return std::string(info.param.name); });

// The first edge of the file waits for "b" and so gets number 1, while the second is made at once
// and gets 0. The values must move with their edge: had they been stored under the number next in
// turn, 2.5 would sit on the wrong one.
TEST(GraphmlReader, ValuesOfAnEdgeNamingALaterNodeWaitForIt) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document(key("w", "edge", "weight", "double") + key("b", "edge", "viewLayout"),
                                "<node id=\"a\"/><edge source=\"a\" target=\"b\"><data key=\"w\">2.5</data>"
                                "<data key=\"b\">1,2</data></edge><edge source=\"a\" target=\"a\"><data key=\"w\">1</data>"
                                "</edge><node id=\"b\"/>"),
                       graph));
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(0)), 1.0);
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(1)), 2.5);
  EXPECT_EQ(property<vlm::LayoutProperty>(graph, "viewLayout").getEdgeValue(vlm::edge(1)),
            (std::vector<vlm::Coord>{{1, 2, 0}}));
}

// The value is wrong on an edge whose target is not yet declared, and the error must still point
// into the file where the value stands and not to the node that completes the edge.
TEST(GraphmlReader, FaultInAValueOfAPendingEdgeHasItsPlace) {
  vlm::Graph graph;
  DrawingReader reader;
  EXPECT_FALSE(readInto(document(key("w", "edge", "weight", "double"),
                                 "<node id=\"a\"/>\n<edge source=\"a\" target=\"b\"><data key=\"w\">2,5</data></edge>\n"
                                 "<node id=\"b\"/>"),
                        graph, reader));
  EXPECT_EQ(reader.error().position.line, 6);
  // The edge's tag takes 28 columns and the data tag 14, so the value starts at 43. Column 44 is
  // its comma, where the number 2 ends and the unexpected text begins.
  EXPECT_EQ(reader.error().position.column, 44);
  EXPECT_EQ(reader.error().message, "the value \"2,5\" of \"weight\": unexpected text after the value");
}

}  // namespace

namespace {

// Claims the keys of one yfiles.type and writes down what it is handed.
class RecordingContent : public GraphmlDataContent {
public:
  explicit RecordingContent(std::string type) : _type(std::move(type)) {}

  // Decides by an attribute that GraphML itself does not define, so two handlers with different
  // types can share one reader and each sees only its own keys.
  bool claims(const GraphmlKey& key) override {
    for (const auto& attribute : key.attributes)
      if (attribute.first == "yfiles.type" && attribute.second == _type) return true;
    return false;
  }
  // Opens a bracket in the log with the key's id and the element that owns the data; end() closes
  // it. The number logged is that of the graph's element, which shows whether an owner was already
  // made when its data arrived.
  void begin(const GraphmlKey& key, const GraphmlDataOwner& owner) override {
    const bool on_edge = owner.kind == GraphmlDataOwner::Kind::Edge;
    log += "[" + key.id + (on_edge ? " edge " + std::to_string(owner.edge.id) : " node " + std::to_string(owner.node.id));
  }
  // Writes down local names only, so the prefix y does not appear in the expected text, and lists
  // the attributes in the order in which they are handed over.
  void startElement(const XmlName& name, const XmlAttributes& attributes) override {
    log += " <" + std::string(name.local());
    attributes.forEach([&](const XmlName& attribute, std::string_view value) {
      log += " " + std::string(attribute.local()) + "=" + std::string(value);
    });
    log += ">";
  }
  void endElement(const XmlName& name) override { log += " </" + std::string(name.local()) + ">"; }
  // Each call puts its text in quotes of its own, so the log would show a text that arrives in
  // several pieces.
  void characters(std::string_view text) override { log += " '" + std::string(text) + "'"; }
  void end() override { log += "]"; }
  // Written outside the brackets, so the log shows that it comes once and after the last data
  // element.
  void finish() override { log += " finished"; }

  std::string log;

private:
  std::string _type;
};

// Data claimed by a handler has to wait along with its edge. The edge from a to b stands first but
// names a later node, so its content is handed over after that of the edge from a to a, as edge 1
// and with its elements and text complete.
TEST(GraphmlReader, OtherToolsReadTheDataOfTheirKeysAlsoOfPendingEdges) {
  const std::string xml = document(
      "<key id=\"ng\" for=\"node\" yfiles.type=\"nodegraphics\"/><key id=\"eg\" for=\"edge\" yfiles.type=\"edgegraphics\"/>",
      "<node id=\"a\"><data key=\"ng\"><y:Shape xmlns:y=\"urn:y\" type=\"ellipse\">x</y:Shape></data></node>"
      "<edge source=\"a\" target=\"b\"><data key=\"eg\"><y:Line xmlns:y=\"urn:y\" w=\"2\"/>late</data></edge>"
      "<edge source=\"a\" target=\"a\"><data key=\"eg\"><y:Line xmlns:y=\"urn:y\" w=\"1\"/></data></edge>"
      "<node id=\"b\"/>");
  vlm::Graph graph;
  PropertyKinds kinds;
  GraphBuilder builder(graph, kinds);
  RecordingContent nodes("nodegraphics"), edges("edgegraphics");
  XmlEventReader events;
  // The reader is given the addresses of the two handlers, which stay on the stack of this test so
  // that their logs can be read afterwards.
  GraphmlReader reader(events, builder, {&nodes, &edges});
  MemorySource source(xml);
  ASSERT_TRUE(events.read(source, reader)) << events.error().message;
  // The xmlns:y declaration is not among the attributes: a handler sees only type.
  EXPECT_EQ(nodes.log, "[ng node 0 <Shape type=ellipse> 'x' </Shape>] finished");
  EXPECT_EQ(edges.log, "[eg edge 0 <Line w=1> </Line>][eg edge 1 <Line w=2> </Line> 'late'] finished");
  EXPECT_EQ(graph.numberOfEdges(), 2u);
  EXPECT_EQ(graph.ends(vlm::edge(1)), std::make_pair(vlm::node(0), vlm::node(1)));
}

}  // namespace

namespace {

// Keys of other tools and the view value they give node n0 (or edge 0).
struct StandIn {
  // Becomes the name of the test, so it must be unique and free of blanks and signs.
  const char* name;
  std::string keys;
  // The data elements of the single node, written out in full because the ids of the keys differ
  // from row to row.
  std::string node_data;
  // Empty where the keys are declared for nodes only.
  std::string edge_data;
  // Holds the row's own expectations, since the rows look at properties of different classes and
  // could not share one expected value.
  std::function<void(vlm::Graph&)> check;
};

// The struct holds a function, which has no useful printed form, so a failing row is shown by its
// name.
void PrintTo(const StandIn& row, std::ostream* os) { *os << row.name; }

class OtherToolKey : public testing::TestWithParam<StandIn> {};

// The file has one node and one edge from that node to itself, the smallest graph in which both
// kinds of element can carry a value.
TEST_P(OtherToolKey, StandsInForItsView) {
  const StandIn& row = GetParam();
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document(row.keys, "<node id=\"n0\">" + row.node_data + "</node><edge source=\"n0\" target=\"n0\">" +
                                              row.edge_data + "</edge>"),
                       graph));
  row.check(graph);
}

// Defined at namespace scope so that the checks in the table can use it without capturing
// anything.
const vlm::node n0(0);

// Two groups of rows settle who wins when several attributes fit one view: the components r, g and
// b beat color, and fillcolor beats color. The others settle spelling: capitals do not matter in
// "LightBlue" or "Triangle-Down", numbers may stand in string keys, so "4e1" is 40, and colours
// may be names, hexadecimal digits, tuples or lists.
INSTANTIATE_TEST_SUITE_P(
    Keys, OtherToolKey,
    testing::Values(
        StandIn{"UpperCaseXY", key("a", "node", "X", "double") + key("b", "node", "Y", "double"),
                "<data key=\"a\">1.5</data><data key=\"b\">-2</data>", "",
                [](vlm::Graph& g) { EXPECT_EQ(property<vlm::LayoutProperty>(g, "viewLayout").getNodeValue(n0), vlm::Coord(1.5f, -2)); }},
        StandIn{"NumbersInStringKeys", key("a", "node", "x") + key("b", "node", "y"),
                "<data key=\"a\"> 3 </data><data key=\"b\">4e1</data>", "",
                [](vlm::Graph& g) { EXPECT_EQ(property<vlm::LayoutProperty>(g, "viewLayout").getNodeValue(n0), vlm::Coord(3, 40)); }},
        StandIn{"WidthAndHeight", key("w", "node", "width", "double") + key("h", "node", "height", "double"),
                "<data key=\"w\">6</data><data key=\"h\">2</data>", "",
                [](vlm::Graph& g) { EXPECT_EQ(property<vlm::SizeProperty>(g, "viewSize").getNodeValue(n0), vlm::Size(6, 2, 1)); }},
        StandIn{"ColourByName", key("c", "all", "color"), "<data key=\"c\">LightBlue</data>",
                "<data key=\"c\">tomato</data>",
                [](vlm::Graph& g) {
                  auto& colour = property<vlm::ColorProperty>(g, "viewColor");
                  EXPECT_EQ(colour.getNodeValue(n0), vlm::Color(173, 216, 230, 255));
                  // The key is declared for all elements, so the same attribute colours the node
                  // and the edge, each by its own text.
                  EXPECT_EQ(colour.getEdgeValue(vlm::edge(0)), vlm::Color(255, 99, 71, 255));
                }},
        StandIn{"ColourInHex", key("c", "node", "color"), "<data key=\"c\">#10203040</data>", "",
                [](vlm::Graph& g) { EXPECT_EQ(property<vlm::ColorProperty>(g, "viewColor").getNodeValue(n0), vlm::Color(16, 32, 48, 64)); }},
        StandIn{"ColourKeyBesidesComponentsLoses", key("c", "node", "color") + key("r", "node", "r", "int") +
                    key("g", "node", "g", "int") + key("b", "node", "b", "int"),
                "<data key=\"c\">red</data><data key=\"r\">1</data><data key=\"g\">2</data><data key=\"b\">3</data>", "",
                [](vlm::Graph& g) { EXPECT_EQ(property<vlm::ColorProperty>(g, "viewColor").getNodeValue(n0), vlm::Color(1, 2, 3, 255)); }},
        StandIn{"FillcolorBesidesColourWins", key("c", "node", "color") + key("f", "node", "fillcolor"),
                "<data key=\"c\">red</data><data key=\"f\">#0000FF</data>", "",
                [](vlm::Graph& g) { EXPECT_EQ(property<vlm::ColorProperty>(g, "viewColor").getNodeValue(n0), vlm::Color(0, 0, 255, 255)); }},
        StandIn{"ColourTupleOfFractions", key("c", "all", "color"), "<data key=\"c\"> (1.0, 0.5, 0.0) </data>",
                "<data key=\"c\">(0.2, 0.4, 0.6, 0.5)</data>",
                [](vlm::Graph& g) {
                  auto& colour = property<vlm::ColorProperty>(g, "viewColor");
                  // A tuple with a decimal point holds fractions: 0.5 * 255 is 127.5 and rounds to
                  // 128. The list in the next row has whole numbers and is taken as it stands.
                  EXPECT_EQ(colour.getNodeValue(n0), vlm::Color(255, 128, 0, 255));
                  // The fourth component is the alpha and is scaled like the others, 0.5 to 128.
                  EXPECT_EQ(colour.getEdgeValue(vlm::edge(0)), vlm::Color(51, 102, 153, 128));
                }},
        StandIn{"ColourListOfIntegers", key("c", "node", "color"), "<data key=\"c\">[31, 119, 180, 128]</data>", "",
                [](vlm::Graph& g) { EXPECT_EQ(property<vlm::ColorProperty>(g, "viewColor").getNodeValue(n0), vlm::Color(31, 119, 180, 128)); }},
        StandIn{"ShapeByMarkerLetter", key("s", "node", "shape"), "<data key=\"s\">h</data>", "",
                [](vlm::Graph& g) { EXPECT_EQ(property<vlm::IntegerProperty>(g, "viewShape").getNodeValue(n0), 4); }},
        StandIn{"ShapeByIgraphName", key("s", "node", "shape"), "<data key=\"s\">Triangle-Down</data>", "",
                [](vlm::Graph& g) { EXPECT_EQ(property<vlm::IntegerProperty>(g, "viewShape").getNodeValue(n0), 9); }},
        StandIn{"ShapeByGlyphName", key("s", "node", "shape"), "<data key=\"s\">2D - Window</data>", "",
                [](vlm::Graph& g) { EXPECT_EQ(property<vlm::IntegerProperty>(g, "viewShape").getNodeValue(n0), 10); }}),
    [](const testing::TestParamInfo<StandIn>& info) { return std::string(info.param.name); });

// An unknown shape does not refuse the file, as it comes from another tool's attribute. Both
// "blob" and the text "7" are counted, and the warning quotes the first with its place: the tags
// before it take 13 and 14 columns, so the value starts at 28.
TEST(GraphmlReader, ShapeOfNoGlyphIsPassedOverWithOneWarning) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto(document(key("s", "node", "shape"), "<node id=\"a\"><data key=\"s\">blob</data></node>"
                                                            "<node id=\"b\"><data key=\"s\">7</data></node>"
                                                            "<node id=\"c\"><data key=\"s\">s</data></node>"),
                       graph, reader));
  EXPECT_EQ(reader.warnings(), (std::vector<std::string>{
                                   "2 node shapes that name no glyph passed over, the first \"blob\" of \"shape\" at "
                                   "5:28; they keep the glyph they have",
                                   "the file holds no node positions; every node is drawn at the origin"}));
  // The letter s is a known marker and gives glyph 8, so a good value is still used after two that
  // were passed over.
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "viewShape").getNodeValue(vlm::node(2)), 8);
}

// A stand-in is a guess at what another tool's attribute means: a value
// that is none of its view stays the attribute's, with its place in the warning.
TEST(GraphmlReader, ColourTextsOfNoColourArePassedOverInTheDrawingWithTheirPlace) {
  // The column is 29 in each row, since the node tag and the data tag take 14 columns each. It
  // marks the start of the value and not the spot inside it that is wrong: in "(1, x, 3)" it is
  // the bracket, not the x.
  for (const auto& [text, column, message] :
       std::vector<std::tuple<std::string, int, std::string>>{
           {" blau", 29, "expected a colour: an SVG colour name, #RRGGBB, #RRGGBBAA, r,g,b or r,g,b,a"},
           {"(1.0, 2.0, 0)", 29, "the components of a colour of fractions are within 0 to 1"},
           {"(1, 2)", 29, "a colour has 3 or 4 components"},
           {"(1, x, 3)", 29, "expected a number"},
           {"(1, 2, 3", 29, "expected \")\" at the end of the colour"}}) {
    // Graph and reader are new for each text, so the first warning and its count of one belong to
    // that text alone.
    vlm::Graph graph;
    DrawingReader reader;
    ASSERT_TRUE(readInto(document(key("c", "node", "color"), "<node id=\"n0\"><data key=\"c\">" + text + "</data></node>"),
                         graph, reader));
    EXPECT_EQ(reader.warnings().front(),
              "1 value passed over in the drawing, the first \"" + text + "\" of \"color\" at 5:" +
                  std::to_string(column) + ", which stands in for a view: " + message +
                  "; each stays its attribute's value, and its element keeps the view's default")
        << text;
    // The attribute keeps the text exactly, even the blank in front of "blau", since only the
    // drawing has no use for it.
    EXPECT_EQ(property<vlm::StringProperty>(graph, "color").getNodeValue(vlm::node(0)), text);
  }
}

}  // namespace
