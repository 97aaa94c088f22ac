// Shape names to the host's glyphs: the shared glyphs against the host's,
// the ways dialects compare names, the first row that matches, other
// tools' plain shape names, and the readers looking glyphs up side by
// side, as export jobs run.
#include <gtest/gtest.h>

#include <future>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <vlm/GlyphManager.h>
#include <vlm/Graph.h>
#include <vlm/ViewProperties.h>

#include "OtherToolReading.h"
#include "input/drawing/OtherToolKeys.h"
#include "input/drawing/ShapeNames.h"

namespace {

using ShapeNames::Comparison;
using ShapeNames::Glyph;
using testing_support::nodeView;
using testing_support::readDrawing;

TEST(ShapeNames, EveryGlyphIsADistinctGlyphOfTheHost) {
  std::set<int> numbers;
  // Casting the index reaches every glyph only while the enumerators run from 0 to glyph_count - 1
  // without gaps.
  for (size_t i = 0; i < ShapeNames::glyph_count; ++i) {
    const Glyph glyph = Glyph(i);
    const int number = ShapeNames::glyphNumber(glyph);
    EXPECT_TRUE(vlm::GlyphManager::getInst().isGlyph(number)) << ShapeNames::hostName(glyph);
    // The number is turned back into a name by the host itself, so a number that belongs to some
    // other glyph of the host fails here.
    EXPECT_EQ(vlm::GlyphManager::getInst().glyphName(number), ShapeNames::hostName(glyph));
    numbers.insert(number);
  }
  // The set drops repeats, so its size equals the count only if no two glyphs share a number.
  EXPECT_EQ(numbers.size(), ShapeNames::glyph_count);
}

// A file's name, a dialect's name, the comparison and whether they are the same.
struct NameCase {
  const char* name;
  std::string file_name;
  const char* known;
  Comparison comparison;
  bool same;
};

class NameComparison : public testing::TestWithParam<NameCase> {};

TEST_P(NameComparison, TellsTheSameNames) {
  // The order of the two names matters for Comparison::Start: the known name must be the beginning
  // of the file's name, not the other way round.
  EXPECT_EQ(ShapeNames::sameName(GetParam().file_name, GetParam().known, GetParam().comparison), GetParam().same);
}

// Each comparison has cases on both sides of its limit. With dashes and spaces aside, "
// round_-rect " loses its blanks, underscore and dash and equals "roundrect", while a tab is kept
// and makes the names differ. Letter case is ignored for ASCII alone, so two other letters that
// differ in one byte stay different. "_-_" has nothing left to compare and is not the same as
// "star", and an empty name matches no name.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, NameComparison,
    testing::Values(
        NameCase{"ExactIsExact", "Mdiamond", "Mdiamond", Comparison::Exact, true},
        NameCase{"ExactKeepsLetterCase", "mdiamond", "Mdiamond", Comparison::Exact, false},
        NameCase{"ExactKeepsDashes", "box-3d", "box3d", Comparison::Exact, false},
        NameCase{"CaseAside", "Triangle-DOWN", "triangle-down", Comparison::IgnoringCase, true},
        NameCase{"CaseAsideKeepsDashes", "triangledown", "triangle-down", Comparison::IgnoringCase, false},
        NameCase{"CaseAsideOfAsciiAlone", "\xC3\x89toile", "\xC3\xA9toile", Comparison::IgnoringCase, false},
        NameCase{"DashesAside", "ROUND_RECTANGLE", "roundrectangle", Comparison::IgnoringCaseAndDashes, true},
        NameCase{"DashesAsideAnywhere", "-round-rectangle_", "roundrectangle", Comparison::IgnoringCaseAndDashes, true},
        NameCase{"DashesAsideOnBothSides", "RoundRectangle", "round-rectangle", Comparison::IgnoringCaseAndDashes,
                 true},
        NameCase{"DashesAsideKeepsSpaces", "round rectangle", "roundrectangle", Comparison::IgnoringCaseAndDashes,
                 false},
        NameCase{"DashesAsideKeepsOtherLetters", "roundrectangle2", "roundrectangle", Comparison::IgnoringCaseAndDashes,
                 false},
        NameCase{"DashesAsideNotANameOfDashesAlone", "_-_", "star", Comparison::IgnoringCaseAndDashes, false},
        NameCase{"SpacesAside", "Round Rect", "roundrect", Comparison::IgnoringCaseDashesAndSpaces, true},
        NameCase{"SpacesAsideAndDashes", " round_-rect ", "roundrect", Comparison::IgnoringCaseDashesAndSpaces, true},
        NameCase{"SpacesAsideKeepsTabs", "round\trect", "roundrect", Comparison::IgnoringCaseDashesAndSpaces, false},
        NameCase{"StartOfTheName", "com.yworks.bpmn.Gateway.withShadow", "com.yworks.bpmn.Gateway", Comparison::Start,
                 true},
        NameCase{"StartIsTheWholeName", "BevelNode", "BevelNode", Comparison::Start, true},
        NameCase{"StartKeepsLetterCase", "com.yworks.BPMN.Gateway", "com.yworks.bpmn.", Comparison::Start, false},
        NameCase{"StartLongerThanTheName", "com.yworks.", "com.yworks.bpmn.", Comparison::Start, false},
        NameCase{"EmptyNameIsNoName", "", "circle", Comparison::IgnoringCaseDashesAndSpaces, false}),
    testing_support::caseName<NameCase>);

// A format's own row, which keeps more of a shape than its glyph.
struct TracedShape {
  const char* name;
  Glyph glyph;
  // The trait differs from row to row, so a test can see that find() gives back the row itself and
  // which one it was.
  int trait;
};

// The order is the point here: under Comparison::Start the first row matches all that begins with
// "com.example.", so the more exact second row is never reached. "com." comes last and takes what
// the others leave.
constexpr TracedShape traced_shapes[] = {
    {"com.example.", Glyph::Square, 1},
    {"com.example.round", Glyph::Circle, 2},
    {"com.", Glyph::Star, 3},
};
// As a constexpr variable the dialect is complete before the program runs, and no look-up has to
// fill it.
constexpr ShapeNames::Dialect<TracedShape> traced(traced_shapes, Comparison::Start);

TEST(ShapeNames, TheFirstRowThatMatchesGivesTheGlyph) {
  const TracedShape* found = ShapeNames::find(traced, "com.example.round.big");
  // A name without a row gives a null pointer, so the test must stop here before it reads the row.
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->trait, 1);
  // "com.other" fails the first two rows and matches "com." in the third.
  EXPECT_EQ(ShapeNames::find(traced, "com.other")->trait, 3);
  // The name equals the second row exactly and still gets the Square of the first, because rows
  // are not ranked by how well they fit.
  EXPECT_EQ(ShapeNames::glyphOf(traced, "com.example.round"), ShapeNames::glyphNumber(Glyph::Square));
}

TEST(ShapeNames, ANameTheDialectLacksHasNoGlyph) {
  EXPECT_EQ(ShapeNames::find(traced, "org.example."), nullptr);
  EXPECT_EQ(ShapeNames::glyphOf(traced, "org.example."), std::nullopt);
  // An empty name gives no glyph, as an unknown one does, so callers need no check of their own
  // before the look-up.
  EXPECT_EQ(ShapeNames::glyphOf(traced, ""), std::nullopt);
}

TEST(ShapeNames, TheSameNamesComparedAnotherWay) {
  constexpr ShapeNames::Name words[] = {{"roundrect", Glyph::RoundedBox}};
  const ShapeNames::Dialect<ShapeNames::Name> without_dashes(words, Comparison::IgnoringCaseAndDashes);
  // Case and dashes aside, "round rect" still holds its space and differs from "roundrect".
  EXPECT_EQ(ShapeNames::glyphOf(without_dashes, "Round Rect"), std::nullopt);
  // The dialect is const, so comparedAs() cannot change it and gives another one with the same
  // names. With spaces aside too, "Round Rect" becomes "roundrect" and matches.
  EXPECT_EQ(ShapeNames::glyphOf(without_dashes.comparedAs(Comparison::IgnoringCaseDashesAndSpaces), "Round Rect"),
            ShapeNames::glyphNumber(Glyph::RoundedBox));
}

// Other tools' plain shape attribute: a name and its glyph, or none.
struct OtherToolShape {
  const char* name;
  const char* shape;
  // This is the host's name of the glyph, or "none" where the shape must not be known.
  const char* glyph;
};

class OtherToolShapeName : public testing::TestWithParam<OtherToolShape> {};

TEST_P(OtherToolShapeName, GivesItsGlyph) {
  // The number is looked at only when the call returns true, so the -1 never reaches the glyph
  // manager.
  int glyph = -1;
  const bool known = glyphOfShapeName(GetParam().shape, glyph);
  EXPECT_EQ(known ? vlm::GlyphManager::getInst().glyphName(glyph) : std::string("none"), GetParam().glyph);
}

// Single-letter markers keep their case, so "o" is a circle and "O" is nothing, while whole words
// match in any case but keep their dashes. The digit "8" is a marker of its own; "10" and "+3" are
// mere numbers and give no glyph.
INSTANTIATE_TEST_SUITE_P(
    Names, OtherToolShapeName,
    testing::Values(OtherToolShape{"MarkerLetter", "o", "2D - Circle"},
                    OtherToolShape{"ThinDiamondMarker", "d", "2D - Diamond"},
                    OtherToolShape{"MarkerLettersAreExact", "O", "none"},
                    OtherToolShape{"MarkerDigit", "8", "2D - Hexagone"},
                    OtherToolShape{"WordInAnyCase", "Triangle-DOWN", "2D - Triangle"},
                    OtherToolShape{"WordsKeepTheirDashes", "triangledown", "none"},
                    OtherToolShape{"HostsOwnName", "2D - Window", "2D - Window"},
                    OtherToolShape{"NumberIsNoName", "10", "none"},
                    OtherToolShape{"SignedNumberIsNoName", "+3", "none"},
                    OtherToolShape{"UnknownName", "blob", "none"}),
    testing_support::caseName<OtherToolShape>);

// A drawing of each format that names shapes, and the glyphs of its nodes in order.
struct ShapedDrawing {
  const char* format;
  std::string text;
  std::vector<std::string> glyphs;
};

// Some glyphs come from more than a name: the five sides make the DOT polygon a pentagon, and
// style=rounded turns its box into a rounded one. The yEd gateway is found although its
// configuration ends in ".withShadow". The first CytoscapeJs node has no shape in the style and is
// expected as a circle.
const std::vector<ShapedDrawing> shaped_drawings = {
    {"DOT",
     "digraph { a [pos=\"0,0\", shape=circle]; b [pos=\"1,1\", shape=box, style=rounded];\n"
     "c [pos=\"2,2\", shape=polygon, sides=5]; d [pos=\"3,3\", shape=cylinder] }\n",
     {"2D - Circle", "2D - Rounded Box", "2D - Pentagone", "3D - Cylinder"}},
    {"GML",
     "graph [\nnode [ id 1 graphics [ x 0 y 0 type \"Round_Rect\" ] ]\n"
     "node [ id 2 graphics [ x 1 y 1 type \"hexagon\" ] ]\nnode [ id 3 graphics [ x 2 y 2 type \"VEE\" ] ]\n]\n",
     {"2D - Rounded Box", "2D - Hexagone", "2D - Triangle"}},
    {"GEXF",
     "<?xml version=\"1.0\"?>\n<gexf xmlns=\"http://www.gexf.net/1.2draft\" "
     "xmlns:viz=\"http://www.gexf.net/1.2draft/viz\" version=\"1.2\"><graph><nodes>\n"
     "<node id=\"a\"><viz:position x=\"0\" y=\"0\"/><viz:shape value=\"diamond\"/></node>\n"
     "<node id=\"b\"><viz:position x=\"1\" y=\"1\"/><viz:shape value=\"triangle\"/></node>\n"
     "</nodes></graph></gexf>\n",
     {"2D - Diamond", "2D - Triangle"}},
    {"yEd",
     "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
     "xmlns:y=\"http://www.yworks.com/xml/graphml\">\n<key id=\"g\" for=\"node\" yfiles.type=\"nodegraphics\"/>\n"
     "<graph edgedefault=\"directed\">\n"
     "<node id=\"a\"><data key=\"g\"><y:ShapeNode><y:Shape type=\"star5\"/></y:ShapeNode></data></node>\n"
     "<node id=\"b\"><data key=\"g\"><y:GenericNode configuration=\"com.yworks.flowchart.decision\"/></data></node>\n"
     "<node id=\"c\"><data key=\"g\"><y:GenericNode configuration=\"com.yworks.bpmn.Gateway.withShadow\"/>"
     "</data></node>\n</graph></graphml>\n",
     {"2D - Star", "2D - Diamond", "2D - Diamond"}},
    {"OtherTools",
     "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n"
     "<key id=\"s\" for=\"node\" attr.name=\"shape\" attr.type=\"string\"/>\n<graph edgedefault=\"undirected\">\n"
     "<node id=\"a\"><data key=\"s\">^</data></node><node id=\"b\"><data key=\"s\">Rectangle</data></node>\n"
     "<node id=\"c\"><data key=\"s\">2D - Hexagone</data></node>\n</graph></graphml>\n",
     {"2D - Triangle", "2D - Square", "2D - Hexagone"}},
    {"Pajek", "*Vertices 3\n1 \"a\" 0 0 BOX\n2 \"b\" 1 1 cross\n3 \"c\" 2 2 Ellipse\n",
     {"2D - Square", "2D - Cross", "2D - Circle"}},
    {"CytoscapeJs",
     R"j({"elements": {"nodes": [{"data": {"id": "a"}, "position": {"x": 0, "y": 0}},)j"
     R"j( {"data": {"id": "b"}, "position": {"x": 1, "y": 1}}, {"data": {"id": "c"}, "position": {"x": 2, "y": 2}}]},)j"
     R"j( "style": [{"selector": "#b", "style": {"shape": "round-octagon"}},)j"
     R"j( {"selector": "#c", "style": {"shape": "bottom-round-rectangle"}}]})j",
     {"2D - Circle", "2D - Hexagone", "2D - Square"}},
};

// What a reading gave, as text, so that a thread reports it rather than asserts.
std::string glyphsRead(const ShapedDrawing& drawing) {
  vlm::Graph graph;
  const testing::AssertionResult read = readDrawing(drawing.text, graph);
  // The message takes the place of the glyphs, so a failed read shows up as a difference when the
  // test compares the texts.
  if (!read) return read.message();
  std::string glyphs;
  // Every glyph is followed by a semicolon, the last one too, and expectedGlyphs() must join its
  // names in the same way. Two nodes read as "2D - Diamond;2D - Triangle;".
  for (const vlm::node n : graph.nodes()) glyphs += nodeView(graph, vlm::View::Shape, n) + ";";
  return glyphs;
}

std::string expectedGlyphs(const ShapedDrawing& drawing) {
  std::string glyphs;
  for (const std::string& glyph : drawing.glyphs) glyphs += glyph + ";";
  return glyphs;
}

// Each thread makes the first look-ups of every format at once with the
// others: under ThreadSanitizer, a table filled lazily shows as a race.
TEST(ShapeNames, ReadersLookGlyphsUpFromSeveralThreadsAtOnce) {
  // With seven drawings each thread makes 4 * 7 = 28 readings, 224 in all.
  constexpr size_t thread_count = 8, rounds = 4;
  const std::vector<ShapedDrawing>& drawings = shaped_drawings;
  // The promise is a gate. A shared future is needed because many threads wait for it, and a plain
  // future gives its result only once.
  std::promise<void> start;
  const std::shared_future<void> started = start.get_future().share();
  // The outer vector gets its full size before any thread starts and does not grow later. Each
  // thread appends to its own element alone, so no lock is needed.
  std::vector<std::vector<std::string>> read(thread_count);
  std::vector<std::thread> threads;
  // The thread's number is captured by value, because the loop changes t while the threads already
  // run.
  for (size_t t = 0; t < thread_count; ++t)
    threads.emplace_back([&, t] {
      started.wait();
      // Thread t begins at drawing t % 7 and goes round from there, so different formats are read
      // side by side. Threads 0 and 7 both begin with DOT.
      for (size_t round = 0; round < rounds; ++round)
        for (size_t i = 0; i < drawings.size(); ++i) read[t].push_back(glyphsRead(drawings[(i + t) % drawings.size()]));
    });
  // The gate opens only after the last thread is made. Without this line the joins below would
  // wait for ever.
  start.set_value();
  // The results may be read only after the joins, which make everything the threads wrote visible
  // here.
  for (std::thread& thread : threads) thread.join();
  for (size_t t = 0; t < thread_count; ++t)
    for (size_t k = 0; k < read[t].size(); ++k) {
      // This undoes the shift of the reading loop. For t = 3 and k = 12, k % 7 is 5 and (5 + 3) %
      // 7 is 1, the GML drawing.
      const ShapedDrawing& drawing = drawings[(k % drawings.size() + t) % drawings.size()];
      EXPECT_EQ(read[t][k], expectedGlyphs(drawing)) << drawing.format << " in thread " << t;
    }
}

}  // namespace
