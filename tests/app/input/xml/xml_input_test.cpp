// The XML layer under the reader: namespaces, key ids per domain,
// encodings and the places of their faults, entities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "TextEncodings.h"
#include "input/bytes/ByteSource.h"
#include "input/DrawingReader.h"

namespace {

const std::string graphml_head = "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">";
const std::string label_key = "<key id=\"l\" for=\"node\" attr.name=\"viewLabel\"/>";

// One node "a" labelled with the text, in a file of the given head and keys.
std::string labelled(const std::string& label, const std::string& prolog = "", const std::string& keys = label_key) {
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
  auto* label = dynamic_cast<vlm::StringProperty*>(graph.getProperty("viewLabel"));
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i)
    labels.push_back(label ? label->getNodeValue(vlm::node(i)) : std::string());
  EXPECT_EQ(labels, row.labels);
}

const std::string foreign_graph = graphml_head + label_key +
                                  "<graph xmlns:y=\"urn:other\"><node id=\"a\"><y:data key=\"l\">foreign</y:data>"
                                  "<data key=\"l\">ours</data><y:graph><node id=\"inner\"/></y:graph>"
                                  "<y:port name=\"p\"/></node>"
                                  "<y:node id=\"q\"/><y:edge source=\"a\" target=\"a\"/><y:hyperedge/>"
                                  "<edge source=\"a\" target=\"a\"/></graph></graphml>";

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
                "the root element is <graphml> of the namespace \"urn:other\", not <graphml> or <gexf>"},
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

}  // namespace
