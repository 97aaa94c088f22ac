// Inputs made to hurt the program: very large ones that are still a
// drawing, references to files that must never be opened, and the inputs
// the fuzzer found, replayed through the real program.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <QString>
#include <QXmlStreamReader>

#include "ProgramTests.h"
#include "input/drawing/InputBounds.h"
#include "TextEncodings.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// Writes an input into a fresh folder, runs the real program on it and judges the run by its exit
// status, its messages and the document it leaves. Three parameterised suites follow this path:
// large inputs built while the test runs, references to files that an inotify watch guards, and
// stored fuzzer inputs whose exit status comes from a table. The function parse reduces an
// exported document to counts, texts and coordinates, which the checks then read. Where a refusal
// is possible, the output file is filled beforehand, so that an untouched file can be told from a
// rewritten one.
const std::string label_key = "<key id=\"l\" for=\"node\" attr.name=\"viewLabel\"/>";

// The final size is known, so one reservation spares the copying that growing to a megabyte would
// cost. Zero times gives an empty text.
std::string repeated(const std::string& piece, size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// The keys land before the graph and the body inside it. The closing graphml tag is written here,
// while its opening tag comes with graphml_head, so the two have to stay a pair.
std::string document(const std::string& keys, const std::string& body) {
  return "<?xml version=\"1.0\"?>\n" + graphml_head + "\n" + keys + "\n<graph edgedefault=\"directed\">\n" + body +
         "\n</graph>\n</graphml>\n";
}

// What a test looks at in an exported document.
struct Exported {
  // Stays false until parse has read to the end without an error; the other members may be
  // incomplete while it is false.
  bool well_formed = false;
  std::string fault;
  // The checks read this with at(), which throws for an element that never occurred, so a missing
  // ellipse fails the test instead of counting as zero.
  std::map<std::string, int> elements;
  std::vector<std::string> texts;
  std::vector<std::string> polylines;
  std::vector<std::string> paths;
  // Attributes whose value spells NaN or infinity.
  std::vector<std::string> non_finite;
};

// Goes through the document once. The reader's atEnd() also turns true after an error, so the loop
// ends on a malformed document too and the result keeps what was found up to there; callers
// therefore look at well_formed first.
Exported parse(const std::string& svg) {
  Exported found;
  QXmlStreamReader xml(QByteArray::fromStdString(svg));
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    const QString name = xml.name().toString();
    ++found.elements[name.toStdString()];
    for (const QXmlStreamAttribute& attribute : xml.attributes()) {
      // The letters are looked for anywhere in the value, in either case, so one bad coordinate
      // within a long list of points is enough to record the attribute.
      const QStringView value = attribute.value();
      if (value.contains(u"nan", Qt::CaseInsensitive) || value.contains(u"inf", Qt::CaseInsensitive))
        found.non_finite.push_back(attribute.name().toString().toStdString() + "=" + value.toString().toStdString());
    }
    if (name == u"polyline") found.polylines.push_back(xml.attributes().value(QLatin1String("points")).toString().toStdString());
    if (name == u"path") found.paths.push_back(xml.attributes().value(QLatin1String("d")).toString().toStdString());
    // This has to come last, as it moves the reader on to the closing tag, where the attributes
    // are gone. It returns the text with its references resolved, and a child element inside the
    // text counts as an error of the document.
    if (name == u"text") found.texts.push_back(xml.readElementText().toStdString());
  }
  found.well_formed = !xml.hasError();
  if (xml.hasError()) found.fault = xml.errorString().toStdString() + " at line " + std::to_string(xml.lineNumber());
  return found;
}

// Splits at blanks alone; several in a row give no empty word. The last word has no blank after
// it, so it is added once the loop is over.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> found;
  std::string word;
  for (char c : text) {
    if (c == ' ') {
      if (!word.empty()) found.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) found.push_back(word);
  return found;
}

// Three declarations: p holds a node's position, b the bends of an edge and s its shape. The data
// elements made by manyBends refer to them by these ids.
const std::string edge_layout_keys = "<key id=\"p\" for=\"node\" attr.name=\"viewLayout\"/>"
                                     "<key id=\"b\" for=\"edge\" attr.name=\"viewLayout\"/>"
                                     "<key id=\"s\" for=\"edge\" attr.name=\"viewShape\"/>";

// One edge from (0,0) to (1,1) through 100,000 bends (i, i mod 7), of the given shape.
std::string manyBends(const std::string& shape) {
  // The separator goes before each bend but the first. The second number tells neighbouring bends
  // apart and can be worked out for a check: 50000 mod 7 is 6 and 99999 mod 7 is 4.
  std::string bends;
  for (int i = 0; i < 100000; ++i) bends += (i ? " " : "") + std::to_string(i) + "," + std::to_string(i % 7);
  return document(edge_layout_keys, "<node id=\"n0\"><data key=\"p\">0,0</data></node>"
                                    "<node id=\"n1\"><data key=\"p\">1,1</data></node>"
                                    "<edge source=\"n0\" target=\"n1\"><data key=\"s\">" +
                                        shape + "</data><data key=\"b\">" + bends + "</data></edge>");
}

// With leading 0, word 0 is the source and bend i is word i + 1, so word 50001 is 50000,6 and word
// 100001 is the target. The first bend lies on the source, which is why 0,0 is expected twice: a
// repeated point must not be dropped.
void expectManyBends(const std::string& points, size_t leading) {
  const std::vector<std::string> all = words(points);
  // The count is asserted, not just expected, because the indexing below would otherwise reach
  // past the end of a shorter list.
  ASSERT_EQ(all.size(), leading + 100002 + (leading ? 1 : 0)) << "source, 100,000 bends, target";
  EXPECT_EQ(all[leading], "0,0");
  EXPECT_EQ(all[leading + 1], "0,0");
  EXPECT_EQ(all[leading + 50001], "50000,6");
  EXPECT_EQ(all[leading + 100000], "99999,4");
  EXPECT_EQ(all[leading + 100001], "1,1");
}

// The label of a megabyte: markup characters, a character beyond ASCII and blanks, repeated.
const std::string megabyte_piece = "a<b&c \xc3\xa9 ";
// The piece has 9 bytes, as the accented letter takes two. 1048576 / 9 gives 116508, and one more
// makes 1048581 bytes, so rounding down never leaves the label short of a megabyte.
const size_t megabyte_repeats = (size_t(1) << 20) / megabyte_piece.size() + 1;

// Elements nested as deep as the bound lets them: inside <graphml>, and
// inside <graphml><graph><node><data>.
constexpr size_t deepest_inside_graphml = input_bounds::nesting_depth - 1;
// The four levels taken off are the enclosing elements themselves; together with them the nested
// ones come to nesting_depth exactly.
constexpr size_t deepest_inside_data = input_bounds::nesting_depth - 4;

// The same piece as it has to stand in the file. It must change together with megabyte_piece,
// since the test writes this one and expects the other; with 16 bytes for 9, the label takes
// nearly 1.9 million bytes in the input.
std::string escapedPiece() { return "a&lt;b&amp;c \xc3\xa9 "; }

// The text is made by a function, so registering or listing the tests builds none of the large
// inputs; a row costs time and memory when it runs.
struct LargeInput {
  const char* name;
  std::function<std::string()> make;
  std::function<void(const Exported&)> check;
};

void PrintTo(const LargeInput& row, std::ostream* os) { *os << row.name; }

class LargeInputFile : public testing::TestWithParam<LargeInput> {};

// Holds a row to the common demands first: success, no complaint, well-formed output and finite
// numbers. The row's own check comes last and can rely on a completely parsed document.
TEST_P(LargeInputFile, GivesACompleteDocument) {
  const LargeInput& row = GetParam();
  const fs::path folder = freshFolder();
  // Made here rather than kept in the repository.
  writeFile(folder / "in.graphml", row.make());
  const ToolRun run = runProgram(program, {(folder / "in.graphml").string(), "-o", (folder / "out.svg").string()});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  // Success alone is not enough: whatever withoutNoPositions leaves of the messages has to be
  // empty, so a large input may not draw a warning either.
  EXPECT_EQ(withoutNoPositions(run.err, folder / "in.graphml"), "");
  const Exported exported = parse(readFile(folder / "out.svg"));
  ASSERT_TRUE(exported.well_formed) << exported.fault;
  EXPECT_EQ(exported.non_finite, std::vector<std::string>{});
  row.check(exported);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LargeInputFile,
    testing::Values(
        LargeInput{"LabelOfAMegabyte",
                   [] {
                     return document(label_key, "<node id=\"n0\"><data key=\"l\">" +
                                                    repeated(escapedPiece(), megabyte_repeats) + "</data></node>");
                   },
                   [](const Exported& svg) {
                     ASSERT_EQ(svg.texts.size(), 1u);
                     // Compared as a bool on purpose: EXPECT_EQ would print both texts of a
                     // megabyte on a failure, while this tells the size alone. The blank at the
                     // end of the label counts as well.
                     EXPECT_TRUE(svg.texts[0] == repeated(megabyte_piece, megabyte_repeats))
                         << "a label of " << svg.texts[0].size() << " bytes differs from the input";
                   }},
        LargeInput{"HundredThousandBendsOfAPolyline", [] { return manyBends("Polyline"); },
                   [](const Exported& svg) {
                     ASSERT_EQ(svg.polylines.size(), 1u);
                     expectManyBends(svg.polylines[0], 0);
                   }},
        LargeInput{"HundredThousandBendsOfACurve", [] { return manyBends("Bezier Curve"); },
                   [](const Exported& svg) {
                     ASSERT_EQ(svg.paths.size(), 1u);
                     // "M" and the source, "Q", the bends and the target, which an even count repeats.
                     const std::vector<std::string> all = words(svg.paths[0]);
                     // A quadratic curve takes its points in pairs, a control point and an end.
                     // The 100000 bends and the target make 100001, so the target is repeated to
                     // give 100002; with M, the source and Q that is 100005 words, and bend i is
                     // word i + 3.
                     ASSERT_EQ(all.size(), 100005u);
                     EXPECT_EQ(all[0], "M");
                     EXPECT_EQ(all[2], "Q");
                     EXPECT_EQ(all[3], "0,0");
                     EXPECT_EQ(all[100002], "99999,4");
                     EXPECT_EQ(all[100003], "1,1");
                     EXPECT_EQ(all[100004], "1,1");
                   }},
        LargeInput{"FiftyThousandKeysUsedInReverse",
                   [] {
                     std::string keys, data;
                     for (int i = 0; i < 50000; ++i)
                       keys += "<key id=\"k" + std::to_string(i) + "\" for=\"node\" attr.name=\"a" + std::to_string(i) +
                               "\" attr.type=\"int\"/>\n";
                     // The values come in the opposite order to their declarations, starting with
                     // the one declared last. Searching the declarations from the front for each
                     // value would take about 1.25 billion steps, so this row grows very slow if
                     // the lookup by id becomes linear.
                     for (int i = 49999; i >= 0; --i) data += "<data key=\"k" + std::to_string(i) + "\">1</data>";
                     return document(keys + label_key, "<node id=\"n0\">" + data + "<data key=\"l\">kept</data></node>");
                   },
                   [](const Exported& svg) {
                     EXPECT_EQ(svg.texts, std::vector<std::string>{"kept"});
                     EXPECT_EQ(svg.elements.at("ellipse"), 1);
                   }},
        LargeInput{"SparseValuesOfAHundredThousandNodes",
                   [] {
                     // Each of 60 keys has a value on one of the last nodes only: dense stores of
                     // six million slots, which a file of this size may take.
                     std::string keys, nodes;
                     // The keys have no attr.type here, unlike those of the row above.
                     for (int i = 0; i < 60; ++i)
                       keys += "<key id=\"k" + std::to_string(i) + "\" for=\"node\" attr.name=\"k" + std::to_string(i) + "\"/>";
                     for (int i = 0; i < 100000; ++i) {
                       nodes += "<node id=\"n" + std::to_string(i) + "\">";
                       // Node 99999 holds k0 and node 99940 holds k59, one value each. Every key
                       // thus goes unused for at least 99940 nodes before its value turns up.
                       if (i >= 100000 - 60) nodes += "<data key=\"k" + std::to_string(99999 - i) + "\">x</data>";
                       nodes += i == 99999 ? "<data key=\"l\">last</data></node>" : "</node>";
                     }
                     return document(keys + label_key, nodes);
                   },
                   [](const Exported& svg) {
                     EXPECT_EQ(svg.texts, std::vector<std::string>{"last"});
                     // One ellipse for each node shows that none was lost, even though all but the
                     // last have no label.
                     EXPECT_EQ(svg.elements.at("ellipse"), 100000);
                   }},
        LargeInput{"HundredThousandAttributesOnANode",
                   [] {
                     std::string attributes;
                     // The names are numbered because XML forbids the same attribute twice on an
                     // element; with equal names the file would be refused as malformed.
                     for (int i = 0; i < 100000; ++i) attributes += " a" + std::to_string(i) + "=\"1\"";
                     return document(label_key, "<node id=\"n0\"/><node id=\"n1\"" + attributes +
                                                    "><data key=\"l\">kept</data></node>");
                   },
                   [](const Exported& svg) {
                     EXPECT_EQ(svg.texts, std::vector<std::string>{"kept"});
                     EXPECT_EQ(svg.elements.at("ellipse"), 2);
                   }},
        LargeInput{"ManyForeignAttributesInUtf16",
                   [] {
                     std::string attributes;
                     // Each name carries the prefix y, so the reader has to resolve a namespace
                     // for each of the 5000 attributes. The prefix is declared on the same tag.
                     for (int i = 0; i < 5000; ++i) attributes += " y:a" + std::to_string(i) + "='1'";
                     // The declaration that document writes names no encoding, so it stays true
                     // when the text is turned into UTF-16. The accented letters of the label show
                     // whether the text was decoded properly.
                     return testing_support::utf16(document(
                         "<key id=\"d\" for=\"node\"/>" + label_key,
                         "<node id=\"n0\"><data key=\"d\"><y:x xmlns:y=\"urn:y\"" + attributes +
                             "/></data><data key=\"l\">\xc3\xa9t\xc3\xa9</data></node>"));
                   },
                   [](const Exported& svg) { EXPECT_EQ(svg.texts, std::vector<std::string>{"\xc3\xa9t\xc3\xa9"}); }},
        LargeInput{"MarkupThatLooksLikeAttributes",
                   [] {
                     // Only start tags have attributes; one of 1000 whose values hold "=" and ">".
                     const std::string lookalike = "<a " + repeated("b=1 ", 5000) + ">";
                     std::string attributes;
                     // Even numbers get double quotes and odd ones single quotes. The sign that
                     // closes a tag is allowed inside a quoted value, so a scan for the tag's end
                     // has to keep track of both kinds of quotes.
                     for (int i = 0; i < 1000; ++i) attributes += " a" + std::to_string(i) + (i % 2 ? "='=>='" : "=\"=>=\"");
                     // The lookalike stands in a comment, in a processing instruction and in a
                     // CDATA section, where it is no tag. As the label it has to come out
                     // unchanged, which the check compares in full.
                     return document("<key id=\"g\" for=\"node\"/>" + label_key,
                                     "<!-- " + lookalike + " --><?look " + lookalike + "?>"
                                     "<node id=\"n0\"><data key=\"g\"><extra" + attributes + "/></data>"
                                     "<data key=\"l\"><![CDATA[" + lookalike + "]]></data></node>");
                   },
                   [](const Exported& svg) {
                     EXPECT_EQ(svg.texts, std::vector<std::string>{"<a " + repeated("b=1 ", 5000) + ">"});
                     EXPECT_EQ(svg.elements.at("ellipse"), 1);
                   }},
        LargeInput{"DeepForeignContentInAValue",
                   [] {
                     // The key is declared as node graphics, so the nested elements stand where a
                     // drawing's description is expected, yet they describe nothing. The node
                     // still has to appear as an ellipse with its label.
                     return document("<key id=\"g\" for=\"node\" yfiles.type=\"nodegraphics\"/>" + label_key,
                                     "<node id=\"n0\"><data key=\"g\">" + repeated("<y:n xmlns:y=\"urn:y\">", deepest_inside_data) +
                                         repeated("</y:n>", deepest_inside_data) + "</data><data key=\"l\">kept</data></node>");
                   },
                   [](const Exported& svg) {
                     EXPECT_EQ(svg.texts, std::vector<std::string>{"kept"});
                     EXPECT_EQ(svg.elements.at("ellipse"), 1);
                   }},
        LargeInput{"DeepUnknownElementsBeforeTheGraph",
                   [] {
                     // The nested elements are siblings of the graph, with graphml alone around
                     // them, hence the larger of the two depths. The graph after them must still
                     // be read.
                     return "<?xml version=\"1.0\"?>\n" + graphml_head + label_key + repeated("<x>", deepest_inside_graphml) +
                            repeated("</x>", deepest_inside_graphml) + "<graph><node id=\"n0\"><data key=\"l\">kept</data></node></graph></graphml>\n";
                   },
                   [](const Exported& svg) {
                     EXPECT_EQ(svg.texts, std::vector<std::string>{"kept"});
                     EXPECT_EQ(svg.elements.at("ellipse"), 1);
                   }}),
    [](const testing::TestParamInfo<LargeInput>& info) { return std::string(info.param.name); });

// Files that an input refers to; the program must never open them.
struct Secrets {
  // A row receives the paths when its test runs, since they lie in that test's fresh folder. The
  // first file serves references to plain content, the second those that expect a DTD.
  fs::path text;
  fs::path dtd;
};

// The word occurs in no input itself, just in the files referred to, so finding it in an output or
// a message proves that their content got through.
const std::string secret_word = "TOPSECRET-4d1f";

// A row with exit code 0 leaves the message empty and uses the label plain, which the test looks
// for; a row with 2 gives the message in full.
struct ExternalReference {
  const char* name;
  std::function<std::string(const Secrets&)> make;
  int exit_code;
  // The message after FILE:LINE:COLUMN: when the file is refused.
  std::string message;
};

void PrintTo(const ExternalReference& row, std::ostream* os) { *os << row.name; }

const std::string entities_refused = "the file declares entities; they are refused, so that no text grows beyond the file";

// The prolog goes between the XML declaration and the root element, the one place where a DOCTYPE
// may stand. The label is inserted without escaping, so that an entity reference in it remains a
// reference.
std::string withProlog(const std::string& prolog, const std::string& inside_graphml, const std::string& label) {
  return "<?xml version=\"1.0\"?>\n" + prolog + "\n" + graphml_head + label_key + inside_graphml +
         "<graph><node id=\"n0\"><data key=\"l\">" + label + "</data></node></graph></graphml>\n";
}

std::string fileUrl(const fs::path& path) { return "file://" + path.string(); }

class ExternalReferenceFile : public testing::TestWithParam<ExternalReference> {};

// Looks for a leak in two independent ways: the watch notices that a file was opened even if
// nothing of it was used, and the search for the word notices content that reached the output or
// the messages.
TEST_P(ExternalReferenceFile, IsNeverOpened) {
  const ExternalReference& row = GetParam();
  const fs::path folder = freshFolder();
  const Secrets secrets{folder / "secret.txt", folder / "secret.dtd"};
  writeFile(secrets.text, secret_word + "\n");
  // Reading this file would show in two ways: it defines the entity word, and it gives the graphml
  // element a fixed namespace that holds the secret word.
  writeFile(secrets.dtd, "<!ENTITY word \"" + secret_word + "\">\n<!ATTLIST graphml xmlns CDATA #FIXED \"" +
                             secret_word + "\">\n");
  const fs::path input = folder / "in.graphml";
  const fs::path output = folder / "out.svg";
  writeFile(input, row.make(secrets));
  writeFile(output, "precious");

  // Any open or read of a secret shows up as an event.
  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, secrets.text.c_str(), IN_OPEN | IN_ACCESS), 0);
  ASSERT_GE(inotify_add_watch(watch, secrets.dtd.c_str(), IN_OPEN | IN_ACCESS), 0);
  const ToolRun run = runProgram(program, {input.string(), "-o", output.string()});
  char events[4096];
  // The kernel queues events while the program runs, so one read afterwards is enough. With
  // nothing queued it returns -1; a positive count means that at least one event came.
  const ssize_t got = read(watch, events, sizeof events);
  close(watch);
  EXPECT_EQ(got, -1) << "a secret file was opened";

  EXPECT_EQ(run.exit_code, row.exit_code) << run.describe();
  const std::string written = readFile(output);
  for (const std::string* text : {&run.out, &run.err, &written})
    EXPECT_EQ(text->find(secret_word), std::string::npos) << *text;
  if (row.exit_code == 0) {
    EXPECT_EQ(withoutNoPositions(run.err, input), "");
    const Exported exported = parse(written);
    ASSERT_TRUE(exported.well_formed) << exported.fault;
    EXPECT_EQ(exported.texts, std::vector<std::string>{"plain"});
  } else {
    // The path becomes part of a pattern, so its special characters are escaped first: in.graphml
    // turns into in\.graphml. The match has to cover the whole error output, which allows one line
    // and nothing besides it; the line and column may be any numbers.
    const std::regex expected(std::regex_replace(input.string(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)") +
                              ":[0-9]+:[0-9]+: (.*)\n");
    std::smatch found;
    ASSERT_TRUE(std::regex_match(run.err, found, expected)) << run.err;
    EXPECT_EQ(found[1], row.message);
    EXPECT_EQ(written, "precious");
  }
  // The exact list also catches a temporary file left beside the output, after a success as well
  // as after a refusal.
  EXPECT_EQ(filesIn(folder), (std::set<std::string>{"in.graphml", "out.svg", "secret.txt", "secret.dtd"}));
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExternalReferenceFile,
    testing::Values(
        ExternalReference{"EntityInAValue",
                          [](const Secrets& s) {
                            return withProlog("<!DOCTYPE graphml [<!ENTITY s SYSTEM \"" + s.text.string() + "\">]>", "",
                                              "&s;");
                          },
                          2, entities_refused},
        ExternalReference{"EntityByUrlInAnAttribute",
                          [](const Secrets& s) {
                            // Written out in full because the reference stands in the node's id
                            // and not in a label. XML forbids references to external entities in
                            // attribute values.
                            return "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [<!ENTITY s SYSTEM \"" + fileUrl(s.text) +
                                   "\">]>\n" + graphml_head + "<graph><node id=\"&s;\"/></graph></graphml>\n";
                          },
                          2, entities_refused},
        ExternalReference{"ParameterEntity",
                          [](const Secrets& s) {
                            // The parameter entity would pull the DTD into the internal subset,
                            // and that in turn would define word. The declaration alone is enough
                            // for the refusal.
                            return withProlog("<!DOCTYPE graphml [<!ENTITY % s SYSTEM \"" + s.dtd.string() + "\"> %s;]>",
                                              "", "&word;");
                          },
                          2, entities_refused},
        ExternalReference{"ExternalSubsetEntityUsed",
                          [](const Secrets& s) {
                            // The file itself declares no entity here, just where its DTD lies, so
                            // the refusal comes with the use of word and has another message. The
                            // next row names the same DTD without needing it and is exported.
                            return withProlog("<!DOCTYPE graphml SYSTEM \"" + s.dtd.string() + "\">", "", "&word;");
                          },
                          2, "the entity &word; is not expanded"},
        ExternalReference{"ExternalSubsetByUrl",
                          [](const Secrets& s) {
                            return withProlog("<!DOCTYPE graphml SYSTEM \"" + fileUrl(s.dtd) + "\">", "", "plain");
                          },
                          0, ""},
        ExternalReference{"PublicExternalSubset",
                          [](const Secrets& s) {
                            return withProlog("<!DOCTYPE graphml PUBLIC \"-//Velmora//Secret//EN\" \"" + s.dtd.string() + "\">",
                                              "", "plain");
                          },
                          0, ""},
        ExternalReference{"Inclusion",
                          [](const Secrets& s) {
                            return withProlog("",
                                              "<xi:include xmlns:xi=\"http://www.w3.org/2001/XInclude\" href=\"" +
                                                  s.text.string() + "\" parse=\"text\"/>",
                                              "plain");
                          },
                          0, ""},
        ExternalReference{"StylesheetInstruction",
                          [](const Secrets& s) {
                            return withProlog("<?xml-stylesheet type=\"text/xsl\" href=\"" + fileUrl(s.text) + "\"?>", "",
                                              "plain");
                          },
                          0, ""},
        ExternalReference{"SchemaLocation",
                          [](const Secrets& s) {
                            // The attribute holds pairs of a namespace and the place of its
                            // schema; a validating reader could fetch the second. It stands on a
                            // desc element, and the label has to come out as if it were absent.
                            return withProlog("",
                                              "<desc xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                                              "xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns " +
                                                  fileUrl(s.dtd) + "\"/>",
                                              "plain");
                          },
                          0, ""}),
    [](const testing::TestParamInfo<ExternalReference>& info) { return std::string(info.param.name); });

// Every input the fuzzer found a fault with, kept in the repository.
std::vector<fs::path> fuzzRegressions() {
  std::vector<fs::path> files;
  const fs::path folder = fs::path(VLM_TEST_DATA_DIR) / "fuzz" / "regressions";
  // A missing folder gives an empty list, where the directory iterator would throw.
  if (fs::exists(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
  // The order in which a directory is listed is unspecified; sorting keeps the order of the tests
  // the same from one machine to the next.
  std::sort(files.begin(), files.end());
  return files;
}

// The exit status each stored input gets: 0 for a sound document, 2 for a clear refusal.
const std::map<std::string, int> fuzz_regression_status = {
    {"dot-ends-after-a-backslash-in-a-default", 2},
    {"dot-ends-after-a-backslash-in-a-graph-attribute", 2},
    {"dot-ends-after-a-backslash-in-a-string", 2},
    {"infinite-extent-from-keys-of-other-tools", 2},
    {"infinite-extent-of-a-large-node", 2},
    {"infinite-extent-of-far-bends", 2},
    {"infinite-extent-of-far-nodes", 2},
    {"lone-cr-line-breaks", 2},
    {"pajek-many-vertices-from-few-bytes", 2},
    {"pajek-one-position-among-many-vertices", 0},
};

class FuzzRegression : public testing::TestWithParam<fs::path> {};

// Through the real program: a clear refusal that leaves the output alone, or a sound document.
TEST_P(FuzzRegression, IsRefusedClearlyOrExported) {
  // The table is searched by the file's name without its extension. A newly stored input without
  // an entry fails at once and is named, so its expected status has to be decided before it can
  // pass.
  const auto status = fuzz_regression_status.find(GetParam().stem().string());
  ASSERT_NE(status, fuzz_regression_status.end()) << "say which exit status " << GetParam() << " gets";
  const fs::path folder = freshFolder();
  const fs::path input = folder / "in.graphml";
  const fs::path output = folder / "out.svg";
  // The copy is called in.graphml whatever the stored file is called, so the pattern for the
  // messages and the expected list of files hold for all inputs.
  fs::copy_file(GetParam(), input);
  writeFile(output, "precious");
  const ToolRun run = runProgram(program, {input.string(), "-o", output.string()});
  ASSERT_EQ(run.exit_code, status->second) << run.describe();
  if (run.exit_code == 0) {
    EXPECT_EQ(withoutNoPositions(run.err, input), "");
    const Exported exported = parse(readFile(output));
    EXPECT_TRUE(exported.well_formed) << exported.fault;
    EXPECT_EQ(exported.non_finite, std::vector<std::string>{});
  } else {
    // What the reading warned of before the fault may come first.
    const std::string file = std::regex_replace(input.string(), std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    // Any number of warnings may come before exactly one fault. Line and column have to start with
    // a digit from 1 to 9, so a place of 0:0 or a fault without a place does not match.
    const std::regex expected("(" + file + ": warning: [^\n]+\n)*" + file + ":[1-9][0-9]*:[1-9][0-9]*: [^\n]+\n");
    EXPECT_TRUE(std::regex_match(run.err, expected)) << run.err;
    EXPECT_EQ(readFile(output), "precious");
  }
  EXPECT_EQ(filesIn(folder), (std::set<std::string>{"in.graphml", "out.svg"}));
}

INSTANTIATE_TEST_SUITE_P(Fuzz, FuzzRegression, testing::ValuesIn(fuzzRegressions()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                           // The stored names contain hyphens, which gtest does not accept in the
                           // name of a test.
                           return testing_support::safeName(info.param.stem().string());
                         });

}  // namespace
