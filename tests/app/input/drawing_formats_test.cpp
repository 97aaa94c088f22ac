// The format table decides which reader reads a file: a format that is not
// XML by the first bytes of its text, an XML format by its root element.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <vlm/Graph.h>

#include "input/DrawingFormats.h"
#include "input/DrawingReader.h"
#include "input/bytes/ByteSource.h"
#include "input/drawing/GraphBuilder.h"
#include "input/graphml/GraphmlReader.h"

namespace {

// A format of lines "words:" followed by one node name a line, as small as
// a format that is not XML can be.
class WordsReader : public TextFormatReader {
public:
  explicit WordsReader(GraphBuilder& builder) : _builder(builder) {}

  static bool startsFile(std::string_view head) { return head.substr(0, 6) == "words:"; }

  bool read(ByteSource& text, InputError& error) override {
    std::string all;
    char buffer[7];
    for (ptrdiff_t got; (got = text.read(buffer, sizeof buffer)) > 0;) all.append(buffer, size_t(got));
    int64_t line = 1;
    size_t start = all.find('\n');
    while (start != std::string::npos && start + 1 < all.size()) {
      ++line;
      const size_t end = all.find('\n', start + 1);
      const std::string name = all.substr(start + 1, end - start - 1);
      vlm::node n;
      std::string problem;
      if (!_builder.addNode(name, n, problem)) {
        error = {{line, 1}, problem};
        return false;
      }
      start = end;
    }
    return true;
  }

private:
  GraphBuilder& _builder;
};

// A table of GraphML and the words format, as a new format would make it.
const DrawingFormat test_formats[] = {
    xmlFormat<GraphmlReader>("GraphML", "GraphML", "graphml"),
    textFormat<WordsReader>("words", "lists of words"),
};
const DrawingFormats with_words{test_formats, 2};

const char graphml_text[] =
    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"><graph>"
    "<node id=\"a\"/><node id=\"b\"/><node id=\"c\"/></graph></graphml>";

struct Reading {
  bool read;
  vlm::Graph graph;
  DrawingReader reader;
};

void readWith(DrawingFormats formats, const std::string& text, Reading& reading) {
  MemorySource source(text);
  reading.read = reading.reader.read(source, reading.graph, formats);
}

std::string placed(const InputError& error) {
  return std::to_string(error.position.line) + ":" + std::to_string(error.position.column) + ": " + error.message;
}

TEST(DrawingFormatsTest, ATextFormatIsChosenByItsFirstBytes) {
  Reading reading;
  readWith(with_words, "words:\nx\ny\n", reading);
  ASSERT_TRUE(reading.read) << placed(reading.reader.error());
  EXPECT_EQ(reading.graph.numberOfNodes(), 2u);
}

TEST(DrawingFormatsTest, ATextFormatLongerThanItsHeadIsReadWhole) {
  std::string text = "words:\n";
  for (int i = 0; i < 20000; ++i) text += "n" + std::to_string(i) + "\n";
  ASSERT_GT(text.size(), format_head_size);
  Reading reading;
  readWith(with_words, text, reading);
  ASSERT_TRUE(reading.read) << placed(reading.reader.error());
  EXPECT_EQ(reading.graph.numberOfNodes(), 20000u);
}

TEST(DrawingFormatsTest, ATextFormatsFaultKeepsItsPlace) {
  Reading reading;
  readWith(with_words, "words:\nx\nx\n", reading);
  ASSERT_FALSE(reading.read);
  EXPECT_EQ(placed(reading.reader.error()), "3:1: a second node with the id \"x\"");
}

TEST(DrawingFormatsTest, ATextFormatNeverSeesAByteOrderMark) {
  Reading reading;
  readWith(with_words, "\xEF\xBB\xBFwords:\nx\n", reading);
  ASSERT_TRUE(reading.read) << placed(reading.reader.error());
  EXPECT_EQ(reading.graph.numberOfNodes(), 1u);
}

// A file of each format that is not XML, with a byte order mark before it:
// it is read, and a fault on its first line keeps its column, counted
// from the first character after the mark.
struct MarkedText {
  const char* name;
  std::string text;
  size_t nodes;
  std::string bad_text;
  std::string fault;
};

void PrintTo(const MarkedText& row, std::ostream* os) { *os << row.name; }

class MarkedFormat : public testing::TestWithParam<MarkedText> {};

TEST_P(MarkedFormat, IsReadAfterTheMark) {
  const std::string mark = "\xEF\xBB\xBF";
  Reading reading;
  readWith(drawingFormats(), mark + GetParam().text, reading);
  ASSERT_TRUE(reading.read) << placed(reading.reader.error());
  EXPECT_EQ(reading.graph.numberOfNodes(), GetParam().nodes);
  Reading bad;
  readWith(drawingFormats(), mark + GetParam().bad_text, bad);
  ASSERT_FALSE(bad.read);
  EXPECT_EQ(placed(bad.reader.error()), GetParam().fault);
}

INSTANTIATE_TEST_SUITE_P(
    TextFormats, MarkedFormat,
    testing::Values(
        MarkedText{"Gml", "graph [ node [ id 1 ] node [ id 2 ] ]", 2, "graph [ node [ ] ]", "1:9: a node without an id"},
        MarkedText{"Pajek", "*Vertices 2\n1 \"a\"\n", 2, "*Vertices x",
                   "1:11: *Vertices is followed by the number of vertices"},
        MarkedText{"Dot", "graph { a -- b }", 2, "graph { a -> b }",
                   "1:11: the edges of a graph (not a digraph) are written --, not ->"},
        MarkedText{"Json", "{\"nodes\": [{\"id\": \"a\"}], \"links\": []}", 1, "{\"nodes\" 1}",
                   "1:10: expected \":\" after the name of the member"}),
    [](const testing::TestParamInfo<MarkedText>& info) { return std::string(info.param.name); });

TEST(DrawingFormatsTest, XmlTakesWhatNoTextFormatClaims) {
  Reading reading;
  readWith(with_words, graphml_text, reading);
  ASSERT_TRUE(reading.read) << placed(reading.reader.error());
  EXPECT_EQ(reading.graph.numberOfNodes(), 3u);

  Reading not_xml;
  readWith(with_words, "\x89PNG", not_xml);
  ASSERT_FALSE(not_xml.read);
  EXPECT_EQ(placed(not_xml.reader.error()).substr(0, 42), "1:1: this is not an XML file: it starts wi");
}

TEST(DrawingFormatsTest, AnUnknownRootNamesTheRootsOfTheTable) {
  Reading reading;
  readWith(with_words, "<gexf xmlns=\"http://gexf.net/1.3\"/>", reading);
  ASSERT_FALSE(reading.read);
  EXPECT_EQ(placed(reading.reader.error()),
            "1:1: the root element is <gexf> of the namespace \"http://gexf.net/1.3\", not <graphml>");
}

TEST(DrawingFormatsTest, TheHelpListsTheFormatsOfTheTable) {
  EXPECT_EQ(formatsInHelp(with_words), "GraphML, or lists of words");
  EXPECT_EQ(formatsInHelp({test_formats, 1}), "GraphML");
}

TEST(DrawingFormatsTest, EveryRowIsOneKindOfFormatWithItsOwnName) {
  std::set<std::string> names;
  std::set<std::string> roots;
  for (const DrawingFormat& format : drawingFormats()) {
    EXPECT_TRUE(names.insert(format.name).second) << format.name;
    if (format.isXml()) {
      EXPECT_TRUE(roots.insert(format.root).second) << format.root;
      EXPECT_TRUE(format.isRoot && format.makeXmlReader && !format.startsFile && !format.makeTextReader) << format.name;
    } else {
      EXPECT_TRUE(format.startsFile && format.makeTextReader && !format.isRoot && !format.makeXmlReader) << format.name;
    }
  }
}

}  // namespace
