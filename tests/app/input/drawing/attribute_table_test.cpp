// What every format's attributes share through the attribute table: the
// defaults of keys, for nodes and for edges, and the values of other tools'
// attributes that stand in for a view but hold something else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "OtherToolReading.h"
#include "input/bytes/ByteSource.h"
#include "input/DrawingReader.h"

namespace {

using testing_support::property;
using testing_support::readInto;
using testing_support::TextFault;

std::string graphml(const std::string& keys, const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n" + keys +
         "<graph edgedefault=\"undirected\">\n" + body + "</graph>\n</graphml>\n";
}

// The fill a node keeps when its file gives no colour that can be used.
const vlm::Color default_fill(102, 153, 204);

// A stand-in's default serves the edges of its key as it serves the nodes.
TEST(AttributeTable, DefaultOfAStandInServesEveryEdgeAndEveryNodeWithoutAValue) {
  vlm::Graph graph;
  // Both keys are named color and differ only in what they are for, so the red default must reach
  // edges alone and the blue one nodes alone.
  ASSERT_TRUE(readInto(graphml("<key id=\"c\" for=\"edge\" attr.name=\"color\"><default>red</default></key>\n"
                               "<key id=\"f\" for=\"node\" attr.name=\"color\"><default>blue</default></key>\n",
                               "<node id=\"a\"/><node id=\"b\"><data key=\"f\">lime</data></node>\n"
                               "<edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"a\"><data key=\"c\">#00FF00</data></edge>\n"),
                       graph));
  auto& colours = property<vlm::ColorProperty>(graph, "viewColor");
  // No data of its own, so the edge takes its key's red.
  EXPECT_EQ(colours.getEdgeValue(vlm::edge(0)), vlm::Color(255, 0, 0, 255));
  EXPECT_EQ(colours.getEdgeValue(vlm::edge(1)), vlm::Color(0, 255, 0, 255));
  EXPECT_EQ(colours.getNodeValue(vlm::node(0)), vlm::Color(0, 0, 255, 255));
  // The node's own lime, 0,255,0, wins over the blue default.
  EXPECT_EQ(colours.getNodeValue(vlm::node(1)), vlm::Color(0, 255, 0, 255));
}

// A size key's default is a size the file gives every node: the scale
// keeps the proportion of the one node given twice as much.
TEST(AttributeTable, DefaultSizeCountsAsGivenForEveryNode) {
  vlm::Graph graph;
  DrawingReader reader;
  // Only c states a size; a and b rely on the default of 30.
  const std::string text = graphml(
      "<key id=\"s\" for=\"node\" attr.name=\"size\" attr.type=\"double\"><default>30</default></key>\n"
      "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
      "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n",
      "<node id=\"a\"><data key=\"x\">0</data><data key=\"y\">0</data></node>\n"
      "<node id=\"b\"><data key=\"x\">100</data><data key=\"y\">0</data></node>\n"
      "<node id=\"c\"><data key=\"x\">200</data><data key=\"y\">0</data><data key=\"s\">60</data></node>\n");
  MemorySource source(text);
  ASSERT_TRUE(reader.read(source, graph)) << reader.error().message;
  auto& sizes = property<vlm::SizeProperty>(graph, "viewSize");
  // The fit brings 30 down to 4, a factor of 4/30, and the same factor makes 8 of the 60 on c. The
  // ratio of two is what must survive.
  EXPECT_FLOAT_EQ(sizes.getNodeValue(vlm::node(0)).getW(), 4);
  EXPECT_FLOAT_EQ(sizes.getNodeValue(vlm::node(1)).getW(), 4);
  EXPECT_FLOAT_EQ(sizes.getNodeValue(vlm::node(2)).getW(), 8);
}

// A file whose attribute of another tool's view name holds something else
// (a category, a note) is read: the value stays the attribute's property,
// the element keeps the view's default, and one warning counts such values
// and names the first with its place.
struct NotOfItsView {
  const char* name;
  // A string rather than a literal, since some rows build their text with graphml().
  std::string text;
  // The warning up to the ending that the rows share, which the test appends: the count, the first
  // value, its attribute, its place and what was expected there.
  std::string first;
};

void PrintTo(const NotOfItsView& row, std::ostream* os) { *os << row.name; }

class StandIn : public testing::TestWithParam<NotOfItsView> {};

TEST_P(StandIn, OfAnotherKindIsPassedOverInTheDrawingWithItsPlace) {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  // The read must succeed: a value of the wrong kind costs a warning, not the file.
  ASSERT_TRUE(testing_support::readDrawing(GetParam().text, graph, &warnings));
  // Has to stop the test, because front() on an empty vector is undefined.
  ASSERT_FALSE(warnings.empty());
  // Only the first warning is compared, so others, such as one about missing positions, may follow
  // it.
  EXPECT_EQ(warnings.front(), GetParam().first +
                                  "; each stays its attribute's value, and its element keeps the view's default");
}

// The opening for rows with a single bad value; the row with two categories spells out its own
// count.
const std::string one = "1 value passed over in the drawing, the first ";

// Places are line:column, counted from 1. A plain JSON string is placed at its first character,
// 1:34 for "#12345G", but one with escapes at its quote, 1:33, and a GML string at its quote too,
// 2:15. An edge listed before the nodes is placed at its opening brace, 2:2. The wording of what
// was expected follows the format: GraphML asks for SVG names and #RRGGBB forms, JSON for CSS
// colours. Editing a text shifts its columns, so its expected place must be counted again.
INSTANTIATE_TEST_SUITE_P(
    Formats, StandIn,
    testing::Values(
        NotOfItsView{"GraphmlColourOfCategories",
                     graphml("<key id=\"c\" for=\"node\" attr.name=\"color\" attr.type=\"string\"/>\n",
                             "<node id=\"a\"><data key=\"c\">kinase</data></node>\n"
                             "<node id=\"b\"><data key=\"c\">receptor</data></node>\n"),
                     "2 values passed over in the drawing, the first \"kinase\" of \"color\" at 5:28, which stands in "
                     "for a view: expected a colour: an SVG colour name, #RRGGBB, #RRGGBBAA, r,g,b or r,g,b,a"},
        NotOfItsView{"GmlXOfAWord", "graph [\nnode [ id 1 x \"a\" y 2 ]\n]\n",
                     one + "\"a\" of \"x\" at 2:15, which stands in for a view: expected a number"},
        NotOfItsView{"JsonCoordinateOfAWord", "{\"nodes\": [{\"id\": \"a\", \"x\": \"abc\", \"y\": 1}]}",
                     one + "\"abc\" of \"x\" at 1:30, which stands in for a view: expected a number"},
        NotOfItsView{"JsonColourOfABadDigit", "{\"nodes\": [{\"id\": \"a\", \"color\": \"#12345G\"}]}",
                     one + "\"#12345G\" of \"color\" at 1:34, which stands in for a view: expected a hexadecimal digit"},
        NotOfItsView{"JsonStringWithEscapesIsPlacedAtItsQuote",
                     "{\"nodes\": [{\"id\": \"a\", \"color\": \"\\u0023\\u0031x\"}]}",
                     one + "\"#1x\" of \"color\" at 1:33, which stands in for a view: a CSS colour in the # form has 3, "
                           "4, 6 or 8 hexadecimal digits"},
        NotOfItsView{"JsonColourOfNoName", "{\"nodes\": [{\"id\": \"a\", \"colour\": \"nope\"}]}",
                     one + "\"nope\" of \"colour\" at 1:35, which stands in for a view: expected a colour: a CSS colour "
                           "name, #rgb, #rrggbb, rgb(), rgba(), hsl() or hsla()"},
        NotOfItsView{"JsonChannelAbove255", "{\"nodes\": [{\"id\": \"a\", \"r\": 0, \"g\": 300, \"b\": 0}]}",
                     one + "\"300\" of \"g\" at 1:37, which stands in for a view: a colour channel is within 0 to 255"},
        NotOfItsView{"JsonPosNotOfNumbers", "{\"nodes\": [{\"id\": \"a\",\n  \"pos\": [1, \"2\"]}]}",
                     one + "\"[1, \"2\"]\" of \"pos\" at 2:10, which stands in for a view: expected a number"},
        NotOfItsView{"JsonPosOfOneNumber", "{\"nodes\": [{\"id\": \"a\", \"pos\": [1]}]}",
                     one + "\"[1]\" of \"pos\" at 1:31, which stands in for a view: expected a number"},
        NotOfItsView{"JsonValueOfAWaitingEdgeIsPlacedAtTheEdge",
                     "{\"edges\": [\n {\"source\": \"a\", \"target\": \"a\", \"color\": \"#zz\"}], \"nodes\": [{\"id\": \"a\"}]}",
                     one + "\"#zz\" of \"color\" at 2:2, which stands in for a view: a CSS colour in the # form has 3, "
                           "4, 6 or 8 hexadecimal digits"}),
    testing_support::caseName<NotOfItsView>);

// The other half of the rule checked above: the word is not lost, it stays readable under the
// attribute's own name while viewColor is left at its default.
TEST(AttributeTable, StandInOfAnotherKindKeepsItsValueAsAProperty) {
  vlm::Graph graph;
  ASSERT_TRUE(readInto(graphml("<key id=\"c\" for=\"node\" attr.name=\"color\" attr.type=\"string\"/>\n"
                               "<key id=\"x\" for=\"node\" attr.name=\"x\"/><key id=\"y\" for=\"node\" attr.name=\"y\"/>\n",
                               "<node id=\"a\"><data key=\"c\">kinase</data><data key=\"x\">1</data>"
                               "<data key=\"y\">2</data></node>\n"),
                       graph));
  EXPECT_EQ(property<vlm::StringProperty>(graph, "color").getNodeValue(vlm::node(0)), "kinase");
  EXPECT_EQ(property<vlm::ColorProperty>(graph, "viewColor").getNodeValue(vlm::node(0)), default_fill);
}

// A number beyond what a drawing holds is of the view's kind: the file is refused.
TEST(AttributeTable, StandInBeyondTheBoundOfADrawingIsRefused) {
  // The same place as the word "a" in the GML row, but a different outcome: 1e39 is a number, only
  // too large, so it is an error and not a warning. The bound itself is still accepted, as the DOT
  // row with pos 1e36 shows.
  EXPECT_EQ(testing_support::faultOf("graph [\nnode [ id 1 x 1e39 y 2 ]\n]\n"),
            "2:15: the value \"1e39\" of \"x\": coordinates and sizes are within -1e+36 to 1e+36");
}

}  // namespace
