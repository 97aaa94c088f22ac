// The format table decides which reader reads a file: a format that is not
// XML by the first bytes of its text, an XML format by its root element;
// where the content tells none, the file's extension; --from names one.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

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

  // Taking the first six characters of a shorter head gives just what there is, so a short or
  // empty file does not match and nothing is thrown.
  static bool startsFile(std::string_view head) { return head.substr(0, 6) == "words:"; }

  // Gathers the whole text, skips its first line unread and adds a node for each line after it. It
  // stops at the first name the builder refuses; nodes added before that stay in the graph.
  bool read(ByteSource& text, InputError& error) override {
    std::string all;
    // Kept tiny so that the text arrives in many small reads, across whatever joins the source has
    // between the head already looked at and the rest.
    char buffer[7];
    for (ptrdiff_t got; (got = text.read(buffer, sizeof buffer)) > 0;) all.append(buffer, size_t(got));
    int64_t line = 1;
    size_t start = all.find('\n');
    // Here start is the line break before the next name. In "words:\nx\ny\n" the breaks are at 6,
    // 8 and 10: 6 leads to x, 8 to y, and at 10 nothing follows, so the last break makes no empty
    // name.
    while (start != std::string::npos && start + 1 < all.size()) {
      ++line;
      const size_t end = all.find('\n', start + 1);
      // Without a closing line break end is npos; the length is then huge, substr cuts it to what
      // is left, and the loop ends as start becomes npos.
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
  // Not owned; the builder must outlive the reader.
  GraphBuilder& _builder;
};

// A format that no content tells: one node name a line.
class NamesReader : public WordsReader {
public:
  explicit NamesReader(GraphBuilder& builder) : WordsReader(builder) {}

  // Puts a first line before the text for the inherited read to skip, so that the file's own first
  // line counts as a name.
  bool read(ByteSource& text, InputError& error) override {
    std::string all = "words:\n";
    char buffer[7];
    for (ptrdiff_t got; (got = text.read(buffer, sizeof buffer)) > 0;) all.append(buffer, size_t(got));
    MemorySource with_head(all);
    return WordsReader::read(with_head, error);
  }
};

// A table of GraphML, the words format and the names format, as a new
// format would make it.
const DrawingFormat test_formats[] = {
    xmlFormat<GraphmlReader>({"GraphML", "graphml", "graphml xml", "GraphML"}, "graphml"),
    textFormat<WordsReader>({"words", "words", "words", "lists of words"}),
    textFormat<NamesReader>({"names", "names", "txt names", "lists of names"}, nullptr),
};
// The first two rows only, leaving out the names format.
const DrawingFormats with_words{test_formats, 2};
// All three rows. The names row has nullptr in place of a content check, so only a file's
// extension or its name given outright can choose it.
const DrawingFormats with_names{test_formats, 3};

const char graphml_text[] =
    "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"><graph>"
    "<node id=\"a\"/><node id=\"b\"/><node id=\"c\"/></graph></graphml>";

// Keeps the reader beside the graph, so that a test can still ask for the error after readWith has
// returned. The flag has no value until then.
struct Reading {
  bool read;
  vlm::Graph graph;
  DrawingReader reader;
};

// The choice is set before the read that it steers. Left out, it names neither a format nor a
// file, and the content alone decides.
void readWith(DrawingFormats formats, const std::string& text, Reading& reading, FormatChoice choice = {}) {
  MemorySource source(text);
  reading.reader.setFormatChoice(std::move(choice));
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

// The lines come to 128,897 bytes. The names differ because the builder refuses a second node with
// the same id.
TEST(DrawingFormatsTest, ATextFormatLongerThanItsHeadIsReadWhole) {
  std::string text = "words:\n";
  for (int i = 0; i < 20000; ++i) text += "n" + std::to_string(i) + "\n";
  // Guards the test itself: with a larger head the whole text would fit into it and nothing would
  // be proved.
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

// The words format is known by its very first bytes, so a mark left before them would keep it from
// being recognised.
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
  // A text of the same format with one fault in it, read behind the same mark.
  std::string bad_text;
  std::string fault;
};

void PrintTo(const MarkedText& row, std::ostream* os) { *os << row.name; }

class MarkedFormat : public testing::TestWithParam<MarkedText> {};

// Uses the program's own table rather than the small ones above. The faulty text gets a Reading of
// its own, so it starts from an empty graph.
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

// In the GML row the faulty node starts at the 9th character, and 1:9 is expected; counting the
// mark would move it to the right. Formats that need a header line first have their fault on a
// later line.
INSTANTIATE_TEST_SUITE_P(
    TextFormats, MarkedFormat,
    testing::Values(
        MarkedText{"Gml", "graph [ node [ id 1 ] node [ id 2 ] ]", 2, "graph [ node [ ] ]", "1:9: a node without an id"},
        MarkedText{"Pajek", "*Vertices 2\n1 \"a\"\n", 2, "*Vertices x",
                   "1:11: *Vertices is followed by the number of vertices"},
        MarkedText{"Dot", "graph { a -- b }", 2, "graph { a -> b }",
                   "1:11: the edges of a graph (not a digraph) are written --, not ->"},
        MarkedText{"Json", "{\"nodes\": [{\"id\": \"a\"}], \"links\": []}", 1, "{\"nodes\" 1}",
                   "1:10: expected \":\" after the name of the member"},
        MarkedText{"KonectEdgeList", "% sym unweighted\n1 2\n2 3\n", 3, "% sym unweighted\n1 2 x\n",
                   "2:5: the value \"x\" of \"weight\": expected a number"},
        MarkedText{"MatrixMarket", "%%MatrixMarket matrix coordinate pattern general\n2 2 1\n1 2\n", 2,
                   "%%MatrixMarket matrix coordinate pattern general\n2 2 1\n1 3\n",
                   "3:3: the column 3 is beyond the matrix's 2 columns"},
        MarkedText{"Gdf", "nodedef>name VARCHAR\na\nb\n", 2, "nodedef>\n", "1:1: nodedef> has no column name, the nodes' ids"},
        MarkedText{"GraphvizPlain", "graph 1 2 2\nnode a 1 1 0.5 0.5 a solid ellipse black lightgrey\nstop\n", 1,
                   "graph 1 2 2\nnode a x 1 0.5 0.5 a solid ellipse black lightgrey\nstop\n",
                   "2:8: expected the node's x, a number"}),
    [](const testing::TestParamInfo<MarkedText>& info) { return std::string(info.param.name); });

TEST(DrawingFormatsTest, XmlTakesWhatNoTextFormatClaims) {
  Reading reading;
  readWith(with_words, graphml_text, reading);
  ASSERT_TRUE(reading.read) << placed(reading.reader.error());
  EXPECT_EQ(reading.graph.numberOfNodes(), 3u);

  Reading not_xml;
  // Neither the words format nor XML: it falls to the XML reader, whose message is compared only
  // up to its 42nd character, leaving the rest of the wording free.
  readWith(with_words, "\x89PNG", not_xml);
  ASSERT_FALSE(not_xml.read);
  EXPECT_EQ(placed(not_xml.reader.error()).substr(0, 42), "1:1: this is not an XML file: it starts wi");
}

// GraphML is the only XML row of this table, so the message offers only that root, whatever other
// formats the program's own table has.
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
  EXPECT_EQ(fromNamesInHelp(with_names), "graphml, words or names");
}

// Which reader reads a text, given the file's name or the format named.
struct ChoiceCase {
  const char* name;
  std::string text;
  std::string file_name;
  // Null where no format is named.
  const char* named;
  // The nodes read, or the fault.
  std::string read;
};

void PrintTo(const ChoiceCase& row, std::ostream* os) { *os << row.name; }

class FormatChoiceTest : public testing::TestWithParam<ChoiceCase> {};

// The outcome is made into one string, a count of nodes or a placed fault, so that a row needs one
// expected value. A misspelt format name in a row would come back from formatNamed as nullptr and
// pass for none named.
TEST_P(FormatChoiceTest, ChoosesTheReader) {
  const ChoiceCase& row = GetParam();
  Reading reading;
  readWith(with_names, row.text, reading,
           {row.named ? formatNamed(with_names, row.named) : nullptr, row.file_name});
  EXPECT_EQ(reading.read ? std::to_string(reading.graph.numberOfNodes()) + " nodes" : placed(reading.reader.error()),
            row.read);
}

// The rows show the order of the choice: a named format first, then the content, then the
// extension, and XML where nothing else fits. The node count tells which reader ran: "words:\nx\n"
// read as names has 2 nodes, because its first line counts as a name too.
const ChoiceCase choice_cases[] = {
    {"ContentBeforeExtension", "words:\nx\ny\n", "g.names", nullptr, "2 nodes"},
    {"ExtensionWhereContentTellsNone", "x\ny\nz\n", "folder.v2/g.names", nullptr, "3 nodes"},
    {"ExtensionInAnyLetterCase", "x\ny\n", "G.TXT", nullptr, "2 nodes"},
    {"ExtensionBeforeGz", "x\ny\n", "g.txt.gz", nullptr, "2 nodes"},
    {"XmlBeforeExtension", graphml_text, "g.txt", nullptr, "3 nodes"},
    {"XmlAfterByteOrderMarkAndBlanks", "\xEF\xBB\xBF \n" + std::string(graphml_text), "g.txt", nullptr, "3 nodes"},
    {"UnknownExtensionReadAsXml", "x\ny\n", "g.csv", nullptr,
     "1:1: this is not well-formed XML (syntax error)"},
    {"OnlyDotIsNoExtension", "x\n", "folder/.txt", nullptr,
     "1:1: this is not well-formed XML (syntax error)"},
    {"NoFileName", "x\ny\n", "", nullptr, "1:1: this is not well-formed XML (syntax error)"},
    {"NamedWhateverTheContent", "x\ny\nz\nw\n", "", "names", "4 nodes"},
    {"NamedBeforeContent", "words:\nx\n", "g.words", "names", "2 nodes"},
    {"NamedXmlRootsOnlyItsOwn", "<words/>", "g.names", "graphml", "1:1: the root element is <words>, not <graphml>"},
};

INSTANTIATE_TEST_SUITE_P(Formats, FormatChoiceTest, testing::ValuesIn(choice_cases),
                         [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// The name must match in letter case, while extensions may be in any. A .gz is taken off before
// looking, so "a.gz" has no extension left, and "a.name" shows that the beginning of an extension
// is not enough.
TEST(DrawingFormatsTest, AFormatIsFoundByItsNameAndItsExtensions) {
  EXPECT_EQ(formatNamed(with_names, "names"), &test_formats[2]);
  EXPECT_EQ(formatNamed(with_names, "Names"), nullptr);
  EXPECT_EQ(formatOfFileName(with_names, "a.xml.GZ"), &test_formats[0]);
  EXPECT_EQ(formatOfFileName(with_names, "a.gz"), nullptr);
  EXPECT_EQ(formatOfFileName(with_names, "a.name"), nullptr);
  EXPECT_TRUE(test_formats[2].hasExtension("NAMES"));
  EXPECT_FALSE(test_formats[2].hasExtension(""));
}

// The sets live outside the loop, so a name, root or extension used by two rows fails at the
// second one.
TEST(DrawingFormatsTest, EveryRowIsOneKindOfFormatWithItsOwnNames) {
  std::set<std::string> names;
  std::set<std::string> from_names;
  std::set<std::string> roots;
  std::set<std::string> extensions;
  for (const DrawingFormat& format : drawingFormats()) {
    EXPECT_TRUE(names.insert(format.name).second) << format.name;
    const std::string from_name = format.from_name;
    EXPECT_TRUE(from_names.insert(from_name).second) << from_name;
    EXPECT_EQ(from_name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-"), std::string::npos) << from_name;
    // Compares addresses: the lookup must give the table's own row, not a copy or an earlier row
    // with the same name.
    EXPECT_EQ(formatNamed(drawingFormats(), from_name), &format);
    const std::string all = format.extensions;
    for (size_t start = 0; start < all.size();) {
      // The list is split at blanks, and min turns a missing blank into the end of the list.
      // "graphml xml" gives 0 to 7, then 8 to 11, and start becomes 12, which ends the loop.
      const size_t end = std::min(all.find(' ', start), all.size());
      const std::string extension = all.substr(start, end - start);
      EXPECT_TRUE(extensions.insert(extension).second) << extension << " of " << format.name;
      EXPECT_EQ(formatOfFileName(drawingFormats(), "a." + extension), &format) << extension;
      start = end + 1;
    }
    if (format.isXml()) {
      EXPECT_TRUE(roots.insert(format.root).second) << format.root;
      EXPECT_TRUE(format.isRoot && format.makeXmlReader && !format.startsFile && !format.makeTextReader) << format.name;
    } else {
      // startsFile is not asked for, as a text format may do without a content check.
      EXPECT_TRUE(format.makeTextReader && !format.isRoot && !format.makeXmlReader) << format.name;
    }
  }
}

}  // namespace
