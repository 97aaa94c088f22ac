/*
 * Runs the velmora-export command line on small graph files and checks what a caller can see: exit
 * status, standard output, standard error and the files left in a folder. Accepted input is
 * checked by parsing the exported SVG or by looking for a fragment in it, while refused input must
 * give the expected message and leave an existing output file untouched. Table-driven cases share
 * builders that assemble GraphML text line by line, because many expected messages name the line
 * at fault. Tests that write files use a fresh folder, so an exact listing of it also shows stray
 * files. Status 1 stands for an unknown module or a failed export, and status 2 for wrong usage or
 * bad input.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QXmlStreamReader>

#include "GzipText.h"
#include "ProgramTests.h"
#include "input/DrawingFormats.h"
#include "input/drawing/InputBounds.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// The build passes this folder in as a macro. Tests that let the tool choose its own output path
// copy the input out of here first, since the tool writes beside its input.
const fs::path examples = VLM_EXAMPLES_DIR;

// Two nodes at (0,0) and (10,0) and an edge between them; the row's key and value on the first node or the edge.
std::string twoNodeGraph(const std::string& domain, const std::string& name, const std::string& value) {
  // The value goes in unescaped, so a row has to hold valid XML text itself: a label with a
  // less-than sign is written with &lt; in the table.
  const std::string data = "<data key=\"k\">" + value + "</data>";
  // For a node's viewLayout two keys carry the same property name, and the first node holds 0,0
  // under "p" and then the row's value under "k". The coordinate rows expect the second one to
  // win. Every other row leaves the first node at 0,0 and the second at 10,0, which the edge rows
  // rely on for their end points.
  return lines({"<?xml version=\"1.0\"?>", graphml_head,
                "<key id=\"p\" for=\"node\" attr.name=\"viewLayout\"/>",
                "<key id=\"k\" for=\"" + domain + "\" attr.name=\"" + name + "\"/>", "<graph edgedefault=\"directed\">",
                "<node id=\"n0\"><data key=\"p\">0,0</data>" + (domain == "node" ? data : "") + "</node>",
                "<node id=\"n1\"><data key=\"p\">10,0</data></node>",
                "<edge source=\"n0\" target=\"n1\">" + (domain == "edge" ? data : "") + "</edge>", "</graph>",
                "</graphml>"});
}

// The figures of an exported document, by the group they are in.
struct DocumentFigures {
  // Counts by SVG element name, for elements anywhere below the group with the id "edges". A name
  // that never occurs has no entry, so comparing the whole map also catches unexpected elements.
  std::map<std::string, int> edges;
  std::map<std::string, int> nodes;
  // The content of the text elements in document order, whichever group they stand in.
  std::vector<std::string> labels;
};

// Streams through the SVG once and keeps the current depth, so that it knows which closing tag
// ends the group being counted. With svg at depth 1 and the edges group at depth 2, a line at
// depth 3 is counted, its end tag changes nothing but the depth, and the end tag at depth 2 clears
// the group.
DocumentFigures figuresOf(const std::string& svg) {
  DocumentFigures figures;
  QXmlStreamReader xml(QByteArray::fromStdString(svg));
  std::string group;
  // No element has depth -1, so no end tag can match before a group has been entered.
  int depth = 0, group_depth = -1;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      ++depth;
      const std::string name = xml.name().toString().toStdString();
      const std::string id = xml.attributes().value(QLatin1String("id")).toString().toStdString();
      // Tested before the counting branches, so the group element itself is never counted as one
      // of its own figures. Other g elements inside a group do count, under the name "g".
      if (name == "g" && (id == "edges" || id == "nodes")) {
        group = id;
        group_depth = depth;
      } else if (name == "text") {
        // Reading the text also consumes the closing tag, so the loop never sees that end element.
        // The depth has to be lowered by hand, or every later comparison with the group's depth
        // would be off by one.
        figures.labels.push_back(xml.readElementText().toStdString());
        --depth;
      } else if (group == "edges" && name != "desc") {
        // A desc element holds a description and draws nothing, so it is left out of the counts.
        // The map entry starts at zero on first use.
        ++figures.edges[name];
      } else if (group == "nodes" && name != "desc") {
        ++figures.nodes[name];
      }
    } else if (xml.isEndElement()) {
      // Compared before the depth is lowered, because a start tag raises the depth before it is
      // stored: both sides then hold the element's own depth.
      if (depth == group_depth) group.clear();
      --depth;
    }
  }
  // The loop also ends at a parse error, with only the counts gathered so far. This check turns
  // malformed XML into a failure of its own instead of a puzzling wrong count.
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return figures;
}

// Covers the whole range of shapes in one export. The edge counts add up to 16, which is four
// shapes with four edges each: 4 straight lines and 12 bent edges, split evenly between polylines
// and paths.
TEST(CommandLine, GalleryHasEveryGlyphLabelledAndEveryEdgeShape) {
  const fs::path folder = freshFolder();
  const ToolRun run = velmoraExport({(examples / "gallery.graphml").string(), "-o", (folder / "gallery.svg").string()});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  EXPECT_EQ(run.err, "") << "no progress display when standard error is not a terminal";
  const DocumentFigures figures = figuresOf(readFile(folder / "gallery.svg"));
  // Each glyph's name serves as a label in the drawing, so a count of exactly one catches both a
  // node that was dropped and one written twice.
  for (const char* glyph :
       {"2D - Circle", "2D - Billboard", "2D - Cross", "2D - Diamond", "2D - Hexagone", "2D - Pentagone", "2D - Ring",
        "2D - Rounded Box", "2D - Square", "2D - Triangle", "2D - Window", "3D - ChristmasTree", "3D - Cone",
        "3D - Cube", "3D - Cube OutLined", "3D - Cube OutLined Transparent", "3D - Cylinder", "3D - Half Cylinder",
        "3D - Sphere", "2D - Star"})
    EXPECT_EQ(std::count(figures.labels.begin(), figures.labels.end(), glyph), 1) << glyph;
  // The one name the writer does not know gets the fallback circle.
  EXPECT_EQ(figures.nodes.at("circle"), 1);
  // Per shape one edge without bends, drawn straight, and three with 1 to 3 bends.
  EXPECT_EQ(figures.edges, (std::map<std::string, int>{{"line", 4}, {"polyline", 6}, {"path", 6}}));
}

// One property value on its way from GraphML to SVG: twoNodeGraph places the value in the input,
// and the test looks for the expected fragment in the output.
struct RoundTrip {
  // Becomes the last part of the test's name, so it has to be unique in the table and made of
  // letters, digits and underscores.
  const char* name;
  // Either "node" or "edge". It sets what the key is declared for and which element carries the
  // value; with any other word the value would not be written at all.
  std::string domain;
  std::string attr_name;
  std::string value;
  // A fragment of the SVG, not a whole element, so a row fixes only the attributes that its value
  // decides.
  std::string expected;
};

// GoogleTest finds this by its name and the argument's type. Without it a failing row would be
// shown as raw bytes.
void PrintTo(const RoundTrip& row, std::ostream* os) { *os << row.attr_name << " \"" << row.value << "\""; }

class ValueRoundTrip : public testing::TestWithParam<RoundTrip> {};

// The document goes to standard output, so the fragment can be searched for directly and no output
// file has to be read back.
TEST_P(ValueRoundTrip, ReachesTheDocument) {
  const RoundTrip& row = GetParam();
  const fs::path folder = freshFolder();
  writeFile(folder / "in.graphml", twoNodeGraph(row.domain, row.attr_name, row.value));
  const ToolRun run = velmoraExport({(folder / "in.graphml").string(), "-o", "-"});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  EXPECT_NE(run.out.find(row.expected), std::string::npos) << run.out;
}

// The fragments follow from simple sums. A size of 4,2 gives the radii 2 and 1, half of each side,
// and a depth after it changes nothing. Alpha is divided by 255: hexadecimal 80 is 128, giving
// 0.501961, and 51 gives 0.2. A colour without alpha has opacity 1. The bends 1,2 and 3,4 stand
// between the end points 0,0 and 10,0, and an edge without bends becomes a plain line even when
// its shape is a spline.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueRoundTrip,
    testing::Values(
        RoundTrip{"Coordinate", "node", "viewLayout", "12.5,-3", "<ellipse cx=\"12.5\" cy=\"-3\""},
        RoundTrip{"CoordinateWithZ", "node", "viewLayout", " 1 , 2 , 3 ", "<ellipse cx=\"1\" cy=\"2\""},
        RoundTrip{"CoordinateExponents", "node", "viewLayout", "1e-05,2E+02", "<ellipse cx=\"1e-05\" cy=\"200\""},
        RoundTrip{"Size", "node", "viewSize", "4,2", "rx=\"2\" ry=\"1\""},
        RoundTrip{"SizeWithDepth", "node", "viewSize", "4,2,9", "rx=\"2\" ry=\"1\""},
        RoundTrip{"HexColourWithAlpha", "node", "viewColor", "#FF800080", "fill=\"rgb(255,128,0)\" fill-opacity=\"0.501961\""},
        RoundTrip{"HexColourLowerCase", "node", "viewColor", "#ff8000", "fill=\"rgb(255,128,0)\" fill-opacity=\"1\""},
        RoundTrip{"ComponentColourWithAlpha", "node", "viewColor", "0,0,255,51", "fill=\"rgb(0,0,255)\" fill-opacity=\"0.2\""},
        RoundTrip{"BorderColour", "node", "viewBorderColor", "10,20,30", "stroke=\"rgb(10,20,30)\" stroke-opacity=\"1\""},
        RoundTrip{"BorderWidth", "node", "viewBorderWidth", " 1.5 ", "stroke-width=\"1.5\""},
        RoundTrip{"Rotation", "node", "viewRotation", "-30", "transform=\"rotate(-30,0,0)\""},
        RoundTrip{"LabelAsItStands", "node", "viewLabel", "  two  words ", "scale(1,-1)\">  two  words </text>"},
        RoundTrip{"LabelEscaped", "node", "viewLabel", "a &lt; b &amp; c", ">a &lt; b &amp; c</text>"},
        RoundTrip{"GlyphName", "node", "viewShape", "2D - Square", "<rect x=\"-0.5\" y=\"-0.5\" width=\"1\" height=\"1\""},
        RoundTrip{"GlyphNumber", "node", "viewShape", "9", "<polygon points=\"0,0.5 0.5,-0.5 -0.5,-0.5\""},
        RoundTrip{"Bends", "edge", "viewLayout", "1,2 3,4", "<polyline points=\"0,0 1,2 3,4 10,0\""},
        RoundTrip{"NoBends", "edge", "viewLayout", "", "<line x1=\"0\" y1=\"0\" x2=\"10\" y2=\"0\""},
        RoundTrip{"EdgeShapeName", "edge", "viewShape", "Cubic B-Spline", "<line x1=\"0\""},
        RoundTrip{"EdgeColour", "edge", "viewColor", "#00FF0080", "stroke-opacity=\"0.501961\" stroke=\"rgb(0,255,0)\""}),
    [](const testing::TestParamInfo<RoundTrip>& info) { return std::string(info.param.name); });

// Exports the same file twice, with and without parameters, so the difference can only come from
// the parameters. The node has a viewColor of its own, which shows that the chosen property
// replaces the default one and does not merely fill a gap.
TEST(CommandLine, ParamChoosesAnotherProperty) {
  const fs::path folder = freshFolder();
  // The chosen keys say string; the parameters make them a colour and a shape.
  writeFile(folder / "in.graphml",
            lines({graphml_head, "<key id=\"c\" for=\"node\" attr.name=\"viewColor\"/>",
                   "<key id=\"f\" for=\"node\" attr.name=\"fill\" attr.type=\"string\"/>",
                   "<key id=\"g\" for=\"node\" attr.name=\"glyph\" attr.type=\"string\"/>", "<graph>",
                   "<node id=\"n0\"><data key=\"c\">#FF0000</data><data key=\"f\">#0000FF</data>"
                   "<data key=\"g\">2D - Square</data></node>",
                   "</graph>", "</graphml>"}));
  // The node stays at the origin with the host's size: the file is exported as it is.
  const ToolRun plain = velmoraExport({(folder / "in.graphml").string(), "-o", "-", "--layout", "none"});
  // Uses both spellings of the option, -p with a separate argument and --param= in one argument.
  // In the second form the option ends at the first equals sign and the rest is again KEY=VALUE.
  const ToolRun chosen =
      velmoraExport({(folder / "in.graphml").string(), "-o", "-", "--layout", "none", "-p",
                     "Element's color property=fill", "--param=Element's shape property=glyph"});
  ASSERT_TRUE(plain.succeeded()) << plain.describe();
  ASSERT_TRUE(chosen.succeeded()) << chosen.describe();
  // Red and an ellipse are what the file gives by itself: viewColor is read by default, and the
  // node has no viewShape. The radii of 0.5 belong to a size of 1.
  EXPECT_NE(plain.out.find("<ellipse cx=\"0\" cy=\"0\" rx=\"0.5\" ry=\"0.5\" fill=\"rgb(255,0,0)\""), std::string::npos)
      << plain.out;
  // Blue comes from "fill" and the square from "glyph". With a size of 1 around the origin the
  // rectangle starts at -0.5.
  EXPECT_NE(chosen.out.find("<rect x=\"-0.5\" y=\"-0.5\" width=\"1\" height=\"1\" fill=\"rgb(0,0,255)\""),
            std::string::npos)
      << chosen.out;
}

// Checks the two ways of placing the output against each other: the document on standard output
// must be byte for byte the one written to a file.
TEST(CommandLine, DashWritesTheDocumentToStandardOutputOnly) {
  const fs::path folder = freshFolder();
  const fs::path input = folder / "gallery.graphml";
  // The second run has no -o and writes next to its input. The copy keeps that file out of the
  // shared examples folder and makes the folder listing exact.
  fs::copy_file(examples / "gallery.graphml", input);
  const ToolRun to_stdout = velmoraExport({input.string(), "-o", "-"});
  ASSERT_TRUE(to_stdout.succeeded()) << to_stdout.describe();
  // Has to come before the second run, which adds gallery.svg to this folder.
  EXPECT_EQ(filesIn(folder), std::set<std::string>{"gallery.graphml"});
  // Without -o the output goes beside the input, with the module's extension.
  const ToolRun to_file = velmoraExport({input.string()});
  ASSERT_TRUE(to_file.succeeded()) << to_file.describe();
  EXPECT_EQ(readFile(folder / "gallery.svg"), to_stdout.out);
  // Searching backwards from position 0 can match only at the very start, so this is a test for a
  // prefix. It shows that nothing is printed ahead of the XML declaration.
  EXPECT_EQ(to_stdout.out.rfind("<?xml version=\"1.0\"?>\n<svg ", 0), 0u);
}

// Compares the whole table with its column widths. A further registered module, or a longer name,
// changes the expected text.
TEST(CommandLine, ListShowsTheRegisteredModules) {
  const ToolRun run = velmoraExport({"--list"});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  EXPECT_EQ(run.out,
            "NAME        GROUP   RELEASE  EXTENSION  INFO\n"
            "Export SVG  Export  1.0      svg        SVG Export plugin\n");
  EXPECT_EQ(run.err, "");
}

// Rebuilds the expected text block by block from the parameter names, types and defaults, and
// looks for the blocks in the order in which the module is expected to declare them.
TEST(CommandLine, DescribeShowsIdentityAndEveryParameterInPlainText) {
  const ToolRun run = velmoraExport({"--describe", "Export SVG"});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  // Labels padded to one column.
  auto field = [](const std::string& label, const std::string& value) {
    // A label may have at most 18 characters. The subtraction is unsigned, so a longer one would
    // wrap round to a huge count and make the string constructor throw. The longest label used,
    // the one for the file extension, has 17 and gets one space.
    return label + std::string(18 - label.size(), ' ') + value + "\n";
  };
  EXPECT_EQ(run.out.rfind("Export SVG\n" + field("  group:", "Export"), 0), 0u) << run.out;
  EXPECT_NE(run.out.find(field("  file extension:", "svg")), std::string::npos) << run.out;
  const std::pair<const char*, const char*> parameters[] = {
      {"Element's layout property", "LayoutProperty"},   {"Element's color property", "ColorProperty"},
      {"Element's shape property", "IntegerProperty"},   {"Element's size property", "SizeProperty"},
      {"Element's label property", "StringProperty"},    {"Element's label color property", "ColorProperty"},
      {"Element's border color property", "ColorProperty"}, {"Element's border width property", "DoubleProperty"},
      {"Element's rotation property", "DoubleProperty"}};
  // Runs parallel to the parameters above: entry i is the default of parameter i. The loop takes
  // its length from the other array, so both have to grow together.
  const char* defaults[] = {"viewLayout",     "viewColor",       "viewShape",       "viewSize",    "viewLabel",
                            "viewLabelColor", "viewBorderColor", "viewBorderWidth", "viewRotation"};
  // Where the next search starts. It moves past each block that was found, so a block in the wrong
  // place is missed even if its text is right.
  size_t at = 0;
  for (size_t i = 0; i < std::size(parameters); ++i) {
    const std::string block = std::string("  ") + parameters[i].first + "\n" + field("    type:", parameters[i].second) +
                              field("    default:", defaults[i]) + field("    mandatory:", "yes");
    const size_t found = run.out.find(block, at);
    // Stops the test at the first missing block, because the position for the next search is
    // computed from this one.
    ASSERT_NE(found, std::string::npos) << "in order: " << block << "\n" << run.out;
    at = found + block.size();
  }
  EXPECT_NE(run.out.find("Indicates the property to use for element layout."), std::string::npos);
  EXPECT_EQ(run.out.find('<'), std::string::npos) << "the help is shown as plain text";
}

// The command line is well formed in these cases, but no module fits it, which gives status 1 and
// not the 2 of a usage error.
TEST(CommandLine, UnknownModulesAreReportedWithStatusOne) {
  const fs::path folder = freshFolder();
  const std::string input = (examples / "gallery.graphml").string();
  // Each row is a list of arguments and the complete text expected on standard error. The last row
  // shows that --plugin-dir takes the place of the usual folder: with an unreadable one, even the
  // default .svg output finds no module, and the warning comes before the error.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{input, "-o", (folder / "x.png").string()},
       "velmora-export: no export module writes \".png\" files; --list shows the modules, --module chooses one\n"},
      {{input, "-m", "Export PDF"}, "velmora-export: no export module is named \"Export PDF\"; --list shows the modules\n"},
      {{"--describe", "Export PDF"}, "velmora-export: no module is named \"Export PDF\"; --list shows the modules\n"},
      {{input, "--plugin-dir", (folder / "none").string()},
       "velmora-export: warning: cannot read the plug-in folder " + (folder / "none").string() +
           ": No such file or directory\n"
           "velmora-export: no export module writes \".svg\" files; --list shows the modules, --module chooses one\n"}};
  for (const auto& [args, message] : cases) {
    const ToolRun run = velmoraExport(args);
    EXPECT_EQ(run.exit_code, 1) << run.describe();
    EXPECT_EQ(run.err, message);
  }
  // The folder is still empty, so neither the x.png that was asked for nor a plug-in folder has
  // been created.
  EXPECT_EQ(filesIn(folder), std::set<std::string>{});
}

// Uses a test plug-in whose export fails on purpose. An existing output has to survive that, so
// its content is checked as well as the messages.
TEST(CommandLine, FailedExportSaysWhyAndLeavesTheOutputAlone) {
  const fs::path folder = freshFolder();
  const fs::path output = folder / "out.fail";
  writeFile(output, "precious");
  // No module is named here; the ending .fail of the output picks it. The Reason parameter comes
  // back in the error message, which shows that the module's own words reach the user.
  const ToolRun run = velmoraExport({(examples / "gallery.graphml").string(), "--plugin-dir", VLM_TEST_PLUGIN_DIR,
                                     "-o", output.string(), "-p", "Reason=the disk is full"});
  EXPECT_EQ(run.exit_code, 1) << run.describe();
  EXPECT_EQ(run.err, "velmora-export: the export failed: the disk is full\n");
  EXPECT_EQ(readFile(output), "precious");
  // An exact listing, so a partly written or temporary file left beside the output would fail the
  // test.
  EXPECT_EQ(filesIn(folder), std::set<std::string>{"out.fail"});
  // Standard output gets nothing of a failed export either.
  const ToolRun to_stdout = velmoraExport({(examples / "gallery.graphml").string(), "--plugin-dir", VLM_TEST_PLUGIN_DIR,
                                           "-m", "Export Failing", "-o", "-"});
  // Standard output has no file ending to choose a module by, so this run names one with -m. It
  // passes no Reason, and the message then ends in "no reason".
  EXPECT_EQ(to_stdout.exit_code, 1) << to_stdout.describe();
  EXPECT_EQ(to_stdout.out, "");
  EXPECT_EQ(to_stdout.err, "velmora-export: the export failed: no reason\n");
}

// Puts one file that is no library next to a working plug-in. The broken one must cost only a
// warning, and the good one must still be listed with a status of success.
TEST(CommandLine, PluginThatDoesNotLoadGivesAWarning) {
  const fs::path folder = freshFolder();
  writeFile(folder / "broken.so", "not a library");
  // A link to the built plug-in, so the folder holds a module that loads without copying it.
  fs::create_symlink(fs::path(VLM_PLUGIN_DIR) / "libsvg_export.so", folder / "libsvg_export.so");
  const ToolRun run = velmoraExport({"--list", "--plugin-dir", folder.string()});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  // Compares only the start of the message, up to the colon after the path. What follows is the
  // reason for the load failure, and it is left open.
  EXPECT_EQ(run.err.rfind("velmora-export: warning: cannot load the plug-in " + (folder / "broken.so").string() + ": ", 0),
            0u)
      << run.err;
  EXPECT_NE(run.out.find("Export SVG"), std::string::npos);
}

// Status 2 tells a caller that the command line or its input has to change, unlike the status 1 of
// an unknown module.
TEST(CommandLine, UsageErrorsGiveStatusTwo) {
  const std::string input = (examples / "gallery.graphml").string();
  // Some rows need a closer look. The same input given twice collides because both copies lead to
  // the same output. The output with "." in its path is spelled differently from the input but is
  // the same file, so equal spelling is not what is compared. The largest seed is 2 to the power
  // of 64 minus 1, and the row one above it overflows. The --from message is built from the table
  // of formats, so a new format needs no change here.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
      {{}, "no input file"},
      {{input, input},
       "the inputs " + input + " and " + input + " would both be written to " + (examples / "gallery.svg").string()},
      {{input, "--colour"}, "unknown option --colour"},
      {{input, "-o"}, "the option -o needs a value"},
      {{input, "-m", "Export SVG", "-o", (examples / "." / "gallery.graphml").string()},
       "the output " + (examples / "." / "gallery.graphml").string() + " would replace the input"},
      {{input, "-p", "viewColor"}, "--param takes KEY=VALUE, not \"viewColor\""},
      {{input, "-o", "-", "-p", "Colour=viewColor"},
       "the module \"Export SVG\" has no parameter \"Colour\"; --describe lists them"},
      {{input, "-o", "-", "-p", "Element's color property=viewLabel"},
       "\"viewLabel\" is a StringProperty, but --param \"Element's color property\" needs a ColorProperty"},
      {{input, "--layout", "spring"},
       "--layout takes multilevel, fr, kk, drl, layered, tree, circle or grid, or none; not \"spring\""},
      {{input, "--from", "GraphML"}, "--from takes " + fromNamesInHelp(drawingFormats()) + "; not \"GraphML\""},
      {{input, "--seed", "-1"}, "--seed takes a whole number from 0 to 18446744073709551615, not \"-1\""},
      {{input, "--seed=18446744073709551616"},
       "--seed takes a whole number from 0 to 18446744073709551615, not \"18446744073709551616\""},
      {{(examples / "missing.graphml").string(), "-o", "-"},
       (examples / "missing.graphml").string() + ": cannot be read: No such file or directory"}};
  for (const auto& [args, message] : cases) {
    const ToolRun run = velmoraExport(args);
    EXPECT_EQ(run.exit_code, 2) << run.describe();
    // Compares the first line only, so further text may follow it. Without a line break the search
    // gives npos, and the whole text is compared.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "velmora-export: " + message) << run.err;
  }
}

// The help is checked by its first line alone, so options can be added freely; the version output
// has to match completely.
TEST(CommandLine, HelpAndVersion) {
  const ToolRun help = velmoraExport({"--help"});
  ASSERT_TRUE(help.succeeded()) << help.describe();
  EXPECT_EQ(help.out.rfind("Usage: velmora-export [options] INPUT... [-o OUTPUT]\n", 0), 0u);
  const ToolRun version = velmoraExport({"--version"});
  ASSERT_TRUE(version.succeeded()) << version.describe();
  EXPECT_EQ(version.out, "velmora-export 1.0\n");
}

// One file that has to be refused, with the place and the wording of the message. expectRefused
// adds the path and accepts any column.
struct BadInput {
  const char* name;
  std::string content;
  int line;
  // The text after the place, compared in full. Overlong names and values are expected to be cut
  // short and to end in three dots.
  std::string message;
  // Further arguments for the run. The empty default lets a row leave them out, and only the row
  // about a missing property for --param sets them.
  std::vector<std::string> args = {};
};

// Prints the name alone, since the content of some rows runs to megabytes or holds bytes that are
// no text.
void PrintTo(const BadInput& row, std::ostream* os) { *os << row.name; }

// Adds the same two lines above the keys and one between keys and body, so the line at fault can
// be counted from the table. A string that holds several elements still takes a single line, which
// keeps the count small for generated input.
std::string withGraph(const std::vector<std::string>& keys, const std::vector<std::string>& body) {
  std::vector<std::string> all{"<?xml version=\"1.0\"?>", graphml_head};
  all.insert(all.end(), keys.begin(), keys.end());
  all.push_back("<graph edgedefault=\"directed\">");
  all.insert(all.end(), body.begin(), body.end());
  all.push_back("</graph>");
  all.push_back("</graphml>");
  return lines(all);
}

const std::string layout_key = "<key id=\"p\" for=\"node\" attr.name=\"viewLayout\"/>";
const std::string bomb = lines({"<?xml version=\"1.0\"?>", "<!DOCTYPE graphml [", " <!ENTITY a \"aaaaaaaaaa\">",
                                " <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">",
                                " <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">",
                                " <!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">",
                                " <!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">",
                                " <!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">",
                                " <!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">",
                                " <!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">",
                                " <!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">", "]>",
                                graphml_head + "<key id=\"l\" for=\"node\" attr.name=\"viewLabel\"/>",
                                "<graph><node id=\"n0\"><data key=\"l\">&i;</data></node></graph></graphml>"});
// Shared by the expansion case and the case of an external entity: the declaration alone is
// refused, whatever it refers to.
const std::string entities_refused = "the file declares entities; they are refused, so that no text grows beyond the file";

// Builds the nesting cases. A count of zero gives an empty string.
std::string repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// text(i) for each i from 0 to count - 1, joined.
template <typename Text>
std::string numbered(int count, Text text) {
  // The callback gets the index already as text, ready to be joined into ids. For 600 keys and
  // 10,000 nodes this makes a small file that would ask for 6,000,000 value slots to hold just 600
  // values.
  std::string joined;
  for (int i = 0; i < count; ++i) joined += text(std::to_string(i));
  return joined;
}

class BadInputFile : public testing::TestWithParam<BadInput> {};

// The file is refused with the status for bad input, its one message
// naming the line, and leaves the output as it was.
void expectRefused(const std::string& content, const std::vector<std::string>& more_args, int line,
                   const std::string& message) {
  // A fresh folder for each case holds only the input and an output with known content, which the
  // checks at the end depend on.
  const fs::path folder = freshFolder();
  const fs::path input = folder / "in.graphml";
  const fs::path output = folder / "out.svg";
  writeFile(input, content);
  writeFile(output, "precious");
  std::vector<std::string> args{input.string(), "-o", output.string()};
  args.insert(args.end(), more_args.begin(), more_args.end());
  // The output already exists when the tool starts, so opening it for writing before the input has
  // been read would be noticed below.
  const ToolRun run = velmoraExport(args);
  EXPECT_EQ(run.exit_code, 2) << run.describe();
  // The path goes into a regular expression, so its special characters are escaped first; in the
  // replacement, $& stands for the character that matched. A folder named a.b becomes a\.b and
  // matches only itself. The line is fixed, and the column may be any number.
  const std::regex expected(std::regex_replace(input.string(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") + ":" +
                            std::to_string(line) + ":[0-9]+: (.*)\n");
  std::smatch found;
  // The whole of standard error has to match, and the dot does not match a line break, so a second
  // message or a warning fails here. It stops this helper on failure, because the next check reads
  // the captured message.
  ASSERT_TRUE(std::regex_match(run.err, found, expected)) << run.err;
  EXPECT_EQ(found[1], message);
  EXPECT_EQ(readFile(output), "precious");
  // Nothing may be added to the folder, not even a temporary file.
  EXPECT_EQ(filesIn(folder), (std::set<std::string>{"in.graphml", "out.svg"}));
}

TEST_P(BadInputFile, IsRefusedWithItsPlaceAndLeavesTheOutputAlone) {
  const BadInput& row = GetParam();
  expectRefused(row.content, row.args, row.line, row.message);
}

// Truncated files end after a line break, so their end lies one line below the last text. The
// binary rows pass a length because they contain zero bytes, at which a plain literal would stop.
// The nesting row at the bound subtracts 3 for the graphml, graph and node elements: it reaches
// the deepest level allowed and fails only for being left open. The row beyond the bound is
// refused for its depth on the line where the nesting happens, before the missing end tags matter.
INSTANTIATE_TEST_SUITE_P(
    Files, BadInputFile,
    testing::Values(
        BadInput{"MalformedXml", withGraph({}, {"<node id=\"n0\">", "</edge>"}), 5, "this end tag does not match the element it closes"},
        BadInput{"Truncated", lines({graphml_head, "<graph>", "<node id=\"n0\"/>"}), 4, "the file ends before its elements are closed"},
        BadInput{"Empty", "", 1, "the file is empty"},
        BadInput{"BinaryGarbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18), 1,
                 "this is not an XML file: it starts with the byte 0x89"},
        // gzip by its first bytes, though the name says GraphML.
        BadInput{"GzipHeaderAlone", std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03", 10), 1,
                 "the file cannot be read further: its gzip stream is cut short"},
        BadInput{"EdgeToUnknownNode", withGraph({}, {"<node id=\"n0\"/>", "<edge source=\"n0\" target=\"n9\"/>"}), 5,
                 "the edge's target \"n9\" is no node of the file"},
        BadInput{"DuplicateNodeId", withGraph({}, {"<node id=\"a\"/>", "<node id=\"b\"/>", "<node id=\"a\"/>"}), 6,
                 "a second node with the id \"a\""},
        BadInput{"ValueThatDoesNotParse", withGraph({layout_key}, {"<node id=\"n0\">", "<data key=\"p\">1;2</data>", "</node>"}),
                 6, "the value \"1;2\" of \"viewLayout\": expected \",\": a coordinate is x,y or x,y,z"},
        BadInput{"ValueOnItsOwnLines",
                 withGraph({layout_key}, {"<node id=\"n0\"><data key=\"p\">", "  1,", "  x", "</data></node>"}), 7,
                 "the value \"\\n  1,\\n  x\\n\" of \"viewLayout\": expected a number"},
        BadInput{"NaN", withGraph({layout_key}, {"<node id=\"n0\"><data key=\"p\">NaN,0</data></node>"}), 5,
                 "the value \"NaN,0\" of \"viewLayout\": NaN and infinite numbers are not allowed"},
        BadInput{"Infinite",
                 withGraph({"<key id=\"r\" for=\"node\" attr.name=\"viewRotation\"/>"},
                           {"<node id=\"n0\"><data key=\"r\">-Infinity</data></node>"}),
                 5, "the value \"-Infinity\" of \"viewRotation\": NaN and infinite numbers are not allowed"},
        BadInput{"NumberOutOfRange",
                 withGraph({"<key id=\"r\" for=\"node\" attr.name=\"viewRotation\"/>"},
                           {"<node id=\"n0\"><data key=\"r\">1e400</data></node>"}),
                 5, "the value \"1e400\" of \"viewRotation\": the number is out of range"},
        BadInput{"UnknownGlyphName",
                 withGraph({"<key id=\"s\" for=\"node\" attr.name=\"viewShape\"/>"},
                           {"<node id=\"n0\"><data key=\"s\">2D - Nonagon</data></node>"}),
                 5, "the value \"2D - Nonagon\" of \"viewShape\": the host knows no glyph named \"2D - Nonagon\""},
        BadInput{"UnknownEdgeShapeNumber",
                 withGraph({"<key id=\"s\" for=\"edge\" attr.name=\"viewShape\"/>"},
                           {"<node id=\"n0\"/>", "<edge source=\"n0\" target=\"n0\"><data key=\"s\">7</data></edge>"}),
                 6, "the value \"7\" of \"viewShape\": the host knows no edge shape number 7"},
        BadInput{"CoordinateBeyondTheDrawing", withGraph({layout_key}, {"<node id=\"n0\"><data key=\"p\">3e38,0</data></node>"}),
                 5, "the value \"3e38,0\" of \"viewLayout\": coordinates and sizes are within -1e+36 to 1e+36"},
        BadInput{"SizeOfOtherToolsBeyondTheDrawing",
                 withGraph({"<key id=\"s\" for=\"node\" attr.name=\"size\" attr.type=\"double\"/>"},
                           {"<node id=\"n0\"><data key=\"s\">3e38</data></node>"}),
                 5, "the value \"3e38\" of \"size\": coordinates and sizes are within -1e+36 to 1e+36"},
        BadInput{"ColourComponent256",
                 withGraph({"<key id=\"c\" for=\"node\" attr.name=\"viewColor\"/>"},
                           {"<node id=\"n0\"><data key=\"c\">255,256,0</data></node>"}),
                 5, "the value \"255,256,0\" of \"viewColor\": the colour component 256 is not within 0 to 255"},
        BadInput{"BadDefault", withGraph({"<key id=\"c\" for=\"all\" attr.name=\"viewColor\">", "<default>#12345</default></key>"}, {}),
                 4, "the value \"#12345\" of \"viewColor\": a colour in the # form has 6 or 8 hexadecimal digits"},
        BadInput{"ParamNamesMissingProperty", withGraph({layout_key}, {"<node id=\"n0\"/>"}), 4,
                 "the file has no property \"fill\" for --param \"Element's color property\"",
                 {"-p", "Element's color property=fill"}},
        BadInput{"EntityExpansionBomb", bomb, 3, entities_refused},
        BadInput{"ExternalEntity",
                 lines({"<?xml version=\"1.0\"?>", "<!DOCTYPE graphml [<!ENTITY secret SYSTEM \"file:///etc/hostname\">]>",
                        graphml_head + "<graph><node id=\"&secret;\"/></graph></graphml>"}),
                 2, entities_refused},
        BadInput{"UndeclaredEntity", withGraph({}, {"<node id=\"a&nbsp;\"/>"}), 4, "the entity &nbsp; is not declared; XML knows &lt; &gt; &amp; &quot; &apos; and character references, and "
                 "entity declarations are refused"},
        BadInput{"SecondGraph", lines({graphml_head, "<graph/>", "<graph/>", "</graphml>"}), 3,
                 "the file holds a second <graph>; only one is read"},
        BadInput{"KeyAfterGraph", lines({graphml_head, "<graph/>", layout_key, "</graphml>"}), 3,
                 "a <key> after the <graph>: keys come first"},
        BadInput{"DataOfUnknownKey", withGraph({}, {"<node id=\"n0\"><data key=\"d9\">1</data></node>"}), 4,
                 "no <key> has the id \"d9\""},
        BadInput{"RootIsNotGraphml", "<?xml version=\"1.0\"?>\n<svg/>\n", 2, "the root element is <svg>, not <graphml>, <gexf>, <graph> or <gxl>"},
        BadInput{"NoGraph", lines({graphml_head, "</graphml>"}), 2, "the file holds no <graph>"},
        BadInput{"NodeWithoutId", withGraph({}, {"<node/>"}), 4, "a <node> without an id"},
        BadInput{"DuplicateKeyId",
                 withGraph({layout_key, "<key id=\"p\" for=\"node\" attr.name=\"viewSize\"/>"}, {}), 4,
                 "a second <key> with the id \"p\" for the same elements"},
        BadInput{"OverlongNumber",
                 withGraph({layout_key}, {"<node id=\"n0\"><data key=\"p\">0." + std::string(100000, '5') + ",0</data></node>"}),
                 5, "the value \"0.55555555555555555555555555555555555555...\" of \"viewLayout\": the number is too long"},
        BadInput{"OverlongColourComponent",
                 withGraph({"<key id=\"c\" for=\"node\" attr.name=\"viewColor\"/>"},
                           {"<node id=\"n0\"><data key=\"c\">" + std::string(100000, '0') + "1,0,0</data></node>"}),
                 5, "the value \"0000000000000000000000000000000000000000...\" of \"viewColor\": the number is too long"},
        BadInput{"ValuesSpreadTooThinly",
                 // 600 keys, each with a value on the last of 10,000 nodes only.
                 withGraph({numbered(600, [](const std::string& i) { return "<key id=\"k" + i + "\" for=\"node\" attr.name=\"k" + i + "\"/>"; })},
                           {numbered(9999, [](const std::string& i) { return "<node id=\"n" + i + "\"/>"; }),
                            "<node id=\"n9999\">" +
                                numbered(600, [](const std::string& i) { return "<data key=\"k" + i + "\">x</data>"; }) +
                                "</node>"}),
                 6,
                 "the values are spread too thinly: their properties would take more memory than a file of this size "
                 "may ask for"},
        BadInput{"DuplicateIdOfAMegabyte",
                 withGraph({}, {"<node id=\"" + std::string(1 << 20, 'a') + "\"/>", "<node id=\"" + std::string(1 << 20, 'a') + "\"/>"}),
                 5, "a second node with the id \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\""},
        BadInput{"LongElementNameInAValue",
                 withGraph({"<key id=\"l\" for=\"node\" attr.name=\"viewLabel\"/>"},
                           {"<node id=\"n0\"><data key=\"l\"><" + std::string(1000, 'x') + "/></data></node>"}),
                 5, "a value is text, but this one holds an element <xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...>"},
        BadInput{"DeepNestingLeftOpen",
                 lines({graphml_head, "<graph>", "<node id=\"n0\">" + repeated("<x>", input_bounds::nesting_depth - 3)}),
                 4, "the file ends before its elements are closed"},
        BadInput{"NestingBeyondTheBound",
                 lines({graphml_head, "<graph>", "<node id=\"n0\">" + repeated("<x>", 100000)}), 3,
                 "the elements nest deeper than 1000 levels, the deepest read"},
        BadInput{"DeepNestingInAValue",
                 withGraph({"<key id=\"l\" for=\"node\" attr.name=\"viewLabel\"/>"},
                           {"<node id=\"n0\"><data key=\"l\">" + repeated("<x>", 100000) + repeated("</x>", 100000) +
                            "</data></node>"}),
                 5, "a value is text, but this one holds an element <x>"}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

// Runs the tool on a terminal, where the bar is drawn, unlike the other runs, which expect no
// progress on standard error.
TEST(CommandLine, ProgressBarOnATerminalOnly) {
  const fs::path folder = freshFolder();
  const std::string input = (examples / "gallery.graphml").string();
  const std::string shown = onTerminal({input, "-o", (folder / "a.svg").string()});
  // The carriage return moves back to the start of the line, so each new state of the bar
  // overwrites the last one.
  EXPECT_NE(shown.find("\rExporting edges... ["), std::string::npos) << shown;
  EXPECT_NE(shown.find("Exporting nodes... [##############################] 100% "), std::string::npos) << shown;
  // With -q nothing at all appears, even on a terminal.
  EXPECT_EQ(onTerminal({input, "-q", "-o", (folder / "b.svg").string()}), "");
}

// Files beyond a bound of the input, made when the case runs: refused
// with the place, as any bad input.
struct BeyondABound {
  const char* name;
  // A function and not a string, so registering or listing the tests does not build texts of many
  // megabytes; only the case that runs pays for its own.
  std::function<std::string()> make;
  int line;
  std::string message;
};

void PrintTo(const BeyondABound& row, std::ostream* os) { *os << row.name; }

class BoundedInputFile : public testing::TestWithParam<BeyondABound> {};

TEST_P(BoundedInputFile, IsRefusedWithItsPlace) {
  // The content is made once, right here, and the run gets no further arguments.
  expectRefused(GetParam().make(), {}, GetParam().line, GetParam().message);
}

// A drawing with 64 MiB of blanks between its elements: inflated from a
// few kilobytes, it passes the bound long before its end.
std::string blankDrawing() {
  std::string text = "<?xml version=\"1.0\"?>\n" + graphml_head + "\n";
  // Eight parts of 8 MiB each make 64 MiB. The empty elements between them keep each run of blanks
  // below the 16 MiB allowed for a single value, so the bound on inflating is the one that is met.
  // Deflate shrinks such runs about a thousandfold, to some 64 KiB; 200 times that and 16 MiB more
  // is under 30 MiB, less than half of the text.
  for (int part = 0; part < 8; ++part) text += std::string(size_t(8) << 20, ' ') + "<x/>";
  return text + "<graph/></graphml>\n";
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, BoundedInputFile,
    testing::Values(
        BeyondABound{"LabelBeyondTheValueBound",
                     [] {
                       return withGraph({"<key id=\"l\" for=\"node\" attr.name=\"viewLabel\"/>"},
                                        {"<node id=\"n0\"><data key=\"l\">" +
                                         std::string(input_bounds::value_bytes + 1, 'l') + "</data></node>"});
                     },
                     5, "this text is longer than 16 MiB, the longest value read"},
        BeyondABound{"GzipInflatingBeyondItsBound", [] { return testing_support::gzipped(blankDrawing()); }, 3,
                     "the file cannot be read further: its gzip stream inflates to more than 200 times its size and "
                     "16 MiB more, which no drawing needs"}),
    [](const testing::TestParamInfo<BeyondABound>& info) { return std::string(info.param.name); });

// The file gives no positions, so the tool has to lay the graph out first. The order on screen
// matters, because a notice written in the middle of a bar would garble both.
TEST(CommandLine, ProgressShowsTheLayoutThenItsNoticeThenTheExport) {
  const fs::path folder = freshFolder();
  writeFile(folder / "in.graphml", lines({graphml_head, "<graph>", "<node id=\"a\"/><node id=\"b\"/>",
                                          "<edge source=\"a\" target=\"b\"/>", "</graph>", "</graphml>"}));
  const std::string shown = onTerminal({(folder / "in.graphml").string(), "-o", (folder / "out.svg").string()});
  // The finished bar clears the rest of its line and ends with a line break, so the notice starts
  // on a line of its own. The terminal turns the line feed into a carriage return and a line feed.
  const size_t laid_out = shown.find("\rLaying out [##############################] 100% 1/1\033[K\r\n");
  const size_t notice = shown.find("in.graphml: warning: the file holds no node positions; laid out by");
  const size_t exporting = shown.find("\rExporting edges... [");
  EXPECT_NE(laid_out, std::string::npos) << shown;
  EXPECT_LT(laid_out, notice) << shown;
  EXPECT_LT(notice, exporting) << shown;
}

}  // namespace
