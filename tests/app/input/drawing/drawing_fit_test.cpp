// How drawings of other tools are scaled and what they get where their
// file says nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "input/bytes/ByteSource.h"
#include "input/drawing/DrawingFit.h"
#include "input/DrawingReader.h"
#include "input/drawing/DrawingViews.h"

namespace {

// The root element stays open, so each text built on this must close it with its own graphml tag.
const std::string head = "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">";

// Nodes at x = 0, 1, 2, ... on a line, with the keys and per-node data given.
std::string onALine(int count, const std::string& keys, const std::string& data = "",
                    const std::string& key_prefix = "") {
  // The prefix goes into the key ids alone; the attribute names stay plain x and y. The extra keys
  // must stand ahead of the graph, since the data of the nodes refers to them.
  std::string body = head + "<key id=\"" + key_prefix + "x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>" +
                     "<key id=\"" + key_prefix + "y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>" + keys +
                     "<graph>";
  // Every node has a y of 1, so the nodes differ in x alone and neighbours are exactly one unit
  // apart.
  for (int i = 0; i < count; ++i)
    body += "<node id=\"n" + std::to_string(i) + "\"><data key=\"" + key_prefix + "x\">" + std::to_string(i) +
            "</data><data key=\"" + key_prefix + "y\">1</data>" + data + "</node>";
  // The edge joins n0 and n1, so a line needs at least two nodes. It is the edge 0 that the colour
  // test looks at.
  return body + "<edge source=\"n0\" target=\"n1\"/></graph></graphml>";
}

struct Read {
  vlm::Graph graph;
  std::vector<std::string> warnings;
};

// The result goes into a parameter because ASSERT_TRUE leaves its function with a plain return and
// so needs a void one. A failed read ends this function alone: the calling test goes on, with the
// warnings still empty.
void read(const std::string& xml, Read& out, const FitOptions& options = FitOptions()) {
  DrawingReader reader;
  reader.setFit(options);
  MemorySource source(xml);
  ASSERT_TRUE(reader.read(source, out.graph)) << reader.error().message;
  out.warnings = reader.warnings();
}

template <typename P>
P& property(vlm::Graph& graph, const char* name) {
  // The graph must already hold the property under this name and with the type P, because the
  // result of the cast is dereferenced at once.
  return *dynamic_cast<P*>(graph.getProperty(name));
}

// Nodes are numbered from 0 in the order of the file, so node 1 is the second one.
vlm::Coord position(Read& read, uint32_t node) {
  return property<vlm::LayoutProperty>(read.graph, "viewLayout").getNodeValue(vlm::node(node));
}
vlm::Size size(Read& read, uint32_t node) {
  return property<vlm::SizeProperty>(read.graph, "viewSize").getNodeValue(vlm::node(node));
}

// Nodes at one place are one place: a file's vertices without lines, all
// at the origin, beside the few it places. Measured at every node of them
// as before, without looking at each once for every node.
TEST(DrawingFit, NodesAtOnePlaceAreOnePlaceForTheSpacing) {
  // The origin is 5 from (3,4), and the other two places are 1 apart. Each of the 200000 equal
  // points counts with its 5, so the median is 5; the three places counted once each would give 5,
  // 1, 1 and a median of 1.
  std::vector<vlm::Coord> points(200000, vlm::Coord(0, 0, 0));
  points.push_back(vlm::Coord(3, 4, 0));
  points.push_back(vlm::Coord(3, 5, 0));
  EXPECT_DOUBLE_EQ(DrawingFit::medianSpacing(points), 5);
  // A place that stands far from the rest, in a corner of the grid.
  std::vector<vlm::Coord> far(1000, vlm::Coord(1, 1, 0));
  // This makes 40 columns and 25 rows one unit apart. At i = 41 it comes to (1,1) again, the place
  // of the thousand points before.
  for (int i = 0; i < 1000; ++i) far.push_back(vlm::Coord(float(i % 40), float(i / 40), 0));
  // One point among 2001 cannot move the median, but it stretches the area that the points cover
  // about 25000 times in x.
  far.push_back(vlm::Coord(1e6, 1e6, 0));
  EXPECT_DOUBLE_EQ(DrawingFit::medianSpacing(far), 1);
}

TEST(DrawingFit, LayoutWithoutSizesPutsNeighboursThreeDiametersApart) {
  Read drawing;
  read(onALine(5, ""), drawing);
  // Neighbours one unit apart: three diameters of 4 units each.
  EXPECT_FLOAT_EQ(position(drawing, 1).getX() - position(drawing, 0).getX(), 12);
  // The y of 1 is scaled by the same factor of 12 and keeps its sign, unlike that of an igraph
  // file.
  EXPECT_FLOAT_EQ(position(drawing, 3).getY(), 12);
  EXPECT_EQ(size(drawing, 2), vlm::Size(4, 4, 1));
  EXPECT_EQ(drawing.warnings, std::vector<std::string>{});
}

TEST(DrawingFit, FileOfOtherToolsWithoutColoursGetsAVisibleFillBorderAndGreyEdges) {
  Read drawing;
  read(onALine(3, ""), drawing);
  const vlm::Color fill = property<vlm::ColorProperty>(drawing.graph, "viewColor").getNodeValue(vlm::node(0));
  const vlm::Color border = property<vlm::ColorProperty>(drawing.graph, "viewBorderColor").getNodeValue(vlm::node(0));
  EXPECT_EQ(fill, vlm::Color(102, 153, 204, 255));
  // The sums of the channels are compared, 459 for this fill, so the exact shade of the border is
  // left open.
  EXPECT_LT(border.getR() + border.getG() + border.getB(), fill.getR() + fill.getG() + fill.getB());
  EXPECT_GT(property<vlm::DoubleProperty>(drawing.graph, "viewBorderWidth").getNodeValue(vlm::node(0)), 0);
  EXPECT_EQ(property<vlm::ColorProperty>(drawing.graph, "viewColor").getEdgeValue(vlm::edge(0)),
            vlm::Color(128, 128, 128, 255));
}

TEST(DrawingFit, GivenColoursStayAndTheBorderIsTheirDarkerShade) {
  Read drawing;
  read(onALine(2, "<key id=\"c\" for=\"node\" attr.name=\"color\" attr.type=\"string\"/>",
               "<data key=\"c\">lightblue</data>"),
       drawing);
  EXPECT_EQ(property<vlm::ColorProperty>(drawing.graph, "viewColor").getNodeValue(vlm::node(1)),
            vlm::Color(173, 216, 230, 255));
  // Each channel is about 0.55 of the fill's: 173 gives 95, 216 gives 119 and 230 gives 127, while
  // the alpha stays 255.
  EXPECT_EQ(property<vlm::ColorProperty>(drawing.graph, "viewBorderColor").getNodeValue(vlm::node(1)),
            vlm::Color(95, 119, 127, 255));
}

TEST(DrawingFit, SizesInLayoutUnitsMakeTheMedianNodeFourUnits) {
  Read drawing;
  read(onALine(3, "<key id=\"s\" for=\"node\" attr.name=\"size\" attr.type=\"double\"/>", "<data key=\"s\">20</data>"),
       drawing);
  EXPECT_EQ(size(drawing, 0), vlm::Size(4, 4, 1));
  // The size of 20 becomes 4, a factor of 0.2, and x = 2 becomes 0.4. The spacing has no say once
  // there are sizes; it would have given a factor of 12.
  EXPECT_FLOAT_EQ(position(drawing, 2).getX(), 0.4f);
}

TEST(DrawingFit, IgraphFilesAreTurnedTheWayIgraphShowsThemWithSizesInPixels) {
  Read drawing;
  // Two nodes 560 layout units apart: igraph's 600-pixel plot draws them
  // 560 pixels apart, so a size of 56 pixels is a tenth of that distance.
  read(head +
           "<key id=\"v_x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
           "<key id=\"v_y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>"
           "<key id=\"v_size\" for=\"node\" attr.name=\"size\" attr.type=\"double\"/><graph>"
           "<node id=\"n0\"><data key=\"v_x\">0</data><data key=\"v_y\">0</data><data key=\"v_size\">56</data></node>"
           "<node id=\"n1\"><data key=\"v_x\">0</data><data key=\"v_y\">560</data><data key=\"v_size\">56</data></node>"
           "</graph></graphml>",
       drawing);
  // The size of 56 becomes 4, so the factor is 1/14.
  EXPECT_EQ(size(drawing, 0), vlm::Size(4, 4, 1));
  // 560 / 14 is 40, and the sign is turned because the y axis is flipped.
  EXPECT_FLOAT_EQ(position(drawing, 1).getY(), -40);
}

TEST(DrawingFit, FontsAndEdgeWidthsAreBalanced) {
  vlm::Graph graph;
  DrawingViews views(graph);
  const vlm::node a = graph.addNode(), b = graph.addNode();
  views.setNode<vlm::View::Layout>(a, vlm::Coord(0, 0, 0));
  views.setNode<vlm::View::Layout>(b, vlm::Coord(100, -50, 0));
  views.setNode<vlm::View::Size>(a, vlm::Size(30, 30, 1));
  // The median of these is 12, not their mean of 16, so one large label does not move the factor.
  views.hints().label_font_sizes = {12, 12, 24};
  views.hints().edge_widths = {1};
  std::vector<std::string> warnings;
  DrawingFit fit(views);
  fit.apply(FitOptions(), warnings);
  // The font of 12 would want 1.5 / 12, the width of 1 would want 0.5.
  EXPECT_DOUBLE_EQ(fit.factor(), 0.25);
  EXPECT_EQ(views.nodeValue<vlm::View::Layout>(b), vlm::Coord(25, -12.5f, 0));
  EXPECT_EQ(views.nodeValue<vlm::View::Size>(a), vlm::Size(7.5f, 7.5f, 1));
  // A node without a size of its own gets the standard one, not scaled.
  EXPECT_EQ(views.nodeValue<vlm::View::Size>(b), vlm::Size(4, 4, 1));
}

TEST(DrawingFit, TheUsersFactorWinsAndOneKeepsTheFilesCoordinates) {
  for (double factor : {1.0, 2.5}) {
    Read drawing;
    FitOptions options;
    // With this off the factor is taken as it is, and the spacing of 1 no longer leads to 12.
    options.automatic = false;
    options.factor = factor;
    read(onALine(3, ""), drawing, options);
    EXPECT_FLOAT_EQ(position(drawing, 2).getX(), float(2 * factor));
    // The standard size is given for any factor and is not multiplied by it.
    EXPECT_EQ(size(drawing, 0), vlm::Size(4, 4, 1));
  }
}

TEST(DrawingFit, OwnViewFilesAreNeverChanged) {
  Read drawing;
  read(head + "<key id=\"p\" for=\"node\" attr.name=\"viewLayout\"/><graph><node id=\"a\"><data key=\"p\">100,0</data>"
              "</node><node id=\"b\"><data key=\"p\">101,0</data></node></graph></graphml>",
       drawing);
  // Scaled by its spacing of 1, this file would have put the node at 1212.
  EXPECT_EQ(position(drawing, 1), vlm::Coord(101, 0, 0));
  EXPECT_FALSE(drawing.graph.existProperty("viewSize"));
  EXPECT_FALSE(drawing.graph.existProperty("viewColor"));
}

TEST(DrawingFit, FileWithoutPositionsIsDrawnAtTheOriginWithOneWarning) {
  Read drawing;
  read(head + "<graph><node id=\"a\"/><node id=\"b\"/></graph></graphml>", drawing);
  // The whole list is compared, so two nodes without a position must still give a single warning.
  EXPECT_EQ(drawing.warnings,
            std::vector<std::string>{"the file holds no node positions; every node is drawn at the origin"});
  EXPECT_FALSE(drawing.graph.existProperty("viewColor"));
}

}  // namespace
