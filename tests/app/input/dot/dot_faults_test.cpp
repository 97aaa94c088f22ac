// Bad DOT through the program: exit status 2 and the fault at its exact
// place, FILE:LINE:COLUMN, the column counting characters.
#include <gtest/gtest.h>

#include <string>

#include "ProgramTests.h"

using namespace testing_support;

namespace {

// Runs the export program on one bad DOT text per row and checks how it refuses it. A Fault holds
// the text, the place and the message; DotFault writes the text to bad.dot, starts the program on
// it and compares exit status and error output, then makes sure that no drawing was written. Short
// texts stand in the table as they are, while those that must pass a limit of depth, size or work
// are built by the helper functions when the table is made.
struct Fault {
  const char* name;
  // A std::string, since some rows compute their text, one of them over 16 MiB long.
  std::string text;
  // LINE:COLUMN, both counted from 1, as the program prints it between the file's path and the
  // message.
  const char* place;
  const char* message;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of Fault; a
// failing row is then shown by its name instead of a dump of its bytes.
void PrintTo(const Fault& row, std::ostream* os) { *os << row.name; }

class DotFault : public testing::TestWithParam<Fault> {};

TEST_P(DotFault, IsRefusedAtItsPlace) {
  const Fault& row = GetParam();
  const auto folder = freshFolder();
  const auto input = folder / "bad.dot";
  writeFile(input, row.text);
  const ToolRun run = velmoraExport({input.string(), "-q", "-o", (folder / "out.svg").string()});
  // Asserted first, because an exit code says something only of a program that started and came to
  // its end.
  ASSERT_TRUE(run.started && run.finished);
  EXPECT_EQ(run.exit_code, 2);
  // The whole error output is compared, so a second message or a warning beside the expected line
  // fails the test too.
  EXPECT_EQ(run.err, input.string() + ":" + row.place + ": " + row.message + "\n");
  // A refused input must not leave an output file, not even a partial one.
  EXPECT_FALSE(std::filesystem::exists(folder / "out.svg"));
}

std::string deeplyNested(int depth) {
  std::string text = "digraph {\n";
  for (int i = 0; i < depth; ++i) text += "{";
  return text + " a " + std::string(size_t(depth), '}') + "\n}\n";
}

// One statement of edges between two sets of count nodes each.
std::string betweenSets(int count) {
  std::string tails, heads;
  for (int i = 1; i <= count; ++i) {
    tails += (i > 1 ? " a" : "a") + std::to_string(i);
    heads += (i > 1 ? " b" : "b") + std::to_string(i);
  }
  // For a count of 2 the statement is {a1 a2} -- {b1 b2}, which makes 2 * 2 edges. The text grows
  // with count but the edges with its square: 2100 gives 2100 * 2100 = 4410000 pairs from 4200
  // nodes. The fault is placed at the edge operator, here column 11496, after the whole first set.
  return "graph {\n{" + tails + "} -- {" + heads + "}\n}\n";
}

// A subgraph of that many nodes, then that many statements of edges from it to none.
std::string subgraphFoundAgain(int nodes, int statements) {
  std::string text = "digraph {\nsubgraph s {";
  for (int i = 0; i < nodes; ++i) text += " n" + std::to_string(i);
  text += "}\n";
  for (int i = 0; i < statements; ++i) text += "subgraph s {} -> {}\n";
  return text + "}\n";
}

// Changing a row's text, even by a blank, moves its place. Columns count characters, not bytes: in
// FaultBeyondAscii the faulty value is at 17, though the two accented letters before it take two
// bytes each. A fault inside a value is placed at the faulty part, as the x of "12.5,x7" at 2:16,
// and a line continued with a backslash still counts as a new line. In UnclosedBrace the only
// closing brace ends the subgraph, so the digraph's own brace is the one reported. TooLong is one
// byte over its limit. Row names become test names, so they must be unique.
INSTANTIATE_TEST_SUITE_P(
    Files, DotFault,
    testing::Values(
        Fault{"UnterminatedString", "digraph {\n  a [label=\"open\n  b\n}\n", "2:12",
              "the quoted string that starts here is not closed with \""},
        Fault{"FileEndsAfterABackslashInAString", "digraph G {\n node [label=\"\\", "2:14",
              "the quoted string that starts here is not closed with \""},
        Fault{"UnclosedBrace", "digraph G {\n  subgraph s {\n    a -> b\n}\n", "1:11",
              "this { is not closed: the file ends at 5:1 before its }"},
        Fault{"ExtraBrace", "digraph G {\n  a -> b\n}\n}\n", "4:1",
              "this } closes no {: the graph's braces closed before it"},
        Fault{"UnclosedBracket", "digraph { a [color=red\n", "1:13",
              "this [ is not closed: the file ends at 2:1 before its ]"},
        Fault{"BadNodePos", "digraph {\n  a [pos=\"12.5,x7\"]\n}\n", "2:16",
              "the value \"12.5,x7\" of \"pos\": expected a number: a node's pos is x,y, maybe with a ! after it"},
        Fault{"NodePosBeyondTheDrawing", "digraph {\n  a [pos=\"1e37,0\"]\n}\n", "2:11",
              "the value \"1e37,0\" of \"pos\": coordinates and sizes are within -1e+36 to 1e+36"},
        Fault{"EdgeRouteBeyondTheDrawing", "digraph {\n  a -> b [pos=\"0,0 1,1 2,2 -2e36,3\"]\n}\n", "2:28",
              "the value \"0,0 1,1 2,2 -2e36,3\" of \"pos\": coordinates and sizes are within -1e+36 to 1e+36"},
        Fault{"NodePosNotFinite", "digraph {\n  a [pos=\"1,nan\"]\n}\n", "2:13",
              "the value \"1,nan\" of \"pos\": NaN and infinite numbers are not allowed: a node's pos is x,y, maybe "
              "with a ! after it"},
        Fault{"BadEdgePos", "digraph {\n  a -> b [pos=\"e,1,2 0,0 1,1 2,2\"]\n}\n", "2:16",
              "the value \"e,1,2 0,0 1,1 2,2\" of \"pos\": this spline has 3 points; a spline of cubic Bézier pieces "
              "has 3n+1 (4, 7, 10...)"},
        Fault{"BadColour", "digraph {\n  a [style=filled, fillcolor=\"lightblue9\"]\n}\n", "2:31",
              "the value \"lightblue9\" of \"fillcolor\": Graphviz knows no colour \"lightblue9\"; colours are X11 "
              "names (lightblue2), /scheme/name (/blues9/3), #RRGGBB, #RRGGBBAA or H,S,V"},
        Fault{"UnknownColourOfAnHtmlTable",
              "digraph {\n  a [shape=none, label=<<TABLE BGCOLOR=\"nocolour\"><TR><TD>x</TD></TR></TABLE>>]\n}\n",
              "2:41",
              "the value \"nocolour\" of \"BGCOLOR\": Graphviz knows no colour \"nocolour\"; colours are X11 names "
              "(lightblue2), /scheme/name (/blues9/3), #RRGGBB, #RRGGBBAA or H,S,V"},
        Fault{"BadHexDigit", "digraph { a [color=\"#12g456\"] }", "1:24",
              "the value \"#12g456\" of \"color\": expected a hexadecimal digit"},
        Fault{"ColourUnknownInItsScheme", "digraph {\n  a [colorscheme=blues9]\n  a [color=12]\n}\n", "3:12",
              "the value \"12\" of \"color\": Graphviz knows no colour \"12\" in the colour scheme \"blues9\"; colours "
              "are X11 names (lightblue2), /scheme/name (/blues9/3), #RRGGBB, #RRGGBBAA or H,S,V"},
        Fault{"UnknownEscape", "digraph {\n  a [label=\"tab\\there\"]\n}\n", "2:16",
              "the escape \\t means nothing in a Graphviz label; the escapes are \\N, \\G, \\E, \\T, \\H, \\L, \\n, "
              "\\l and \\r, and \\\\ stands for a backslash"},
        Fault{"EscapeAfterALineContinuation", "digraph {\n  a [label=\"long \\\nlabel \\q\"]\n}\n", "3:7",
              "the escape \\q means nothing in a Graphviz label; the escapes are \\N, \\G, \\E, \\T, \\H, \\L, \\n, "
              "\\l and \\r, and \\\\ stands for a backslash"},
        Fault{"FaultBeyondAscii", "digraph {\n  \"\xC3\xA9t\xC3\xA9\" [width=\"\xC3\xA9\"]\n}\n", "2:17",
              "the value \"\xC3\xA9\" of \"width\": expected a number"},
        Fault{"UndirectedEdgeInADigraph", "digraph { a -- b }", "1:13", "the edges of a digraph are written ->, not --"},
        Fault{"DirectedEdgeInAGraph", "graph { a -> b }", "1:11",
              "the edges of a graph (not a digraph) are written --, not ->"},
        Fault{"UnclosedComment", "digraph { a /* b\n c }\n", "1:13", "the comment that starts here is not closed with */"},
        Fault{"UnclosedHtml", "digraph { a [label=<<b>x</b>] }\n", "1:20",
              "the HTML string that starts here is not closed: its < and > do not pair"},
        Fault{"AttributeWithoutValue", "digraph { a [shape] }", "1:19",
              "the attribute \"shape\" takes its value after =, not ]"},
        Fault{"StrayCharacter", "digraph { a @ b }", "1:13",
              "the character \"@\" cannot stand here: DOT has names, numerals, quoted strings, HTML strings <...>, the "
              "edge operators -> and --, and { } [ ] ; , = : +"},
        Fault{"EdgeToNothing", "digraph { a -> ; }", "1:16", "after an edge operator comes a node or a subgraph, not ;"},
        Fault{"BadWidth", "digraph { a [width=-1] }", "1:20", "the value \"-1\" of \"width\": a length is a number from 0 up"},
        Fault{"StyleWithoutClosingParenthesis", "digraph { a [style=\"setlinewidth(2\"] }", "1:33",
              "the value \"setlinewidth(2\" of \"style\": the ( of a style item is not closed with )"},
        Fault{"BadClusterBox", "digraph { subgraph cluster_a { bb=\"0,0,1\" } }", "1:41",
              "the value \"0,0,1\" of \"bb\": expected \",\": a bb is llx,lly,urx,ury"},
        Fault{"SecondGraph", "digraph { a }\ndigraph { b }\n", "2:1",
              "the graph is closed before \"digraph\", and a file holds one graph"},
        Fault{"NoGraphInside", "// nothing but\ngraph", "2:6",
              "the graph's statements stand in { }; here is the end of the file"},
        // 23 KB that would make 4,410,000 edges, each a slot of the bound of the values.
        Fault{"EdgesBetweenSetsBeyondTheBound", betweenSets(2100), "2:11496",
              "this statement's edges between sets of nodes ask for more than a file of this size may: 4410000 pairs "
              "of nodes, and 4200 nodes of subgraphs found for them"},
        // Each statement finds the subgraph's 3000 nodes again, and makes no edge.
        Fault{"SubgraphFoundAgainAndAgain", subgraphFoundAgain(3000, 1500), "1463:15",
              "this statement's edges between sets of nodes ask for more than a file of this size may: 0 pairs of "
              "nodes, and 3000 nodes of subgraphs found for them"},
        Fault{"TooDeep", deeplyNested(1001), "2:1001",
              "this subgraph is nested deeper than 1000 subgraphs, more than a drawing may nest"},
        Fault{"TooLong", "digraph { a [label=\"" + std::string((size_t(16) << 20) + 1, 'x') + "\"] }", "1:20",
              "the ID that starts here is longer than 16 MiB, the longest value read"}),
    [](const testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

}  // namespace
