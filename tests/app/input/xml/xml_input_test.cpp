// The XML layer under the reader: namespaces, key ids per domain,
// encodings and the places of their faults, entities.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "TextEncodings.h"
#include "input/bytes/ByteSource.h"
#include "input/DrawingReader.h"
#include "input/drawing/InputBounds.h"

namespace {

// GraphML texts are built as strings, put in a MemorySource and read by a DrawingReader into a
// fresh vlm::Graph. One suite checks the graph of texts that are read, one the message and place
// of texts that are refused, and one does both at the edges of the size and depth bounds. The
// constants and helpers that build the texts also fix where things stand in them, so the expected
// lines and columns depend on their exact length. The constants are initialised from top to
// bottom, so each must stay above those built from it.
const std::string graphml_head = "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">";
// Binds the id "l" to viewLabel for nodes; the <data key="l"> elements in the texts below become
// labels through it.
const std::string label_key = "<key id=\"l\" for=\"node\" attr.name=\"viewLabel\"/>";

// One node "a" labelled with the text, in a file of the given head and keys.
std::string labelled(const std::string& label, const std::string& prolog = "", const std::string& keys = label_key) {
  // Everything from the root element on is one line, so the line breaks in the prolog alone decide
  // the line of a fault. After a prolog of one line, the head (55 characters), the key (46) and
  // the tags up to the label (34) put the label at 2:136, where EntityOfAnExternalDtd expects its
  // fault.
  return prolog + graphml_head + keys + "<graph><node id=\"a\"><data key=\"l\">" + label +
         "</data></node></graph></graphml>\n";
}

// A file of that many lines, each a node but for the head and the foot.
std::string longFile(int lines, int special_line, const std::string& special) {
  std::string text = graphml_head + "\n" + label_key + "\n<graph>\n";
  for (int line = 4; line <= lines - 2; ++line)
    text += line == special_line ? special + "\n" : "<node id=\"n" + std::to_string(line) + "\"/>\n";
  return text + "</graph>\n</graphml>";
}

struct Accepted {
  const char* name;
  // In the encoding of the file, while the labels below are expected in UTF-8 whatever that
  // encoding is.
  std::string bytes;
  size_t nodes;
  size_t edges;
  // The label of each node, in file order.
  std::vector<std::string> labels;
};

void PrintTo(const Accepted& row, std::ostream* os) { *os << row.name; }

class AcceptedInput : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedInput, GivesTheDrawing) {
  const Accepted& row = GetParam();
  vlm::Graph graph;
  DrawingReader reader;
  MemorySource source(row.bytes);
  ASSERT_TRUE(reader.read(source, graph)) << reader.error().position.line << ":" << reader.error().position.column
                                          << ": " << reader.error().message;
  EXPECT_EQ(graph.numberOfNodes(), row.nodes);
  EXPECT_EQ(graph.numberOfEdges(), row.edges);
  std::vector<std::string> labels;
  // The cast gives null for a property of another type. Each node then counts as having an empty
  // label, and the comparison reports the difference instead of the test crashing.
  auto* label = dynamic_cast<vlm::StringProperty*>(graph.getProperty("viewLabel"));
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i)
    labels.push_back(label ? label->getNodeValue(vlm::node(i)) : std::string());
  EXPECT_EQ(labels, row.labels);
}

// The prefix y puts elements with GraphML's own names in another namespace. Only the names without
// a prefix count: node "a" and one edge, not "inner", "q" or the edge of y. The foreign data comes
// first under the same key, so "ours" also shows that it did not take the label's place.
const std::string foreign_graph = graphml_head + label_key +
                                  "<graph xmlns:y=\"urn:other\"><node id=\"a\"><y:data key=\"l\">foreign</y:data>"
                                  "<data key=\"l\">ours</data><y:graph><node id=\"inner\"/></y:graph>"
                                  "<y:port name=\"p\"/></node>"
                                  "<y:node id=\"q\"/><y:edge source=\"a\" target=\"a\"/><y:hyperedge/>"
                                  "<edge source=\"a\" target=\"a\"/></graph></graphml>";

// One id may serve two keys if their domains differ: "l" is a label on the node and a weight on
// the edge. A foreign key with that id is no duplicate, and a foreign default gives no value, so
// the label stays empty. In windows-1252 the bytes 0x80, 0x93 and 0x94 become the euro sign and
// curly quotes, while 0x81, which has no character there, becomes U+0081.
INSTANTIATE_TEST_SUITE_P(
    Files, AcceptedInput,
    testing::Values(
        Accepted{"NoNamespace",
                 "<graphml>" + label_key + "<graph><node id=\"a\"><data key=\"l\">plain</data></node></graph></graphml>",
                 1, 0, {"plain"}},
        Accepted{"ForeignElementsInsideTheGraph", foreign_graph, 1, 1, {"ours"}},
        Accepted{"ForeignElementsBesideTheKeys",
                 graphml_head + "<y:key xmlns:y=\"urn:other\" id=\"l\" for=\"node\" attr.name=\"viewLabel\"/>" +
                     "<key id=\"l\" for=\"node\" attr.name=\"viewLabel\"><y:default xmlns:y=\"urn:other\">no</y:default>"
                     "</key><y:graph xmlns:y=\"urn:other\"><node id=\"x\"/></y:graph>"
                     "<graph><node id=\"a\"/></graph></graphml>",
                 1, 0, {""}},
        Accepted{"PrefixedGraphml",
                 "<g:graphml xmlns:g=\"http://graphml.graphdrawing.org/xmlns\"><g:key id=\"l\" for=\"node\" "
                 "attr.name=\"viewLabel\"/><g:graph><g:node id=\"a\"><g:data key=\"l\">prefixed</g:data></g:node>"
                 "</g:graph></g:graphml>",
                 1, 0, {"prefixed"}},
        Accepted{"GraphKeyAndNodeKeyShareAnId",
                 labelled("shared", "", label_key + "<key id=\"l\" for=\"graph\" attr.name=\"title\"/>"), 1, 0,
                 {"shared"}},
        Accepted{"NodeKeyAndEdgeKeyShareAnId",
                 graphml_head + label_key + "<key id=\"l\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\"/>" +
                     "<graph><node id=\"a\"><data key=\"l\">node</data></node>"
                     "<edge source=\"a\" target=\"a\"><data key=\"l\">2.5</data></edge></graph></graphml>",
                 1, 1, {"node"}},
        Accepted{"Utf8WithByteOrderMark", labelled("caf\xc3\xa9", "\xef\xbb\xbf"), 1, 0, {"caf\xc3\xa9"}},
        Accepted{"Utf16LittleEndian", testing_support::utf16(labelled("caf\xc3\xa9 \xe2\x86\x92")), 1, 0,
                 {"caf\xc3\xa9 \xe2\x86\x92"}},
        Accepted{"Latin1ByDeclaration", labelled("caf\xe9", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"), 1, 0,
                 {"caf\xc3\xa9"}},
        Accepted{"Windows1252ByDeclaration",
                 labelled("\x80 \x93q\x94 \x81", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>"), 1, 0,
                 {"\xe2\x82\xac \xe2\x80\x9cq\xe2\x80\x9d \xc2\x81"}},
        Accepted{"ExternalDtdNeverRead",
                 labelled("plain", "<!DOCTYPE graphml SYSTEM \"http://www.graphdrawing.org/dtds/graphml.dtd\">"), 1, 0,
                 {"plain"}}),
    [](const testing::TestParamInfo<Accepted>& info) { return std::string(info.param.name); });

struct Refused {
  const char* name;
  std::string bytes;
  int64_t line;
  int64_t column;
  std::string message;
};

void PrintTo(const Refused& row, std::ostream* os) { *os << row.name; }

class RefusedInput : public testing::TestWithParam<Refused> {};

TEST_P(RefusedInput, SaysWhatAndWhere) {
  const Refused& row = GetParam();
  vlm::Graph graph;
  DrawingReader reader;
  MemorySource source(row.bytes);
  // Stops the case when the text is read after all, as there would be no error to compare.
  ASSERT_FALSE(reader.read(source, graph));
  EXPECT_EQ(reader.error().message, row.message);
  EXPECT_EQ(reader.error().position.line, row.line);
  EXPECT_EQ(reader.error().position.column, row.column);
}

const std::string not_utf8 =
    " is not UTF-8; a file in another encoding names it in its XML declaration, such as <?xml version=\"1.0\" "
    "encoding=\"ISO-8859-1\"?>";
const std::string entities_refused = "the file declares entities; they are refused, so that no text grows beyond the file";

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedInput,
    testing::Values(
        Refused{"BadByteNearTheEnd",
                longFile(5008, 5005, "<node id=\"n5005\"><data key=\"l\">ab\xff</data></node>"), 5005, 34,
                "the byte 0xFF" + not_utf8},
        Refused{"Latin1WithoutDeclaration",
                graphml_head + "\n" + label_key + "\n<graph>\n<node id=\"a\"><data key=\"l\">caf\xe9</data></node>" +
                    "</graph></graphml>",
                4, 31, "the byte 0xE9" + not_utf8},
        Refused{"ForeignRoot", "<graphml xmlns=\"urn:other\"><graph/></graphml>", 1, 1,
                "the root element is <graphml> of the namespace \"urn:other\", not <graphml>, <gexf>, <graph> or <gxl>"},
        Refused{"TwoNodeKeysOfOneId",
                graphml_head + "\n" + label_key + "\n<key id=\"l\" for=\"all\" attr.name=\"title\"/><graph/></graphml>",
                3, 1, "a second <key> with the id \"l\" for the same elements"},
        Refused{"EntityDeclaration", labelled("&e;", "<!DOCTYPE graphml [\n<!ENTITY e \"text\">\n]>\n"), 2, 12,
                entities_refused},
        Refused{"ParameterEntityDeclaration", labelled("a", "<!DOCTYPE graphml [\n<!ENTITY % p \"text\">\n]>\n"), 2,
                14, entities_refused},
        Refused{"ExternalEntity", labelled("&e;", "<!DOCTYPE graphml [\n<!ENTITY e SYSTEM \"file:///etc/hostname\">\n]>\n"),
                2, 41, entities_refused},
        Refused{"EntityOfAnExternalDtd", labelled("&e;", "<!DOCTYPE graphml SYSTEM \"local.dtd\">\n"), 2, 136,
                "the entity &e; is not expanded"},
        Refused{"UnknownEncoding", labelled("a", "<?xml version=\"1.0\" encoding=\"KOI8-R\"?>\n"), 1, 31,
                "the encoding \"KOI8-R\" is not read here; UTF-8, UTF-16, ISO-8859-1, US-ASCII and windows-1252 are"},
        Refused{"ValueAfterACharacterReference",
                graphml_head + "<key id=\"p\" for=\"node\" attr.name=\"viewLayout\"/><graph>\n<node id=\"a\">"
                "<data key=\"p\">&#x31;,\n 2 x</data></node></graph></graphml>",
                3, 4, "the value \"1,\\n 2 x\" of \"viewLayout\": unexpected text after the value"}),
    [](const testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// Each bound at its edge: a file just within it is read, one just beyond
// is refused at the place the row names. The files are made when the case
// runs, as they are large.
struct AtTheBound {
  const char* name;
  std::function<std::string()> make;
  // Empty when the file is read.
  std::string message;
  int64_t line = 0;
  // The column, or the first of the columns where the fault may be named
  // (a text's fault is where its pieces pass the bound).
  int64_t column = 0;
  // Left at 0 when the fault has one exact column; the upper limit is then the column itself.
  int64_t last_column = 0;
};

void PrintTo(const AtTheBound& row, std::ostream* os) { *os << row.name; }

class BoundedInput : public testing::TestWithParam<AtTheBound> {};

TEST_P(BoundedInput, IsReadWithinAndRefusedBeyond) {
  const AtTheBound& row = GetParam();
  vlm::Graph graph;
  DrawingReader reader;
  // The text is kept in a variable of its own, so that it lives as long as the source that reads
  // it.
  const std::string bytes = row.make();
  MemorySource source(bytes);
  const bool read = reader.read(source, graph);
  if (row.message.empty()) {
    EXPECT_TRUE(read) << reader.error().position.line << ":" << reader.error().position.column << ": "
                      << reader.error().message;
    return;
  }
  ASSERT_FALSE(read);
  EXPECT_EQ(reader.error().message, row.message);
  EXPECT_EQ(reader.error().position.line, row.line);
  EXPECT_GE(reader.error().position.column, row.column);
  // With the column 8 and no last column, both limits are 8 and the check is exact. A long text
  // gets a range instead.
  EXPECT_LE(reader.error().position.column, std::max(row.column, row.last_column));
}

constexpr size_t value_bytes = input_bounds::value_bytes;
constexpr size_t markup_bytes = input_bounds::markup_bytes;
// The sizes follow the constants of input_bounds, but the messages spell them out, here as in the
// row on nesting. A change of a bound needs a change of its message too.
const std::string value_too_long = " is longer than 16 MiB, the longest value read";
const std::string markup_too_long = " is longer than 32 MiB, the longest markup read";
const std::string read_whole;

// The label's text starts at this column of the second line.
const std::string label_line_start = "<graph><node id=\"a\"><data key=\"l\">";
std::string labelOnLineTwo(const std::string& label) {
  return graphml_head + label_key + "\n" + label_line_start + label + "</data></node></graph></graphml>\n";
}

// A node whose start tag is `bytes` long, each of its values within the
// value bound.
std::string tagOfLength(size_t bytes) {
  // The tag must pass the markup bound without either value passing its own. The first value is
  // full at 16 MiB; the fixed parts take 30 bytes before the second value and 3 after it. A tag of
  // 32 MiB leaves 16 MiB - 33 bytes for the second value, and one byte more still fits. The length
  // asked for must not be below that of the start and end, or the unsigned subtraction wraps.
  const std::string start = "<node id=\"a\" first=\"" + std::string(value_bytes, 'f') + "\" second=\"";
  const std::string end = "\"/>";
  return start + std::string(bytes - start.size() - end.size(), 's') + end;
}

std::string nested(size_t depth) {
  // <graphml> and <key> are one level; the elements below <graphml> the rest.
  std::string opened, closed;
  // The root is level 1, so the loop starts at 2 and a depth of 1000 opens 999 elements. They are
  // closed again before the graph, which therefore stays near the top.
  for (size_t level = 2; level <= depth; ++level) {
    opened += "<x>";
    closed += "</x>";
  }
  return graphml_head + label_key + "\n" + opened + closed + "<graph><node id=\"a\"/></graph></graphml>";
}

// Columns count from 1, so the label starts one past the length of what precedes it on its line.
const int64_t text_column = int64_t(label_line_start.size()) + 1;
const int64_t tag_column = 1;

// Rows come in pairs, one at the bound and one a step beyond it, so a bound that is off by one
// fails one of the two.
INSTANTIATE_TEST_SUITE_P(
    Bounds, BoundedInput,
    testing::Values(
        AtTheBound{"TextAtTheBound", [] { return labelOnLineTwo(std::string(value_bytes, 't')); }, read_whole},
        AtTheBound{"TextBeyond", [] { return labelOnLineTwo(std::string(value_bytes + 1, 't')); },
                   "this text" + value_too_long, 2, text_column, text_column + int64_t(value_bytes)},
        AtTheBound{"TextInPartsAroundACommentBeyond",
                   [] {
                     // Neither part is too long alone: the two halves together are one byte over
                     // the bound, so the text is measured across the comment. The comment's own 15
                     // characters widen the range of columns.
                     return labelOnLineTwo(std::string(value_bytes / 2, 't') + "<!-- a part -->" +
                                           std::string(value_bytes / 2 + 1, 't'));
                   },
                   "this text" + value_too_long, 2, text_column, text_column + int64_t(value_bytes) + 15},
        AtTheBound{"AttributeAtTheBound",
                   [] { return graphml_head + "\n<graph><node id=\"" + std::string(value_bytes, 'i') + "\"/></graph></graphml>"; },
                   read_whole},
        AtTheBound{"AttributeBeyond",
                   [] {
                     // The place is that of the tag, not of the attribute: <graph> takes 7
                     // columns, so the node starts at column 8.
                     return graphml_head + "\n<graph><node id=\"" + std::string(value_bytes + 1, 'i') + "\"/></graph></graphml>";
                   },
                   "the value of the attribute \"id\"" + value_too_long, 2, 8},
        // Each byte of é in ISO-8859-1 is two in UTF-8.
        AtTheBound{"AttributeOfLatin1AtTheBound",
                   [] {
                     // Half as many bytes as the bound give a value of just the bound, so it is
                     // the UTF-8 length that is measured, not the bytes in the file.
                     return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + graphml_head + "<graph><node id=\"" +
                            std::string(value_bytes / 2, '\xe9') + "\"/></graph></graphml>";
                   },
                   read_whole},
        AtTheBound{"AttributeOfLatin1Beyond",
                   [] {
                     return "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" + graphml_head + "\n<graph><node id=\"" +
                            std::string(value_bytes / 2 + 1, '\xe9') + "\"/></graph></graphml>";
                   },
                   "the value of the attribute \"id\"" + value_too_long, 3, 8},
        AtTheBound{"TagAtTheBound",
                   [] { return graphml_head + "<graph>\n" + tagOfLength(markup_bytes) + "</graph></graphml>"; }, read_whole},
        AtTheBound{"TagBeyond",
                   [] { return graphml_head + "<graph>\n" + tagOfLength(markup_bytes + 1) + "</graph></graphml>"; },
                   "this tag" + markup_too_long, 2, tag_column},
        AtTheBound{"CommentAtTheBound",
                   [] {
                     // The bound takes in the comment's delimiters: 4 characters open it and 3
                     // close it, so 7 less of text makes it exactly as long as the bound.
                     return graphml_head + "\n<!--" + std::string(markup_bytes - 7, 'c') + "--><graph/></graphml>";
                   },
                   read_whole},
        AtTheBound{"CommentBeyond",
                   [] {
                     return graphml_head + "\n<!--" + std::string(markup_bytes - 6, 'c') + "--><graph/></graphml>";
                   },
                   "this comment" + markup_too_long, 2, 1},
        // Refused once the bound is passed, long before its end.
        AtTheBound{"CommentThatRunsOn",
                   [] { return graphml_head + "\n<!--" + std::string(size_t(80) << 20, 'c') + "--><graph/></graphml>"; },
                   "the markup from here (a tag, comment or declaration)" + markup_too_long, 2, 1},
        AtTheBound{"NestingAtTheBound", [] { return nested(size_t(input_bounds::nesting_depth)); }, read_whole},
        AtTheBound{"NestingBeyond", [] { return nested(size_t(input_bounds::nesting_depth) + 1); },
                   "the elements nest deeper than 1000 levels, the deepest read", 2,
                   3 * (input_bounds::nesting_depth - 1) + 1}),
    [](const testing::TestParamInfo<AtTheBound>& info) { return std::string(info.param.name); });

}  // namespace
