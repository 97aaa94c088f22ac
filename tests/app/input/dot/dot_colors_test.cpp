// Colours as Graphviz resolves them: the table against what Graphviz draws
// for every name in it, and each form of a colour text (hex, H,S,V, names
// under colour schemes, /scheme/name) against Graphviz's reading of the same.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "input/dot/DotColorTable.h"
#include "input/dot/DotColors.h"

#include "ExternalTool.h"

using namespace testing_support;

namespace {

// Checks how this program reads DOT colours, mostly by asking an installed neato what it draws for
// the same texts. Lists of Fill go through graphvizFills, which returns the drawn colours in the
// order of its input; the tests then compare these with the colour table or with what
// DotColors::resolve gives. Both sides meet as lower-case #rrggbbaa text, which hexOf makes of a
// vlm::Color. Tests that need neato are skipped where it is not found; those of sorting, of fault
// messages and of colour lists hold their expected results themselves.
std::string hexOf(const vlm::Color& c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", c.getR(), c.getG(), c.getB(), c.getA());
  return text;
}

struct Fill {
  std::string scheme;
  std::string color;
};

// The fill colour neato -n2 draws for each node, as #rrggbbaa, from its
// xdot output; "unknown" where Graphviz knows no such colour (it then
// warns and draws black).
std::vector<std::string> graphvizFills(const std::vector<Fill>& fills, std::string& warnings) {
  // Every node sits at the same pos, which does no harm: -n2 takes positions as given and lays
  // nothing out, and only the colours are read back.
  std::string dot = "digraph colors {\nnode [style=filled, shape=box, label=\"\", pos=\"0,0\"];\n";
  for (size_t i = 0; i < fills.size(); ++i) {
    // The node's number is its index in fills, and the way back from the output to the right
    // entry.
    dot += "n" + std::to_string(i) + " [fillcolor=\"" + fills[i].color + "\"";
    if (!fills[i].scheme.empty()) dot += ", colorscheme=\"" + fills[i].scheme + "\"";
    dot += "];\n";
  }
  dot += "}\n";
  // The file is named by the number of fills, so lists of different lengths do not overwrite each
  // other's input.
  const std::filesystem::path file = outputFolder("dot-colors") / (std::to_string(fills.size()) + ".dot");
  writeFile(file, dot);
  const ToolRun run = runProgram(findProgram("neato"), {"-n2", "-Txdot", file.string()});
  // An EXPECT, since an ASSERT cannot be used in a function that returns a value; after a failed
  // run the parsing below still goes on.
  EXPECT_TRUE(run.succeeded()) << run.describe();
  warnings = run.err;
  // Graphviz breaks long attribute values with a backslash and a newline; these are taken out
  // first, or a break inside a colour would hide it from the pattern.
  std::string flat = std::regex_replace(run.out, std::regex("\\\\\n"), "");
  std::vector<std::string> found(fills.size());
  // In xdot a capital C sets the fill colour and a small c the pen colour, so the case matters
  // here. The first group is the node's number, the second its colour. A node that does not match
  // keeps an empty string, which equals no colour.
  const std::regex node("\\bn(\\d+)\\s*\\[_draw_=\"[^\"]*?C \\d+ -(#[0-9a-fA-F]+)");
  for (auto it = std::sregex_iterator(flat.begin(), flat.end(), node); it != std::sregex_iterator(); ++it) {
    std::string color = (*it)[2];
    for (char& c : color) c = char(std::tolower(static_cast<unsigned char>(c)));
    // An opaque colour comes without alpha: #ff0000 has 7 characters and becomes #ff0000ff, while
    // #e6550d80 has 9 and stays as it is.
    found[std::stoul((*it)[1])] = color.size() == 7 ? color + "ff" : color;
  }
  return found;
}

// The empty warnings matter as much as the colours: a name unknown to Graphviz is drawn black,
// which alone could pass for a real black.
TEST(DotColorTable, IsTheColourGraphvizDrawsForEveryName) {
  if (findProgram("neato").empty()) GTEST_SKIP() << "neato (Debian package graphviz) is not installed";
  std::vector<Fill> fills;
  for (size_t i = 0; i < dot_color_count; ++i) fills.push_back({"", dot_color_table[i].name});
  std::string warnings;
  const std::vector<std::string> theirs = graphvizFills(fills, warnings);
  EXPECT_EQ(warnings, "");
  for (size_t i = 0; i < dot_color_count; ++i) {
    char ours[16];
    // Eight padded digits keep leading zeros, and put red in the highest byte of rgba and alpha in
    // the lowest: 0xff0000ff is opaque red.
    std::snprintf(ours, sizeof ours, "#%08x", dot_color_table[i].rgba);
    EXPECT_EQ(ours, theirs[i]) << dot_color_table[i].name;
  }
}

// Strictly ascending by bytes, so a name that stands twice fails as well as one out of order.
TEST(DotColorTable, IsSortedForLookUp) {
  for (size_t i = 1; i < dot_color_count; ++i)
    EXPECT_LT(std::string(dot_color_table[i - 1].name), std::string(dot_color_table[i].name));
}

struct ColorCase {
  const char* name;
  const char* scheme;
  const char* text;
  // Refused, where Graphviz reads it by the leniency of its scanf: a # form
  // is #RRGGBB or #RRGGBBAA.
  bool refused = false;
};

// Every form Graphviz reads, and some it does not.
const ColorCase color_cases[] = {
    {"Hex", "", "#E6550D"},
    {"HexWithAlpha", "", "#e6550d80"},
    {"X11Name", "", "lightblue2"},
    {"NameInAnyCase", "", "LightBlue2"},
    {"GreyVariant", "", "grey42"},
    {"GrayVariant", "", "gray100"},
    {"BlanksAround", "", " red "},
    {"Transparent", "", "transparent"},
    {"HsvWithBlanks", "", "0.6 0.5 0.9"},
    {"HsvWithCommas", "", "0.6,0.5,0.9"},
    {"HsvWithCommasAndBlanks", "", ".1, .9, 1"},
    {"HsvBeyondOne", "", "1.5 0.5 0.5"},
    {"HsvWithSigns", "", "0.5 +0.5,-1"},
    {"HsvBlack", "", "0 0 0"},
    {"BrewerByPath", "", "/blues9/4"},
    {"SvgByPath", "", "/svg/gray"},
    {"X11ByPath", "", "/x11/gray"},
    {"BrewerByScheme", "accent8", "3"},
    {"BrewerSchemeInCapitals", "Accent8", "3"},
    {"DefaultSchemeWithDoubleSlash", "accent8", "//5"},
    {"BlackUnderBrewer", "blues9", "black"},
    {"WhiteUnderBrewer", "blues9", "white"},
    {"LightgreyUnderBrewer", "blues9", "lightgrey"},
    {"PathOverScheme", "blues9", "/reds9/2"},
    {"SvgScheme", "svg", "gray"},
    {"X11Scheme", "x11", "gray"},
    {"UnknownName", "", "nosuch"},
    {"X11NameUnderBrewer", "blues9", "red"},
    {"BeyondTheScheme", "blues9", "12"},
    {"ShortHex", "", "#f00"},
    {"HexOfSevenDigits", "", "#ff00001", true},
    {"HexWithBlankAfter", "", "#ff0000 ", true},
    {"BadHexDigit", "", "#gg0000"},
    {"TwoNumbers", "", "0.5 0.5"},
    {"NegativeHsv", "", "-0.5 0.5 0.5"},
    {"SpacedName", "", "light blue"},
    {"UnknownScheme", "", "/nosuch/red"},
};

TEST(DotColors, ReadEveryFormAsGraphvizDoes) {
  if (findProgram("neato").empty()) GTEST_SKIP() << "neato (Debian package graphviz) is not installed";
  std::vector<Fill> fills;
  for (const ColorCase& c : color_cases) fills.push_back({c.scheme, c.text});
  std::string warnings;
  const std::vector<std::string> theirs = graphvizFills(fills, warnings);
  // Warnings are matched by the text alone, not by its scheme, so rows with the same text, as gray
  // under svg and x11, share one answer.
  for (size_t i = 0; i < fills.size(); ++i) {
    const ColorCase& c = color_cases[i];
    // Graphviz warns of a colour it does not know, and of no other.
    const bool graphviz_knows = warnings.find("Warning: " + std::string(c.text) + " is not a known color") == std::string::npos;
    vlm::Color ours;
    ValueSyntax::ValueError error;
    const bool read = DotColors::resolve(c.text, c.scheme, ours, error);
    // A refused text has no colour to compare, even where Graphviz draws one by its leniency, so
    // the row ends here.
    if (!graphviz_knows || c.refused) {
      EXPECT_FALSE(read) << c.name << ": " << c.text << " is refused";
      continue;
    }
    ASSERT_TRUE(read) << c.name << ": " << error.message;
    EXPECT_EQ(hexOf(ours), theirs[i]) << c.name;
  }
}

struct FaultCase {
  const char* name;
  const char* text;
  // Counted from 0 in the text as given, leading blanks included.
  size_t offset;
  const char* message;
};

// A wrong digit is placed at itself: in " #12345g" the blank is 0, the # is 1 and the g is 7. A
// wrong number of digits is placed at the #. A missing number is placed at the end of the text, so
// "0.5 0.5" gives 7, its length.
const FaultCase fault_cases[] = {
    {"Unknown", "nosuch", 0,
     "Graphviz knows no colour \"nosuch\"; colours are X11 names (lightblue2), /scheme/name (/blues9/3), #RRGGBB, "
     "#RRGGBBAA or H,S,V"},
    {"ShortHex", "#f00", 0, "a colour in the # form has 6 or 8 hexadecimal digits"},
    {"BadHexDigit", " #12345g", 7, "expected a hexadecimal digit"},
    {"HexWithBlankAfter", " #ff0000 ", 1, "a colour in the # form has 6 or 8 hexadecimal digits"},
    {"HsvNotFinite", "0.5 inf 0.5", 4, "an H,S,V colour is three numbers from 0 to 1"},
    {"TwoNumbers", "0.5 0.5", 7, "an H,S,V colour is three numbers from 0 to 1"},
    {"FourNumbers", "0.5 0.5 0.5 0.5", 12, "an H,S,V colour has three numbers, and here is more"},
    {"Empty", " ", 1, "a colour is a name, #RRGGBB, #RRGGBBAA or H,S,V; here is none"},
};

class DotColorFault : public testing::TestWithParam<FaultCase> {};

TEST_P(DotColorFault, SaysWhatAndWhere) {
  vlm::Color color;
  ValueSyntax::ValueError error;
  ASSERT_FALSE(DotColors::resolve(GetParam().text, "", color, error));
  EXPECT_EQ(error.offset, GetParam().offset);
  EXPECT_EQ(error.message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Texts, DotColorFault, testing::ValuesIn(fault_cases),
                         [](const testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// Colons part the list's items, and a weight after a semicolon, as in blue;0.3, is no part of the
// colour.
TEST(DotColors, AListGivesItsFirstColour) {
  vlm::Color color;
  ValueSyntax::ValueError error;
  ASSERT_TRUE(DotColors::firstOfList("red:blue", "", color, error));
  EXPECT_EQ(hexOf(color), "#ff0000ff");
  ASSERT_TRUE(DotColors::firstOfList("blue;0.3:red", "", color, error));
  EXPECT_EQ(hexOf(color), "#0000ffff");
  ASSERT_TRUE(DotColors::firstOfList("/blues9/9:red", "", color, error));
  EXPECT_EQ(hexOf(color), "#08306bff");
}

}  // namespace
