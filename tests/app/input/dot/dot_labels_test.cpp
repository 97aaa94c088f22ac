// The text a label shows: Graphviz's escapes, entities, records and
// HTML-like labels; the entity table against what Graphviz draws for it.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "input/dot/DotEntityTable.h"
#include "input/dot/DotLabels.h"

#include "ExternalTool.h"

using namespace testing_support;

namespace {

// One row of the table below. The flags html and record select how label is read, so a row with
// both false is a plain escaped string, and text is the UTF-8 result expected.
struct LabelCase {
  const char* name;
  const char* label;
  bool html;
  bool record;
  const char* text;
};

// Line breaks join as a single blank, but the one after a final \r leaves nothing behind:
// "one\ntwo\lthree\r" becomes "one two three". Record fields are joined by " | " whatever their
// nesting, and an escaped sign stays inside its field, so "a\|b|c" is the two fields "a|b" and
// "c". An unknown entity such as &foo; stays as written.
const LabelCase label_cases[] = {
    {"NameByDefault", "\\N", false, false, "a1"},
    {"GraphName", "in \\G", false, false, "in G1"},
    {"EdgeEscapesOfANode", "x\\Ey\\Tz\\H\\L", false, false, "xyTzHL"},
    {"LinesJoined", "one\\ntwo\\lthree\\r", false, false, "one two three"},
    {"RealLineBreak", "one\ntwo", false, false, "one two"},
    {"Backslash", "a\\\\b", false, false, "a\\b"},
    {"EscapedSigns", "\\{x\\} \\<y\\> \\|", false, false, "{x} <y> |"},
    {"TrailingBackslash", "end\\", false, false, "end"},
    {"Entities", "&beta; &amp; &#946; &#x3B2; &foo; & x", false, false, "\xCE\xB2 & \xCE\xB2 \xCE\xB2 &foo; & x"},
    {"BlanksKept", "  a  ", false, false, "  a  "},
    {"RecordFields", "<f0> left|<f1> mid\\ dle|<f2> right", false, true, "left | mid dle | right"},
    {"NestedRecord", "hello\\nworld |{ b |{c|<here> d|e}| f}| g | h", false, true,
     "hello world | b | c | d | e | f | g | h"},
    {"RecordSignsEscaped", "a\\|b|c", false, true, "a|b | c"},
    {"RecordOfOneNode", "\\N", false, true, "a1"},
    {"Html", "<b>bold</b> &amp; <i>text</i>", true, false, "bold & text"},
    {"HtmlTable", "<table><tr><td>a</td><td>b</td></tr><tr><td>&beta;</td></tr></table>", true, false,
     "a b \xCE\xB2"},
    {"HtmlBreak", "one<br/>two", true, false, "one two"},
    {"Empty", "", false, false, ""},
};

class Label : public testing::TestWithParam<LabelCase> {};

TEST_P(Label, ShowsGraphvizsText) {
  const LabelCase& c = GetParam();
  const std::string raw = c.label;
  const DotPiece piece{0, {1, 1}};
  const DotText label{raw, c.html, &piece, 1};
  std::string text;
  InputError fault;
  ASSERT_TRUE(DotLabels::text(label, {"a1", "G1", true}, c.record, text, fault)) << fault.message;
  EXPECT_EQ(text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Labels, Label, testing::ValuesIn(label_cases),
                         [](const testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

// With the node flag false, \G gives the name passed in and \N falls back to its bare letter, just
// as \E does for a node.
TEST(Label, OfAClusterNamesTheCluster) {
  const std::string raw = "\\G of \\N";
  const DotPiece piece{0, {1, 1}};
  std::string text;
  InputError fault;
  ASSERT_TRUE(DotLabels::text({raw, false, &piece, 1}, {{}, "cluster_x", false}, false, text, fault));
  EXPECT_EQ(text, "cluster_x of N");
}

TEST(Label, RefusesAnEscapeGraphvizHasNoMeaningFor) {
  // "C:\Users": Graphviz would show "C:Users".
  const std::string raw = "path C:\\Users";
  const DotPiece pieces[] = {{0, {3, 10}}};
  std::string text;
  InputError fault;
  ASSERT_FALSE(DotLabels::text({raw, false, pieces, 1}, {"a", "G", true}, false, text, fault));
  EXPECT_EQ(fault.position.line, 3);
  EXPECT_EQ(fault.position.column, 17);
  EXPECT_EQ(fault.message,
            "the escape \\U means nothing in a Graphviz label; the escapes are \\N, \\G, \\E, \\T, \\H, \\L, \\n, \\l "
            "and \\r, and \\\\ stands for a backslash");
}

TEST(DotEntityTable, IsTheCharacterGraphvizDrawsForEveryEntity) {
  if (findProgram("neato").empty()) GTEST_SKIP() << "neato (Debian package graphviz) is not installed";
  std::string dot = "digraph entities {\nnode [shape=box, pos=\"0,0\"];\n";
  // The node's number is the entity's index in the table, which is how the output is matched to
  // its entry again.
  for (size_t i = 0; i < dot_entity_count; ++i)
    dot += "n" + std::to_string(i) + " [label=\"&" + dot_entity_table[i].name + ";\"];\n";
  dot += "}\n";
  const std::filesystem::path file = outputFolder("dot-entities") / "entities.dot";
  writeFile(file, dot);
  const ToolRun run = runProgram(findProgram("neato"), {"-n2", "-Txdot", file.string()});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  // Long attribute values are broken in xdot output by a backslash and a line break. They are
  // joined first, as a break could fall inside a match or a label.
  const std::string flat = std::regex_replace(run.out, std::regex("\\\\\n"), "");
  std::vector<std::string> theirs(dot_entity_count);
  // An xdot text operation is T, four values, a byte count, then a dash and the text itself. The
  // match ends right at the dash, so the text starts at the end of the match.
  const std::regex text("\\bn(\\d+)\\s*\\[_draw_=\"[^\"]*\",\\s*_ldraw_=\"[^\"]* T \\S+ \\S+ \\S+ \\S+ (\\d+) -");
  for (auto it = std::sregex_iterator(flat.begin(), flat.end(), text); it != std::sregex_iterator(); ++it) {
    const size_t at = size_t(it->position(0) + it->length(0));
    // The text is cut by its byte count, so a character of several UTF-8 bytes comes out whole.
    // Entries that find no match stay empty and then differ from any text of ours.
    theirs[std::stoul((*it)[1])] = flat.substr(at, std::stoul((*it)[2]));
  }
  for (size_t i = 0; i < dot_entity_count; ++i) {
    const std::string raw = std::string("&") + dot_entity_table[i].name + ";";
    const DotPiece piece{0, {1, 1}};
    std::string ours;
    InputError fault;
    ASSERT_TRUE(DotLabels::text({raw, false, &piece, 1}, {"n", "G", true}, false, ours, fault));
    EXPECT_EQ(ours, theirs[i]) << dot_entity_table[i].name;
  }
}

}  // namespace
