// Graphs whose files hold no positions, laid out between reading and
// fitting: every layout on small graphs of each shape, the default choice
// and its notice, files with positions, sizes and the parts of a layout
// the library reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/PluginProgress.h>
#include <vlm/Property.h>

#include "DrawingReading.h"
#include "input/DrawingReader.h"
#include "input/bytes/ByteSource.h"
#include "input/drawing/DrawingFit.h"
#include "input/drawing/DrawingViews.h"
#include "layout/DrawingLayout.h"

using namespace testing_support;

namespace {

// Builds GraphML texts in memory, reads each through a DrawingReader whose step before the fit
// runs a DrawingLayout, and checks the positions, bends, warnings and progress that come out. A
// text goes from unplaced or path to layOut, which leaves the graph, warnings and recorded
// progress together in a LaidOut for the assertions. Parameterised tests cross every named layout
// but none with every shape, and check which layout is chosen when none is named. The single tests
// cover packing, files with positions or sizes of their own, layers, size limits, seeds and
// progress. Nodes are addressed by index, which relies on the reader numbering them in file order.
const std::string head = "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">";

// A GraphML file of nodes 0 to nodes - 1 and the edges, without positions.
std::string unplaced(int nodes, const std::vector<std::pair<int, int>>& edges, const std::string& keys = "",
                     const std::string& node_data = "") {
  // The keys stand before the graph element, where GraphML wants its declarations, and node_data
  // is repeated unchanged in each node, so all nodes of a text get the same sizes.
  std::string text = head + keys + "<graph edgedefault=\"directed\">";
  for (int i = 0; i < nodes; ++i) text += "<node id=\"" + std::to_string(i) + "\">" + node_data + "</node>";
  for (const auto& [source, target] : edges)
    text += "<edge source=\"" + std::to_string(source) + "\" target=\"" + std::to_string(target) + "\"/>";
  return text + "</graph></graphml>";
}

// Records what the layout reports.
struct RecordedProgress : vlm::PluginProgress {
  // Each entry is the step and its maximum, in order of arrival, so a test can compare the first
  // and last report and check that the sorted pairs never step back.
  std::vector<std::pair<int, int>> steps;
  std::vector<std::string> comments;
  // The call is passed on after it is recorded, so the layout gets the base class's answer on
  // whether to go on and the recording does not change the run.
  vlm::ProgressState progress(int step, int max_step) override {
    steps.emplace_back(step, max_step);
    return vlm::PluginProgress::progress(step, max_step);
  }
  void setComment(const std::string& comment) override {
    comments.push_back(comment);
    vlm::PluginProgress::setComment(comment);
  }
};

// What one run leaves behind. The progress is a member because the layout reports to it by
// reference during the read, and a test looks at it afterwards.
struct LaidOut {
  vlm::Graph graph;
  std::vector<std::string> warnings;
  RecordedProgress progress;

  // Takes the nodes by id from 0 up, so entry i is node i of the text. The assertions on
  // components and edges index the result that way.
  std::vector<vlm::Coord> positions() {
    std::vector<vlm::Coord> all;
    auto& layout = property<vlm::LayoutProperty>(graph, "viewLayout");
    for (uint32_t i = 0; i < graph.numberOfNodes(); ++i) all.push_back(layout.getNodeValue(vlm::node(i)));
    return all;
  }
  std::vector<vlm::Coord> bends(uint32_t edge) {
    return property<vlm::LayoutProperty>(graph, "viewLayout").getEdgeValue(vlm::edge(edge));
  }
};

// Reads the text with the layout step the program gives the reader; with
// `directed`, as a reader that records the edges' direction tells it.
void layOut(const std::string& text, LaidOut& out, const LayoutRequest& request = LayoutRequest(),
            std::optional<bool> directed = std::nullopt) {
  // The step holds the layout by reference, so the layout has to live until read returns. Both are
  // locals here, and only the graph, warnings and progress outlast the call.
  DrawingReader reader;
  DrawingLayout layout(request, out.progress);
  // The direction has to be in the hints before apply, which takes the same views. With no value
  // given the hint is set to empty, which stands for a file that does not say.
  reader.setStepBeforeFit([&layout, directed](DrawingViews& views, std::vector<std::string>& warnings) {
    views.hints().edges_directed = directed;
    layout.apply(views, warnings);
  });
  MemorySource source(text);
  // A failed assertion here leaves only this helper: the calling test goes on with empty warnings
  // and whatever the graph holds by then.
  ASSERT_TRUE(reader.read(source, out.graph)) << reader.error().message;
  out.warnings = reader.warnings();
}

// With the seed left out this differs from a default request in its name alone, which is what
// turns the automatic choice off.
LayoutRequest named(const std::string& name, uint64_t seed = default_layout_seed) {
  LayoutRequest request;
  request.name = name;
  request.seed = seed;
  return request;
}

double distance(const vlm::Coord& a, const vlm::Coord& b) { return std::hypot(a.getX() - b.getX(), a.getY() - b.getY()); }

// The convex hull, counter-clockwise.
std::vector<vlm::Coord> hullOf(std::vector<vlm::Coord> points) {
  // The chains below need the points from left to right, with ties in x broken by y. Without that
  // order the turn test would not give a hull.
  std::sort(points.begin(), points.end(), [](const vlm::Coord& a, const vlm::Coord& b) {
    return a.getX() < b.getX() || (a.getX() == b.getX() && a.getY() < b.getY());
  });
  // One or two points are their own hull. The chain code is skipped for them, and apart copes with
  // such short hulls.
  if (points.size() < 3) return points;
  // Twice the signed area of the triangle o, a, b: positive for a left turn. From (0,0) over (1,0)
  // to (1,1) it is 1 * 1 - 0 * 1 = 1.
  auto turn = [](const vlm::Coord& o, const vlm::Coord& a, const vlm::Coord& b) {
    return double(a.getX() - o.getX()) * (b.getY() - o.getY()) - double(a.getY() - o.getY()) * (b.getX() - o.getX());
  };
  // Room for both chains before any point is dropped. The real length is only known at the resize
  // below.
  std::vector<vlm::Coord> hull(2 * points.size());
  size_t k = 0;
  // The lower chain, from left to right. A turn of 0 is dropped as well, so points along a
  // straight side do not stay in the hull.
  for (size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The upper chain, back from right to left. The rightmost point already ends the lower chain, so
  // the walk starts one before it, and low keeps the pops from eating into the finished lower
  // chain.
  for (size_t i = points.size() - 1, low = k + 1; i > 0; --i) {
    while (k >= low && turn(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The upper chain ends on the point the lower one began with, so the last entry is a repeat. For
  // (0,0), (1,0), (2,0) the hull is then just the two ends.
  hull.resize(k - 1);
  return hull;
}

// Two point sets are apart when the axis across one edge of a hull, or the
// line between two single points, separates them.
bool apart(const std::vector<vlm::Coord>& a, const std::vector<vlm::Coord>& b) {
  // Neither set may be empty, as the first point of both hulls is read below. Hulls suffice
  // because the extremes along an axis always lie on them.
  const std::vector<vlm::Coord> ha = hullOf(a), hb = hullOf(b);
  std::vector<std::pair<double, double>> axes;
  for (const std::vector<vlm::Coord>* hull : {&ha, &hb})
    for (size_t i = 0; i < hull->size(); ++i) {
      // The axis is the edge turned by a right angle. The modulo closes the hull; for a single
      // point it gives p and q the same point and the axis (0,0), on which nothing is ever
      // separated.
      const vlm::Coord& p = (*hull)[i];
      const vlm::Coord& q = (*hull)[(i + 1) % hull->size()];
      axes.emplace_back(-(q.getY() - p.getY()), q.getX() - p.getX());
    }
  // Covers what no edge normal can separate, such as points on one line. For the segment (0,0) to
  // (1,0) and the point (3,0) the axis is (3,0), and the spans are 0 to 3 and 9 to 9.
  axes.emplace_back(hb[0].getX() - ha[0].getX(), hb[0].getY() - ha[0].getY());
  for (const auto& [ax, ay] : axes) {
    auto span = [&](const std::vector<vlm::Coord>& hull) {
      double low = INFINITY, high = -INFINITY;
      for (const vlm::Coord& p : hull) {
        // The axis is not brought to unit length: both spans are stretched alike, and they are
        // only compared with each other.
        const double t = ax * p.getX() + ay * p.getY();
        low = std::min(low, t), high = std::max(high, t);
      }
      return std::make_pair(low, high);
    };
    const auto [a0, a1] = span(ha);
    const auto [b0, b1] = span(hb);
    // The comparison is strict, so hulls that merely touch do not count as apart. One separating
    // axis is enough.
    if (a1 < b0 || b1 < a0) return true;
  }
  return false;
}

// An empty components list means that the shape is connected, and the check for overlapping
// components then has nothing to do.
struct Shape {
  const char* name;
  int nodes;
  std::vector<std::pair<int, int>> edges;
  // The component of each node, for shapes of more than one.
  std::vector<int> components;
};

// The names end up in test names and in shapeNamed, so they have to be unique and made of letters
// and digits. Order matters too: one test picks edges of Dag by their index.
const Shape shapes[] = {
    {"Path", 6, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}}, {}},
    {"Star", 8, {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}}, {}},
    {"Tree", 15, {{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 5}, {2, 6}, {3, 7}, {3, 8}, {4, 9}, {4, 10}, {5, 11}, {5, 12},
                  {6, 13}, {6, 14}}, {}},
    {"Dag", 8, {{0, 1}, {0, 2}, {1, 3}, {2, 3}, {3, 4}, {0, 4}, {4, 5}, {4, 6}, {5, 7}, {6, 7}, {2, 7}}, {}},
    {"TwoComponents", 9, {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}}, {0, 0, 0, 1, 1, 1, 1, 1, 1}},
    {"LoopsAndRepeatedEdges", 5, {{0, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 2}, {2, 2}, {2, 3}, {3, 4}, {4, 0}, {3, 4}}, {}},
    {"ComponentsAndSingleNodes", 7, {{0, 1}, {1, 2}, {3, 4}}, {0, 0, 0, 1, 1, 2, 3}},
};

// The layout none is left out, since it puts all nodes at the origin and would fail the check on
// distances. It has a test of its own.
const char* const layout_names[] = {"multilevel", "fr", "kk", "drl", "layered", "tree", "circle", "grid"};

// The shape is a pointer into the static table above, so copies of a case stay cheap and valid for
// the whole run.
struct Case {
  std::string layout;
  const Shape* shape;
};

// GoogleTest finds this by the argument's type and prints a failing parameter as "fr on Star"
// instead of its raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.layout << " on " << c.shape->name; }

// Eight layouts on seven shapes make 56 cases, and each parameterised test below runs once for
// each of them.
std::vector<Case> everyCase() {
  std::vector<Case> cases;
  for (const char* layout : layout_names)
    for (const Shape& shape : shapes) cases.push_back({layout, &shape});
  return cases;
}

class EveryLayout : public testing::TestWithParam<Case> {};

TEST_P(EveryLayout, GivesEveryNodeItsOwnPlaceAndKeepsComponentsApart) {
  const Case& c = GetParam();
  LaidOut drawing;
  layOut(unplaced(c.shape->nodes, c.shape->edges), drawing, named(c.layout));
  // A warning tells of a choice the program made itself, so a layout asked for by name must leave
  // the list empty.
  EXPECT_EQ(drawing.warnings, std::vector<std::string>{}) << "a named layout is no news";
  const std::vector<vlm::Coord> at = drawing.positions();
  for (size_t i = 0; i < at.size(); ++i) {
    EXPECT_TRUE(std::isfinite(at[i].getX()) && std::isfinite(at[i].getY())) << "node " << i;
    // Half a diameter lets drawn nodes overlap a little but rules out two on one spot. Each pair
    // is looked at once, as j starts behind i.
    for (size_t j = i + 1; j < at.size(); ++j)
      EXPECT_GE(distance(at[i], at[j]), DrawingFit::node_diameter / 2) << "nodes " << i << " and " << j;
  }
  // Groups the positions by component and then tests each pair of groups. ComponentsAndSingleNodes
  // gives the groups {0,1,2}, {3,4}, {5} and {6}, so six pairs, some of them with a single point.
  std::map<int, std::vector<vlm::Coord>> by_component;
  for (size_t i = 0; i < c.shape->components.size(); ++i) by_component[c.shape->components[i]].push_back(at[i]);
  for (auto a = by_component.begin(); a != by_component.end(); ++a)
    for (auto b = std::next(a); b != by_component.end(); ++b)
      EXPECT_TRUE(apart(a->second, b->second)) << "components " << a->first << " and " << b->first << " overlap";
}

// Compares with plain equality, not within a tolerance: a repeated seed has to give the very same
// coordinates.
TEST_P(EveryLayout, GivesTheSamePositionsForTheSameSeed) {
  const Case& c = GetParam();
  LaidOut first, second;
  layOut(unplaced(c.shape->nodes, c.shape->edges), first, named(c.layout, 7));
  layOut(unplaced(c.shape->nodes, c.shape->edges), second, named(c.layout, 7));
  const std::vector<vlm::Coord> a = first.positions(), b = second.positions();
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].getX(), b[i].getX()) << "node " << i;
    EXPECT_EQ(a[i].getY(), b[i].getY()) << "node " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, EveryLayout, testing::ValuesIn(everyCase()),
                         [](const testing::TestParamInfo<Case>& info) {
                           // Test names may hold only letters, digits and underscores and must not
                           // repeat, for example fr_Star.
                           return info.param.layout + "_" + info.param.shape->name;
                         });

// The name has to be one of the table's, as the search result is dereferenced at once. The
// comparison is of text, not of pointers, since one side is a std::string.
const Shape& shapeNamed(const std::string& name) {
  return *std::find_if(std::begin(shapes), std::end(shapes), [&](const Shape& s) { return s.name == name; });
}

std::string unplaced(const Shape& shape) { return unplaced(shape.nodes, shape.edges); }

// A path of that many nodes.
std::string path(int nodes) {
  std::vector<std::pair<int, int>> edges;
  // Starts at 1 so that each edge joins a node to the one before it: path(3) has the edges 0 to 1
  // and 1 to 2, and path(1) has none.
  for (int i = 1; i < nodes; ++i) edges.emplace_back(i - 1, i);
  return unplaced(nodes, edges);
}

// The notice is only the end of the expected warning; the test puts the common beginning before
// it.
struct DefaultChoice {
  const char* name;
  std::string text;
  std::string notice;
};

void PrintTo(const DefaultChoice& c, std::ostream* os) { *os << c.name; }

class DefaultLayout : public testing::TestWithParam<DefaultChoice> {};

TEST_P(DefaultLayout, IsChosenForTheGraphAndNamedOnce) {
  LaidOut drawing;
  layOut(GetParam().text, drawing);
  // Comparing the whole list also proves that the notice comes once and that nothing else is
  // reported.
  EXPECT_EQ(drawing.warnings, std::vector<std::string>{"the file holds no node positions; laid out by " + GetParam().notice});
}

// Tree shape, size and connectedness decide here, with no word on direction. The seed is expected
// in the notice for the forest but not for the single tree, and the path of 101 nodes no longer
// gets the tree layout.
INSTANTIATE_TEST_SUITE_P(
    Graphs, DefaultLayout,
    testing::Values(DefaultChoice{"SmallTree", unplaced(shapeNamed("Tree")), "Reingold-Tilford (--layout tree)"},
                    DefaultChoice{"SmallForest", unplaced(4, {{0, 1}, {2, 3}}), "Reingold-Tilford (--layout tree, --seed 1)"},
                    DefaultChoice{"SmallConnected", unplaced(shapeNamed("Dag")), "Kamada-Kawai (--layout kk)"},
                    DefaultChoice{"SmallInComponents", unplaced(shapeNamed("TwoComponents")),
                                  "a multilevel force-directed layout (--layout multilevel, --seed 1)"},
                    DefaultChoice{"LargeTree", path(101),
                                  "a multilevel force-directed layout (--layout multilevel, --seed 1)"}),
    [](const testing::TestParamInfo<DefaultChoice>& info) { return std::string(info.param.name); });

// The direction has three states: true, false, and empty for a file that does not say. Empty has
// to lead to the same choice as false.
struct DirectedChoice {
  const char* name;
  std::string text;
  std::optional<bool> directed;
  std::string notice;
};

void PrintTo(const DirectedChoice& c, std::ostream* os) { *os << c.name; }

class DirectionInTheChoice : public testing::TestWithParam<DirectedChoice> {};

TEST_P(DirectionInTheChoice, LayersOnlyWhatTheFileSaysIsDirectedAndAcyclic) {
  LaidOut drawing;
  layOut(GetParam().text, drawing, LayoutRequest(), GetParam().directed);
  EXPECT_EQ(drawing.warnings, std::vector<std::string>{"the file holds no node positions; laid out by " + GetParam().notice});
}

// A directed path as long as layers stay legible, and one node longer.
std::string longestLayered() { return path(500); }

const char* const layered = "Sugiyama's layered layout (--layout layered)";
const char* const kamada_kawai = "Kamada-Kawai (--layout kk)";

// Dag appears with all three states, so only the hint can make the difference. The paths of 500
// and 501 nodes lie on either side of the size limit, and a loop on one node counts as a cycle
// just as 0, 1, 2, 0 does.
INSTANTIATE_TEST_SUITE_P(
    Graphs, DirectionInTheChoice,
    testing::Values(DirectedChoice{"DirectedAcyclic", unplaced(shapeNamed("Dag")), true, layered},
                    DirectedChoice{"DirectedTree", unplaced(shapeNamed("Tree")), true, layered},
                    DirectedChoice{"DirectedLargestLayered", longestLayered(), true, layered},
                    DirectedChoice{"DirectedTooLargeForLayers", path(501), true,
                                   "a multilevel force-directed layout (--layout multilevel, --seed 1)"},
                    DirectedChoice{"DirectedWithACycle", unplaced(4, {{0, 1}, {1, 2}, {2, 0}, {2, 3}}), true,
                                   kamada_kawai},
                    DirectedChoice{"DirectedWithALoop", unplaced(3, {{0, 1}, {1, 1}, {1, 2}, {0, 2}}), true,
                                   kamada_kawai},
                    DirectedChoice{"SaidUndirected", unplaced(shapeNamed("Dag")), false, kamada_kawai},
                    DirectedChoice{"NotSaid", unplaced(shapeNamed("Dag")), std::nullopt, kamada_kawai}),
    [](const testing::TestParamInfo<DirectedChoice>& info) { return std::string(info.param.name); });

// Many small components and one larger: the larger first, at the top
// left, and all of them on a near-square canvas.
TEST(DrawingLayout, PacksComponentsLargestFirstOnANearSquareCanvas) {
  // A path of 60 nodes, then 300 paths of three, so 301 components and 960 nodes in all. The large
  // one takes the ids 0 to 59, which the check on its corner uses.
  std::vector<std::pair<int, int>> edges;
  for (int i = 1; i < 60; ++i) edges.emplace_back(i - 1, i);
  int nodes = 60;
  for (int c = 0; c < 300; ++c, nodes += 3) edges.insert(edges.end(), {{nodes, nodes + 1}, {nodes + 1, nodes + 2}});
  LaidOut drawing;
  layOut(unplaced(nodes, edges), drawing);
  const std::vector<vlm::Coord> at = drawing.positions();
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const vlm::Coord& p : at)
    x0 = std::min(x0, p.getX()), y0 = std::min(y0, p.getY()), x1 = std::max(x1, p.getX()), y1 = std::max(y1, p.getY());
  // Width over height of the box around all nodes. Between 0.5 and 2 neither side is twice the
  // other; a single row of 301 components would fail by far.
  const double aspect = double(x1 - x0) / double(y1 - y0);
  EXPECT_GT(aspect, 0.5);
  EXPECT_LT(aspect, 2);
  float largest_left = INFINITY, largest_top = -INFINITY;
  for (int i = 0; i < 60; ++i)
    largest_left = std::min(largest_left, at[size_t(i)].getX()), largest_top = std::max(largest_top, at[size_t(i)].getY());
  // Exact equality is right here, as both sides are minima or maxima over the same stored
  // coordinates. The top is the largest y, since y grows upwards.
  EXPECT_EQ(largest_left, x0);
  EXPECT_EQ(largest_top, y1);
}

// Unlike the other names, none does bring a warning, because the file's lack of positions then
// shows in the drawing.
TEST(DrawingLayout, NoneLeavesEveryNodeAtTheOriginWithTheWarning) {
  LaidOut drawing;
  layOut(unplaced(shapeNamed("Star")), drawing, named("none"));
  EXPECT_EQ(drawing.warnings,
            std::vector<std::string>{"the file holds no node positions; every node is drawn at the origin"});
  // Nothing made the graph's layout: every node has the host's default position.
  EXPECT_EQ(drawing.graph.getProperty("viewLayout"), nullptr);
}

TEST(DrawingLayout, FileWithPositionsKeepsThemUnlessALayoutIsNamed) {
  const std::string placed = head +
                             "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>"
                             "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/><graph>"
                             "<node id=\"a\"><data key=\"x\">0</data><data key=\"y\">0</data></node>"
                             "<node id=\"b\"><data key=\"x\">3</data><data key=\"y\">4</data></node>"
                             "<node id=\"c\"><data key=\"x\">6</data><data key=\"y\">0</data></node>"
                             "<edge source=\"a\" target=\"b\"/><edge source=\"b\" target=\"c\"/></graph></graphml>";
  LaidOut kept, replaced;
  layOut(placed, kept);
  // A reader without the step gives the baseline. It still fits the drawing, so the two results
  // can only agree if the layout step left the positions alone.
  DrawingReader without_step;
  vlm::Graph graph;
  MemorySource source(placed);
  ASSERT_TRUE(without_step.read(source, graph));
  auto& layout = property<vlm::LayoutProperty>(graph, "viewLayout");
  const std::vector<vlm::Coord> after = kept.positions();
  for (uint32_t i = 0; i < 3; ++i) {
    EXPECT_EQ(after[i].getX(), layout.getNodeValue(vlm::node(i)).getX());
    EXPECT_EQ(after[i].getY(), layout.getNodeValue(vlm::node(i)).getY());
  }
  EXPECT_EQ(kept.warnings, std::vector<std::string>{});
  layOut(placed, replaced, named("circle"));
  // Only one coordinate of the middle node is compared, which is enough to show that the named
  // layout replaced the file's.
  EXPECT_NE(replaced.positions()[1].getY(), after[1].getY());
}

// Our own view keys: the layout replaces the positions and drops the
// bends, and puts nodes three of the file's own sizes apart, as the file
// is not fitted.
TEST(DrawingLayout, OwnDrawingGetsNewPositionsAtItsOwnScale) {
  // The nodes lie one unit apart though they are 10 wide, so keeping the file's positions could
  // not pass the spacing check. Only the first edge has a bend to lose.
  const std::string own = head +
                          "<key id=\"p\" for=\"node\" attr.name=\"viewLayout\"/>"
                          "<key id=\"b\" for=\"edge\" attr.name=\"viewLayout\"/>"
                          "<key id=\"s\" for=\"node\" attr.name=\"viewSize\"/><graph>"
                          "<node id=\"a\"><data key=\"p\">0,0</data><data key=\"s\">10,6</data></node>"
                          "<node id=\"b\"><data key=\"p\">1,0</data><data key=\"s\">10,6</data></node>"
                          "<node id=\"c\"><data key=\"p\">2,0</data><data key=\"s\">10,6</data></node>"
                          "<edge source=\"a\" target=\"b\"><data key=\"b\">0.5,3</data></edge>"
                          "<edge source=\"b\" target=\"c\"/><edge source=\"c\" target=\"a\"/></graph></graphml>";
  LaidOut drawing;
  layOut(own, drawing, named("circle"));
  EXPECT_TRUE(drawing.bends(0).empty());
  // Three times the 10 of the nodes sized 10 by 6. A fitted drawing would come to three times
  // node_diameter instead.
  EXPECT_NEAR(DrawingFit::medianSpacing(drawing.positions()), 30, 1e-3);
}

// Sizes of another tool: the layout is scaled to them, and the fit then
// brings the median node to 4 units and its neighbours 12 units away.
TEST(DrawingLayout, SizesOfAnotherToolAreFittedWithTheLayout) {
  // The keys width and height are not the program's own view keys, which is why this file is
  // fitted while the one above is not.
  const std::string keys = "<key id=\"w\" for=\"node\" attr.name=\"width\" attr.type=\"double\"/>"
                           "<key id=\"h\" for=\"node\" attr.name=\"height\" attr.type=\"double\"/>";
  LaidOut drawing;
  layOut(unplaced(12, {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}}, keys,
                  "<data key=\"w\">20</data><data key=\"h\">20</data>"),
         drawing, named("grid"));
  // The ratio of spacing to size only survives if one factor scales both: sizes go from 20 to 4, a
  // fifth, and three times 20 goes to 12 by the same fifth.
  EXPECT_NEAR(DrawingFit::medianSpacing(drawing.positions()), 3 * DrawingFit::node_diameter, 1e-3);
  const vlm::Size size = property<vlm::SizeProperty>(drawing.graph, "viewSize").getNodeValue(vlm::node(0));
  EXPECT_NEAR(size.getW(), DrawingFit::node_diameter, 1e-4);
}

TEST(DrawingLayout, LayersRunDownwardsAndLongEdgesBendOnEachLayerBetween) {
  // The edge numbers 5 and 10 used at the end are places in this shape's edge list, 0 to 4 and 2
  // to 7. A change to the list has to be carried over to them.
  const Shape& dag = shapeNamed("Dag");
  LaidOut drawing;
  layOut(unplaced(dag), drawing, named("layered"));
  const std::vector<vlm::Coord> at = drawing.positions();
  for (uint32_t e = 0; e < dag.edges.size(); ++e) {
    const auto [source, target] = dag.edges[e];
    EXPECT_GT(at[size_t(source)].getY(), at[size_t(target)].getY()) << "edge " << e << " runs down";
    // Holds the height of the last point passed. Each bend has to lie below it and the target
    // below the last bend, so an edge never turns back up.
    float above = at[size_t(source)].getY();
    for (const vlm::Coord& bend : drawing.bends(e)) {
      EXPECT_LT(bend.getY(), above) << "edge " << e;
      above = bend.getY();
    }
    EXPECT_GT(above, at[size_t(target)].getY()) << "edge " << e;
  }
  // 0 -> 4 crosses the layers of 1 and 3; 2 -> 7 those of 3, 4 and 5.
  EXPECT_EQ(drawing.bends(5).size(), 2u);
  // Node 2 is on the second layer and node 7 on the sixth, which leaves three layers to pass, with
  // one bend on each.
  EXPECT_EQ(drawing.bends(10).size(), 3u);
}

// One node more than the limit of 3000 is enough to switch, and the switch is reported although
// the layout was named.
TEST(DrawingLayout, ComponentTooLargeForTheLayoutGetsTheFastest) {
  LaidOut drawing;
  layOut(path(3001), drawing, named("kk"));
  EXPECT_EQ(drawing.warnings, std::vector<std::string>{
                                  "Kamada-Kawai would take too long for components of more than 3000 nodes; they are "
                                  "laid out by a multilevel force-directed layout (--layout multilevel)"});
}

// The counterpart of the test for equal seeds: without it, a layout that ignored its seed would
// pass.
TEST(DrawingLayout, AnotherSeedGivesAnotherLayout) {
  LaidOut first, second;
  layOut(unplaced(shapeNamed("TwoComponents")), first, named("fr", 1));
  layOut(unplaced(shapeNamed("TwoComponents")), second, named("fr", 2));
  EXPECT_NE(first.positions()[0].getX(), second.positions()[0].getX());
}

// The graph has two components, yet the count runs once from 0 to 500: the steps are of the whole
// phase and do not start again for the second component.
TEST(DrawingLayout, ProgressCountsTheIterationsOfThePhase) {
  LaidOut drawing;
  layOut(unplaced(shapeNamed("TwoComponents")), drawing, named("fr"));
  EXPECT_EQ(drawing.progress.comments, std::vector<std::string>{"Laying out"});
  ASSERT_FALSE(drawing.progress.steps.empty());
  EXPECT_EQ(drawing.progress.steps.front(), std::make_pair(0, 500));
  EXPECT_EQ(drawing.progress.steps.back(), std::make_pair(500, 500));
  // Pairs sort by step first and all share one maximum, so this says that progress never goes
  // back. Equal reports in a row are allowed.
  EXPECT_TRUE(std::is_sorted(drawing.progress.steps.begin(), drawing.progress.steps.end()));
  EXPECT_GT(drawing.progress.steps.size(), 100u) << "the iterations show as they pass";
}

// Our own layout reports shares of its work, counted to 100.
TEST(DrawingLayout, ProgressCountsTheShareOfOurOwnLayout) {
  LaidOut drawing;
  layOut(path(300), drawing, named("multilevel"));
  ASSERT_FALSE(drawing.progress.steps.empty());
  EXPECT_EQ(drawing.progress.steps.front(), std::make_pair(0, 100));
  EXPECT_EQ(drawing.progress.steps.back(), std::make_pair(100, 100));
  EXPECT_TRUE(std::is_sorted(drawing.progress.steps.begin(), drawing.progress.steps.end()));
  // Reporting just the start and the end would satisfy the checks above; this one asks for steps
  // in between.
  EXPECT_GT(drawing.progress.steps.size(), 20u) << "the share shows as it grows";
}

// A layout is named, so it is the lack of nodes that keeps the phase from being announced.
TEST(DrawingLayout, EmptyGraphIsNotLaidOut) {
  LaidOut drawing;
  layOut(head + "<graph/></graphml>", drawing, named("fr"));
  EXPECT_TRUE(drawing.progress.comments.empty());
}

}  // namespace
