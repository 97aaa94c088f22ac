// GEXF files into the host graph: each version's namespaces, the viz
// elements as view properties, nested nodes, time passed over, attribute
// values as properties, and the faults with their places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/GlyphManager.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "DrawingReading.h"
#include "input/bytes/ByteSource.h"
#include "input/DrawingReader.h"

namespace {

using testing_support::property;
using testing_support::readInto;
using testing_support::warningsBesidesNoPositions;

const std::string gexf_12 = "http://www.gexf.net/1.2draft";

// A GEXF file of the namespace, or none, its viz namespace declared.
std::string document(const std::string& body, const std::string& uri = gexf_12, const std::string& viz = "") {
  // An empty uri drops the xmlns attribute altogether, which puts the root in no namespace. Such a
  // caller has to pass viz as well, since the derived one would be just "/viz"; the NoNamespace
  // row does so.
  const std::string xmlns = uri.empty() ? "" : " xmlns=\"" + uri + "\"";
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gexf" + xmlns + " xmlns:viz=\"" +
         (viz.empty() ? uri + "/viz" : viz) + "\" version=\"1.2\">\n<graph defaultedgetype=\"directed\">\n" + body +
         "</graph>\n</gexf>\n";
}

// The content starts on a line of its own, one below the opening tag. The Refusal rows write their
// own nodes element instead, which keeps their lines and columns countable from the row itself.
std::string nodes(const std::string& content) { return "<nodes>\n" + content + "</nodes>\n"; }


// Both the property's type and its name are looked up from the same V, so a test cannot ask for
// one view under the type of another. The result is a reference into the graph's property, not a
// copy; a caller keeping it in a variable should write auto&.
template <vlm::View V>
typename vlm::ViewClass<V>::type& view(vlm::Graph& graph) {
  return *graph.getProperty<typename vlm::ViewClass<V>::type>(vlm::viewProperty(V).name);
}

// The rows of GexfNodeView call this while googletest registers the parameterized tests, before
// any test body runs, so the glyph names must be resolvable by then. Looking the id up by name
// keeps the expected values free of fixed numbers.
int glyph(const char* name) { return vlm::GlyphManager::getInst().glyphId(name); }

// One pair of namespaces under which the same small graph must read the same.
struct Version {
  // Becomes the last part of the test's name, so it must be unique within the table and hold just
  // letters, digits and underscores, as googletest demands.
  const char* name;
  // Empty for a root without a namespace.
  std::string uri;
  // Empty to have document() derive it from uri; given where the two do not match or where uri is
  // empty.
  std::string viz;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of Version.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const Version& row, std::ostream* os) { *os << row.name; }

class GexfVersion : public testing::TestWithParam<Version> {};

// Nodes and edges are numbered in the order the file gives them, so "a" is node 0 and "b" node 1.
// Node "a" carries a label, a position and a colour: if the viz namespace were not recognised, the
// layout and colour checks would fail while the label still came through.
TEST_P(GexfVersion, ReadsItsNodesAndViz) {
  const Version& row = GetParam();
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document(nodes("<node id=\"a\" label=\"A\"><viz:position x=\"3\" y=\"4\"/>"
                                      "<viz:color r=\"10\" g=\"20\" b=\"30\"/></node>\n<node id=\"b\"/>\n") +
                                    "<edges><edge source=\"a\" target=\"b\"/></edges>\n",
                                row.uri, row.viz),
                       graph));
  // The counts are asserted, not just expected, because the lines below ask for the values of node
  // 0, which has to exist.
  ASSERT_EQ(graph.numberOfNodes(), 2u);
  ASSERT_EQ(graph.numberOfEdges(), 1u);
  // The position leaves z out and it comes back as 0; x and y come through unscaled.
  EXPECT_EQ(view<vlm::View::Layout>(graph).getNodeValue(vlm::node(0)), vlm::Coord(3, 4, 0));
  // Without an a attribute the colour is opaque, alpha 255.
  EXPECT_EQ(view<vlm::View::Color>(graph).getNodeValue(vlm::node(0)), vlm::Color(10, 20, 30, 255));
  EXPECT_EQ(view<vlm::View::Label>(graph).getNodeValue(vlm::node(0)), "A");
}

// Rows with an empty viz use the uri's own viz namespace. The others show that the two need not
// belong together: a 1.3 root takes the viz of 1.1draft, and so does a 1.0 root.
// VizWithThreeSlashes covers a misspelt viz address that must still be recognised, so a comparison
// with exact addresses has to include that spelling.
INSTANTIATE_TEST_SUITE_P(
    Namespaces, GexfVersion,
    testing::Values(Version{"V11Draft", "http://www.gexf.net/1.1draft", ""},
                    Version{"V12Draft", "http://www.gexf.net/1.2draft", ""},
                    Version{"V13", "http://gexf.net/1.3", ""},
                    Version{"V13WithWww", "http://www.gexf.net/1.3", ""},
                    Version{"V12WithoutDraftOrWww", "http://gexf.net/1.2", ""},
                    Version{"V13Draft", "http://www.gexf.net/1.3draft", ""},
                    Version{"VizOfAnotherVersion", "http://gexf.net/1.3", "http://www.gexf.net/1.1draft/viz"},
                    Version{"V10", "http://www.gephi.org/gexf", ""},
                    Version{"V10WithoutWww", "http://gephi.org/gexf", "http://gephi.org/gexf/viz"},
                    Version{"V10VizOfV11", "http://www.gephi.org/gexf", "http://www.gexf.net/1.1draft/viz"},
                    Version{"VizWithThreeSlashes", "http://www.gexf.net/1.1draft", "http:///www.gexf.net/1.1draft/viz"},
                    Version{"NoNamespace", "", "http://www.gexf.net/1.2draft/viz"}),
    [](const testing::TestParamInfo<Version>& info) { return std::string(info.param.name); });

// As Gephi 0.7 wrote GEXF 1.0: attribute values by id or for, channels in
// the order b, g, r, the viz elements after the values.
TEST(GexfReader, Gephi07FileOfVersion10ReadsAsTheLaterOnes) {
  vlm::Graph graph;
  // The reader is kept by the test so that its warnings can be asked for after the read.
  DrawingReader reader;
  ASSERT_TRUE(readInto(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<gexf xmlns=\"http://www.gephi.org/gexf\" xmlns:viz=\"http://www.gephi.org/gexf/viz\">\n"
      "<meta lastmodifieddate=\"Thu Jul 29 16:00:35 CEST 2010\"><creator>Gephi 0.7</creator></meta>\n"
      "<graph defaultedgetype=\"directed\" idtype=\"string\" type=\"static\">\n"
      "<attributes class=\"node\" mode=\"static\"><attribute id=\"0\" title=\"nodedef\" type=\"string\"/>"
      "<attribute id=\"1\" title=\"occurrences\" type=\"integer\"/></attributes>\n"
      "<nodes count=\"2\">\n"
      "<node id=\"n0\" label=\"Canada\"><attvalues><attvalue for=\"0\" value=\"n0\"/>"
      "<attvalue id=\"1\" value=\"3\"/></attvalues>"
      "<viz:size value=\"9.4\"/><viz:position x=\"-9.296753\" y=\"38.58325\" z=\"0.0\"/>"
      "<viz:color b=\"204\" g=\"102\" r=\"153\"/></node>\n"
      "<node id=\"n1\" label=\"Nunavut\"><viz:size value=\"2\"/><viz:position x=\"1\" y=\"2\" z=\"0.0\"/>"
      "<viz:color b=\"0\" g=\"255\" r=\"0\" a=\"0.5\"/></node>\n"
      "</nodes>\n<edges count=\"1\"><edge id=\"0\" source=\"n0\" target=\"n1\">"
      "<viz:color b=\"1\" g=\"2\" r=\"3\"/></edge></edges>\n</graph>\n</gexf>\n",
      graph, reader));
  ASSERT_EQ(graph.numberOfNodes(), 2u);
  EXPECT_EQ(view<vlm::View::Label>(graph).getNodeValue(vlm::node(0)), "Canada");
  // Channels go by name, not by position: b 204, g 102, r 153 in the file is red 153, green 102,
  // blue 204 here. Taken in file order it would be (204, 102, 153).
  EXPECT_EQ(view<vlm::View::Color>(graph).getNodeValue(vlm::node(0)), vlm::Color(153, 102, 204, 255));
  // Alpha is a fraction of 255, rounded: 0.5 gives 127.5 and so 128; cutting off the fraction
  // would give 127.
  EXPECT_EQ(view<vlm::View::Color>(graph).getNodeValue(vlm::node(1)), vlm::Color(0, 255, 0, 128));
  EXPECT_EQ(view<vlm::View::Color>(graph).getEdgeValue(vlm::edge(0)), vlm::Color(3, 2, 1, 255));
  // This value names its attribute by for, the next one by id; both must lead to the same table of
  // declarations.
  EXPECT_EQ(property<vlm::StringProperty>(graph, "nodedef").getNodeValue(vlm::node(0)), "n0");
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "occurrences").getNodeValue(vlm::node(0)), 3);
  // Sizes are radii, as in the later versions; the fit makes the median node 4 across.
  const vlm::Size a = view<vlm::View::Size>(graph).getNodeValue(vlm::node(0));
  // The ratio is compared because the fit scales the sizes of positioned nodes. A common factor
  // cancels out, leaving 9.4 / 2 = 4.7 whatever the fit chose.
  const vlm::Size b = view<vlm::View::Size>(graph).getNodeValue(vlm::node(1));
  EXPECT_FLOAT_EQ(a.getW() / b.getW(), 4.7f);
  // The meta element, the counts and the idtype, which give nothing to the graph, must not be
  // reported either.
  EXPECT_TRUE(warningsBesidesNoPositions(reader).empty());
}

// One node's content and the four views it must end up with. Each row states all four, so a viz
// element that spills over into another view is caught too.
struct NodeView {
  const char* name;
  // Placed between the node's tags, so it may hold several elements, or nothing.
  std::string content;
  vlm::Coord layout;
  // The full width and height, while the file gives a radius: 2.5 there is 5 here. The depth stays
  // 1.
  vlm::Size size;
  vlm::Color color;
  // 0 for a node whose content names no known shape.
  int glyph;
};

void PrintTo(const NodeView& row, std::ostream* os) { *os << row.name; }

class GexfNodeView : public testing::TestWithParam<NodeView> {};

// The views a node's viz elements give; the rest keep the host's defaults,
// but for a node with a position, which the fit gives a standard size and,
// without a colour, the standard fill.
TEST_P(GexfNodeView, ComesFromItsVizElements) {
  const NodeView& row = GetParam();
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document(nodes("<node id=\"a\">" + row.content + "</node>\n"), "http://gexf.net/1.3"), graph));
  const vlm::node a(0);
  EXPECT_EQ(view<vlm::View::Layout>(graph).getNodeValue(a), row.layout);
  EXPECT_EQ(view<vlm::View::Size>(graph).getNodeValue(a), row.size);
  EXPECT_EQ(view<vlm::View::Color>(graph).getNodeValue(a), row.color);
  EXPECT_EQ(view<vlm::View::Shape>(graph).getNodeValue(a), row.glyph);
}

// This and the next two are what a node keeps when its content gives nothing for that view. They
// are defined at namespace scope, so they are ready when googletest evaluates the rows below.
const vlm::Coord origin(0, 0, 0);
const vlm::Size unit(1, 1, 1);
// Serves for edges without a colour as well.
const vlm::Color black(0, 0, 0, 255);
// For a node with a position but no size: 4 across, the width the fit aims at for the median node.
const vlm::Size standard(4, 4, 1);
// Takes the place of black when a node has a position and no colour; a node without a position
// stays black.
const vlm::Color standard_fill(102, 153, 204, 255);

// Worked values: y -2e1 stays -20, not flipped, and z 9 becomes 0. Hex #1a2B3c is 26, 43, 60 in
// either case of letters, and alpha 0.25 is 63.75, rounded to 64. A channel left out counts as 0.
// Of two positions the later one in the file wins, whatever its start says. The viz:size 9 inside
// a foreign element is skipped with that element, else the last row would not come out as 2
// across.
INSTANTIATE_TEST_SUITE_P(
    Viz, GexfNodeView,
    testing::Values(
        NodeView{"NothingGiven", "", origin, unit, black, 0},
        NodeView{"PositionWithYUpAndZIgnored", "<viz:position x=\"1.5\" y=\"-2e1\" z=\"9\"/>", {1.5f, -20, 0},
                 standard, standard_fill, 0},
        NodeView{"PositionWithXOnly", "<viz:position x=\"7\"/>", {7, 0, 0}, standard, standard_fill, 0},
        NodeView{"ColourWithAlpha", "<viz:color r=\"255\" g=\"128\" b=\"0\" a=\"0.5\"/>", origin, unit,
                 vlm::Color(255, 128, 0, 128), 0},
        NodeView{"ColourWithAChannelLeftOut", "<viz:color r=\"9\" b=\"7\" a=\"0\"/>", origin, unit,
                 vlm::Color(9, 0, 7, 0), 0},
        NodeView{"HexColour", "<viz:color hex=\"#1a2B3c\"/>", origin, unit, vlm::Color(26, 43, 60, 255), 0},
        NodeView{"HexColourWithAlpha", "<viz:color hex=\"#1A2B3C\" a=\"0.25\"/>", origin, unit,
                 vlm::Color(26, 43, 60, 64), 0},
        NodeView{"SizeIsARadius", "<viz:size value=\"2.5\"/>", origin, {5, 5, 1}, black, 0},
        NodeView{"Disc", "<viz:shape value=\"disc\"/>", origin, unit, black, glyph("2D - Circle")},
        NodeView{"Square", "<viz:shape value=\"square\"/>", origin, unit, black, glyph("2D - Square")},
        NodeView{"Triangle", "<viz:shape value=\"triangle\"/>", origin, unit, black, glyph("2D - Triangle")},
        NodeView{"Diamond", "<viz:shape value=\"diamond\"/>", origin, unit, black, glyph("2D - Diamond")},
        NodeView{"ImagePassedOver", "<viz:shape value=\"image\" uri=\"face.png\"/>", origin, unit, black, 0},
        NodeView{"DynamicVizReadAsItStands",
                 "<viz:color r=\"1\" g=\"2\" b=\"3\"><viz:spells><viz:spell start=\"1\" end=\"2\"/></viz:spells>"
                 "</viz:color><viz:position x=\"1\" y=\"1\" start=\"0\"/><viz:position x=\"2\" y=\"2\" start=\"5\"/>",
                 {2, 2, 0}, standard, vlm::Color(1, 2, 3, 255), 0},
        NodeView{"ForeignAndUnknownElementsPassedOver",
                 "<other xmlns=\"urn:other\"><viz:size value=\"9\"/></other><parents><parent for=\"x\"/></parents>"
                 "<viz:unknown value=\"1\"/><viz:size value=\"1\"/>",
                 origin, {2, 2, 1}, black, 0}),
    [](const testing::TestParamInfo<NodeView>& info) { return std::string(info.param.name); });

// The colour reaches the view, whereas thickness and shape have to be accepted without changing
// the edge's shape or raising a warning.
TEST(GexfReader, EdgesTakeTheirColourAndGiveTheirThicknessAsAHint) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto(document(nodes("<node id=\"a\"/><node id=\"b\"/>") +
                                "<edges>\n<edge id=\"0\" source=\"a\" target=\"b\" weight=\"2\" type=\"undirected\">"
                                "<viz:color r=\"0\" g=\"0\" b=\"255\" a=\"0.5\"/><viz:thickness value=\"3.5\"/>"
                                "<viz:shape value=\"dashed\"/></edge>\n"
                                "<edge source=\"b\" target=\"a\"><viz:thickness value=\"1\"/></edge>\n</edges>\n"),
                       graph, reader));
  ASSERT_EQ(graph.numberOfEdges(), 2u);
  // The ends are source first, target second: "b" to "a" is node 1 to node 0.
  EXPECT_EQ(graph.ends(vlm::edge(1)), std::make_pair(vlm::node(1), vlm::node(0)));
  EXPECT_EQ(view<vlm::View::Color>(graph).getEdgeValue(vlm::edge(0)), vlm::Color(0, 0, 255, 128));
  EXPECT_EQ(view<vlm::View::Color>(graph).getEdgeValue(vlm::edge(1)), black);
  // A shape value on an edge leaves the default shape, and unlike an unknown node shape it is not
  // warned about.
  EXPECT_EQ(view<vlm::View::Shape>(graph).getEdgeValue(vlm::edge(0)), 0);
  EXPECT_TRUE(warningsBesidesNoPositions(reader).empty());
}

// Nodes are numbered as their opening tags come: group 0, inner 1, leaf 2, second 3, after 4. The
// group's size follows its nested nodes, so the reader has to return to the outer node when the
// inner ones close; a reader that remembered just the latest node would give the size to "second".
TEST(GexfReader, NestedNodesComeAfterTheirParentAndItsVizStaysItsOwn) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document(nodes("<node id=\"group\" label=\"G\"><nodes>"
                                      "<node id=\"inner\"><nodes><node id=\"leaf\"/></nodes></node>"
                                      "<node id=\"second\"/></nodes>"
                                      "<edges><edge source=\"inner\" target=\"leaf\"/></edges>"
                                      "<viz:size value=\"10\"/></node>\n<node id=\"after\"/>\n") +
                                "<edges><edge source=\"leaf\" target=\"after\"/></edges>\n"),
                       graph));
  ASSERT_EQ(graph.numberOfNodes(), 5u);
  auto& label = view<vlm::View::Label>(graph);
  EXPECT_EQ(label.getNodeValue(vlm::node(0)), "G");
  // Radius 10 is 20 across, and without positions in the file the sizes are not fitted.
  EXPECT_EQ(view<vlm::View::Size>(graph).getNodeValue(vlm::node(0)), vlm::Size(20, 20, 1));
  EXPECT_EQ(view<vlm::View::Size>(graph).getNodeValue(vlm::node(1)), unit);
  ASSERT_EQ(graph.numberOfEdges(), 2u);
  // The edges inside the group come first in the file and so are edge 0; those of the graph
  // follow. Both kinds may name nodes of any depth.
  EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(1), vlm::node(2)));
  EXPECT_EQ(graph.ends(vlm::edge(1)), std::make_pair(vlm::node(2), vlm::node(4)));
}

// The text is written out in full because document() has no room for the graph's mode, timeformat,
// start and end. Nodes and edges count whatever their spells say, so "b" is there although it ends
// before the graph does.
TEST(GexfReader, TimeIsPassedOver) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(
      "<gexf xmlns=\"http://gexf.net/1.3\" xmlns:viz=\"http://gexf.net/1.3/viz\" version=\"1.3\">"
      "<graph mode=\"dynamic\" timeformat=\"date\" start=\"2009-01-01\" end=\"2009-03-20\">"
      "<attributes class=\"node\" mode=\"dynamic\"><attribute id=\"s\" title=\"score\" type=\"integer\"/></attributes>"
      "<nodes><node id=\"a\" start=\"2009-01-01\"><spells><spell start=\"2009-01-01\" end=\"2009-01-15\"/></spells>"
      "<attvalues><attvalue for=\"s\" value=\"1\" start=\"2009-01-01\" end=\"2009-01-10\"/>"
      "<attvalue for=\"s\" value=\"2\" start=\"2009-01-10\"/></attvalues></node>"
      "<node id=\"b\" end=\"2009-02-01\"/></nodes>"
      "<edges><edge source=\"a\" target=\"b\" start=\"2009-01-05\"><spells><spell start=\"2009-01-05\"/></spells>"
      "</edge></edges></graph></gexf>",
      graph));
  EXPECT_EQ(graph.numberOfNodes(), 2u);
  EXPECT_EQ(graph.numberOfEdges(), 1u);
  // With two values for one attribute the later in the file replaces the earlier, so 2 remains of
  // 1 and 2.
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "score").getNodeValue(vlm::node(0)), 2);
}

// Ids count per class: "0" is the integer "count" for nodes, the double "weight" for edges and
// "year" for the graph. The last node attribute has no title, and its options must not be taken
// for a value.
const std::string attribute_declarations =
    "<attributes class=\"node\" mode=\"static\">\n"
    "<attribute id=\"0\" title=\"count\" type=\"integer\"><default>7</default></attribute>\n"
    "<attribute id=\"1\" title=\"big\" type=\"long\"/>\n"
    "<attribute id=\"2\" title=\"weight\" type=\"float\"/>\n"
    "<attribute id=\"3\" title=\"share\" type=\"double\"/>\n"
    "<attribute id=\"4\" title=\"flag\" type=\"boolean\"/>\n"
    "<attribute id=\"5\" title=\"url\" type=\"anyURI\"/>\n"
    "<attribute id=\"6\" type=\"liststring\"><options>x|y</options></attribute>\n"
    "</attributes>\n"
    "<attributes class=\"edge\"><attribute id=\"0\" title=\"weight\" type=\"double\"><default>1.5</default>"
    "</attribute></attributes>\n"
    "<attributes class=\"graph\"><attribute id=\"0\" title=\"year\" type=\"integer\"/></attributes>\n";

TEST(GexfReader, AttributeValuesBecomePropertiesOfTheirTitles) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto(document(attribute_declarations +
                                nodes("<node id=\"a\"><attvalues><attvalue for=\"0\" value=\"3\"/>"
                                      "<attvalue for=\"1\" value=\"-40\"/><attvalue for=\"2\" value=\"0.5\"/>"
                                      "<attvalue for=\"3\" value=\"1e-3\"/><attvalue for=\"4\" value=\"true\"/>"
                                      "<attvalue for=\"5\" value=\"http://example.org/a\"/>"
                                      "<attvalue id=\"6\" value=\"x|y\"/></attvalues></node>\n<node id=\"b\"/>\n") +
                                "<edges><edge source=\"a\" target=\"b\"><attvalues><attvalue for=\"0\" value=\"4\"/>"
                                "</attvalues></edge><edge source=\"b\" target=\"a\"/></edges>\n"),
                       graph, reader));
  const vlm::node a(0), b(1);
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "count").getNodeValue(a), 3);
  // Node "b" has no attvalues at all and still gets the declared default.
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "count").getNodeValue(b), 7);
  // Type long shares the integer property, as float shares the double one.
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "big").getNodeValue(a), -40);
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getNodeValue(a), 0.5);
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "share").getNodeValue(a), 1e-3);
  // Booleans are kept as integers, true as 1.
  EXPECT_EQ(property<vlm::IntegerProperty>(graph, "flag").getNodeValue(a), 1);
  EXPECT_EQ(property<vlm::StringProperty>(graph, "url").getNodeValue(a), "http://example.org/a");
  // Without a title, the attribute is named by its id.
  EXPECT_EQ(property<vlm::StringProperty>(graph, "6").getNodeValue(a), "x|y");
  // The nodes' and the edges' attributes of one title and type are one property.
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(0)), 4.0);
  // The default 1.5 is declared for edges, and the second edge, having no value, takes it.
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getEdgeValue(vlm::edge(1)), 1.5);
  // Attributes of the class graph make no property.
  EXPECT_FALSE(graph.existProperty("year"));
  EXPECT_TRUE(warningsBesidesNoPositions(reader).empty());
}

// Passing over an attribute must not forget its id: a value for an id without a declaration is
// refused, as the row AttValueOfNoAttribute shows, while here the file still reads. The values go
// unparsed too, or "heavy" would fail as a double.
TEST(GexfReader, AttributesWhoseTitleIsTakenArePassedOverWithAWarning) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto(document("<attributes class=\"node\"><attribute id=\"0\" title=\"viewColor\" type=\"string\"/>"
                                "<attribute id=\"1\" title=\"weight\" type=\"double\"/></attributes>\n"
                                "<attributes class=\"edge\"><attribute id=\"0\" title=\"weight\" type=\"string\"/>"
                                "</attributes>\n" +
                                nodes("<node id=\"a\"><attvalues><attvalue for=\"0\" value=\"red\"/>"
                                      "<attvalue for=\"1\" value=\"2\"/></attvalues></node>") +
                                "<edges><edge source=\"a\" target=\"a\"><attvalues><attvalue for=\"0\" value=\"heavy\"/>"
                                "</attvalues></edge></edges>\n"),
                       graph, reader));
  // The whole list is compared, so the warnings must come in the order of the declarations, once
  // per attribute and not once per value.
  EXPECT_EQ(warningsBesidesNoPositions(reader), (std::vector<std::string>{
                                   "the node attribute \"viewColor\" is passed over: it names a view property, "
                                   "which the viz elements give",
                                   "the edge attribute \"weight\" is passed over: it gives \"weight\" another type than an "
                                   "earlier key of that name"}));
  // The value "red" did not reach the colour view.
  EXPECT_EQ(view<vlm::View::Color>(graph).getNodeValue(vlm::node(0)), black);
  // The first declaration of "weight" holds; the conflicting one for edges neither retypes it nor
  // clears the node's value.
  EXPECT_EQ(property<vlm::DoubleProperty>(graph, "weight").getNodeValue(vlm::node(0)), 2.0);
}

// Unknown shapes are counted over the file and reported together: "star" and the empty value make
// 2, and the first of them is quoted. The valid square in the third node is neither counted nor
// lost.
TEST(GexfReader, UnknownNodeShapesArePassedOverWithOneWarning) {
  vlm::Graph graph;
  DrawingReader reader;
  ASSERT_TRUE(readInto(document(nodes("<node id=\"a\"><viz:shape value=\"star\"/></node>"
                                      "<node id=\"b\"><viz:shape value=\"\"/></node>"
                                      "<node id=\"c\"><viz:shape value=\"square\"/></node>")),
                       graph, reader));
  EXPECT_EQ(warningsBesidesNoPositions(reader), (std::vector<std::string>{"2 node shapes of <viz:shape> passed over, the first "
                                                         "\"star\": shapes are disc, square, triangle, diamond or "
                                                         "image"}));
  EXPECT_EQ(view<vlm::View::Shape>(graph).getNodeValue(vlm::node(2)), glyph("2D - Square"));
}

// An edge's ends can be settled by id only after the nodes have been read. The count of 3 shows
// that naming "late" early makes no extra node, and its label and position land on the node that
// the edge points to. The second edge is a loop on it.
TEST(GexfReader, AnEdgeMayNameANodeDeclaredAfterIt) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(document("<edges><edge source=\"a\" target=\"late\"/><edge source=\"late\" target=\"late\"/>"
                                "</edges>\n" +
                                nodes("<node id=\"a\" label=\"A\"/><node id=\"late\" label=\"L\">"
                                      "<viz:position x=\"5\" y=\"6\"/></node><node id=\"other\"/>")),
                       graph));
  ASSERT_EQ(graph.numberOfNodes(), 3u);
  EXPECT_EQ(graph.ends(vlm::edge(0)), std::make_pair(vlm::node(0), vlm::node(1)));
  EXPECT_EQ(view<vlm::View::Label>(graph).getNodeValue(vlm::node(1)), "L");
  EXPECT_EQ(view<vlm::View::Layout>(graph).getNodeValue(vlm::node(1)), vlm::Coord(5, 6, 0));
}

// A graph content that must fail, with the place and message of the failure.
struct Refusal {
  const char* name;
  // Its first character is at 4:1 of the document.
  std::string body;
  // In the form line:column: message, both counted from 1.
  std::string expected;
};

void PrintTo(const Refusal& row, std::ostream* os) { *os << row.name; }

class GexfRefusal : public testing::TestWithParam<Refusal> {};

// Each body is a graph's content from line 4 on.
TEST_P(GexfRefusal, SaysWhatAndWhere) {
  const Refusal& row = GetParam();
  vlm::Graph graph;
  DrawingReader reader;
  const std::string text = document(row.body);
  MemorySource source(text);
  // The reader is called directly, since failure is the expected outcome and the error is read
  // from it afterwards.
  ASSERT_FALSE(reader.read(source, graph));
  // Place and text are joined so that one failed comparison shows both.
  EXPECT_EQ(std::to_string(reader.error().position.line) + ":" + std::to_string(reader.error().position.column) +
                ": " + reader.error().message,
            row.expected);
}

// A fault in an attribute is placed at its element's tag: the opening nodes and node tags take 7 +
// 13 characters, so the child is at 4:21, and attvalues adds 11 for 4:32. BadDefault instead
// points past the blanks, 9 + 2 characters, to 5:12. Of several unknown ends the first in the file
// is named, "ghost" before "ghost2". The size limit 5e+35 is half the coordinate limit because a
// radius is doubled. SecondGraph closes the graph early and leaves its second one for document()
// to close.
INSTANTIATE_TEST_SUITE_P(
    Faults, GexfRefusal,
    testing::Values(
        Refusal{"NodeWithoutId", "<nodes>\n  <node label=\"x\"/>\n</nodes>\n", "5:3: a <node> without an id"},
        Refusal{"NodeIdTwice", "<nodes><node id=\"a\"/>\n<node id=\"a\"/></nodes>\n",
                "5:1: a second node with the id \"a\""},
        Refusal{"EdgeWithoutTarget", "<nodes><node id=\"a\"/></nodes><edges>\n <edge source=\"a\"/></edges>\n",
                "5:2: an <edge> without a target"},
        Refusal{"EdgeNamingNoNode",
                "<nodes><node id=\"a\"/></nodes>\n<edges><edge source=\"a\" target=\"a\"/>\n"
                "  <edge source=\"a\" target=\"ghost\"/><edge source=\"ghost2\" target=\"a\"/></edges>\n",
                "6:3: the edge's target \"ghost\" is no node of the file"},
        Refusal{"BadCoordinate", "<nodes><node id=\"a\">\n<viz:position x=\"1\" y=\"1,5\"/></node></nodes>\n",
                "5:1: the value \"1,5\" of the attribute y of <viz:position>: unexpected text after the value"},
        Refusal{"CoordinateBeyondTheBound", "<nodes><node id=\"a\"><viz:position x=\"2e36\"/></node></nodes>\n",
                "4:21: the value \"2e36\" of the attribute x of <viz:position>: coordinates and sizes are within -1e+36 to 1e+36"},
        Refusal{"ChannelAbove255", "<nodes><node id=\"a\"><viz:color r=\"0\" g=\"300\" b=\"0\"/></node></nodes>\n",
                "4:21: the value \"300\" of the attribute g of <viz:color>: a colour channel is within 0 to 255"},
        Refusal{"AlphaAboveOne", "<nodes><node id=\"a\"><viz:color r=\"0\" g=\"0\" b=\"0\" a=\"255\"/></node></nodes>\n",
                "4:21: the value \"255\" of the attribute a of <viz:color>: alpha is within 0 to 1"},
        Refusal{"HexWithoutHash", "<nodes><node id=\"a\"><viz:color hex=\"ff0000\"/></node></nodes>\n",
                "4:21: the value \"ff0000\" of the attribute hex of <viz:color>: a hex colour is #RRGGBB"},
        Refusal{"HexOfBadDigits", "<nodes><node id=\"a\"><viz:color hex=\"#ff00zz\"/></node></nodes>\n",
                "4:21: the value \"#ff00zz\" of the attribute hex of <viz:color>: expected a hexadecimal digit"},
        Refusal{"NegativeSize", "<nodes><node id=\"a\"><viz:size value=\"-1\"/></node></nodes>\n",
                "4:21: the value \"-1\" of the attribute value of <viz:size>: sizes and thicknesses are within 0 to 5e+35"},
        Refusal{"ThicknessNoNumber",
                "<nodes><node id=\"a\"/></nodes><edges><edge source=\"a\" target=\"a\">"
                "<viz:thickness value=\"wide\"/></edge></edges>\n",
                "4:65: the value \"wide\" of the attribute value of <viz:thickness>: expected a number"},
        Refusal{"AttValueOfBadInteger",
                "<attributes class=\"node\"><attribute id=\"0\" title=\"n\" type=\"integer\"/></attributes>\n"
                "<nodes><node id=\"a\"><attvalues><attvalue for=\"0\" value=\"1.5\"/></attvalues></node></nodes>\n",
                "5:32: the value \"1.5\" of \"n\": unexpected text after the value"},
        Refusal{"AttValueOfNoAttribute",
                "<nodes><node id=\"a\"><attvalues><attvalue for=\"9\" value=\"1\"/></attvalues></node></nodes>\n",
                "4:32: no <attribute> for nodes has the id \"9\""},
        Refusal{"AttValueWithoutFor", "<nodes><node id=\"a\"><attvalues><attvalue value=\"1\"/></attvalues></node></nodes>\n",
                "4:32: an <attvalue> without for"},
        Refusal{"BadDefault",
                "<attributes class=\"edge\"><attribute id=\"0\" title=\"w\" type=\"double\">\n"
                "<default>  heavy</default></attribute></attributes>\n",
                "5:12: the value \"  heavy\" of \"w\": expected a number"},
        Refusal{"AttributeIdTwice",
                "<attributes class=\"node\"><attribute id=\"0\" title=\"a\"/>\n<attribute id=\"0\" title=\"b\"/>"
                "</attributes>\n",
                "5:1: a second <attribute> with the id \"0\" for nodes"},
        Refusal{"SecondGraph", "</graph>\n<graph>\n", "5:1: the file holds a second <graph>; only one is read"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// One reader serves both reads, so the second failure has to replace the error of the first.
TEST(GexfReader, RootsOfOtherNamespacesOrWithoutAGraphAreRefused) {
  vlm::Graph graph;
  DrawingReader reader;
  // The element name alone is not enough: the 1.4 namespace is not among those accepted, although
  // the root is called gexf and holds a graph.
  MemorySource other("<gexf xmlns=\"http://gexf.net/1.4\"><graph/></gexf>");
  ASSERT_FALSE(reader.read(other, graph));
  EXPECT_EQ(reader.error().message,
            "the root element is <gexf> of the namespace \"http://gexf.net/1.4\", not <graphml>, <gexf>, <graph> or <gxl>");
  vlm::Graph second;
  MemorySource empty("<gexf xmlns=\"http://gexf.net/1.3\">\n<meta><creator>x</creator></meta>\n</gexf>");
  ASSERT_FALSE(reader.read(empty, second));
  EXPECT_EQ(reader.error().message, "the file holds no <graph>");
  EXPECT_EQ(reader.error().position.line, 3);
}

}  // namespace
