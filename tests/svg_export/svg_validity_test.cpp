// Exported documents checked against the SVG 1.1 DTD by xmllint.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ExternalTool.h"
#include "SvgTestSupport.h"
#include "ViewGraph.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

const char* const svg11_public_id = "-//W3C//DTD SVG 1.1//EN";

/// The DTD's URL from the XML catalog, or why there is none.
struct DtdLookUp {
  std::string url;
  std::string problem;
};

DtdLookUp findSvgDtd() {
  DtdLookUp found;
  const std::string xmlcatalog = findProgram("xmlcatalog");
  if (findProgram("xmllint").empty() || xmlcatalog.empty()) {
    found.problem = "xmllint/xmlcatalog not found: install the Debian package libxml2-utils";
    return found;
  }
  const ToolRun run = runProgram(xmlcatalog, {"/etc/xml/catalog", svg11_public_id});
  std::string url = run.out.substr(0, run.out.find('\n'));
  if (!run.succeeded() || url.empty() || url.rfind("No entry", 0) == 0) {
    found.problem = std::string("the XML catalog has no entry for \"") + svg11_public_id +
                    "\": install the Debian package w3c-sgml-lib (xmlcatalog " + run.describe() + ")";
    return found;
  }
  found.url = url;
  return found;
}

/// One xmllint run: every message it printed, and those the documented id format does not explain.
struct Validation {
  ToolRun run;
  std::vector<std::string> excused;
  std::vector<std::string> complaints;
};

// Ids are bare decimal numbers and nodes share them with edges; the DTD
// types "id" as an XML ID, so it reports both on the figure's own line.
bool numericIdNotice(const std::string& element, const std::string& message, const std::string& source_line) {
  static const std::regex syntax("Syntax of value for attribute id of (\\S+) is not valid");
  static const std::regex repeated("ID ([0-9]+) already defined");
  static const std::regex numeric_id(" id=\"([0-9]+)\"");
  std::smatch on_line;
  if (source_line.find("<" + element + " ") == std::string::npos ||
      !std::regex_search(source_line, on_line, numeric_id))
    return false;
  std::smatch m;
  if (std::regex_match(message, m, syntax)) return m[1] == element;
  if (std::regex_match(message, m, repeated)) return m[1] == on_line[1];
  return false;
}

Validation validate(const fs::path& file, const std::string& document, const std::string& dtd_url) {
  Validation v;
  v.run = runProgram(findProgram("xmllint"), {"--noout", "--nonet", "--dtdvalid", dtd_url, file.string()});
  std::vector<std::string> lines;
  {
    std::istringstream in(document);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
  }
  const std::regex located("^" + std::regex_replace(file.string(), std::regex("[.^$|()\\[\\]{}*+?\\\\]"), "\\$&") +
                           ":([0-9]+): element (\\S+): validity error : (.*)$");
  const std::string summary = "Document " + file.string() + " does not validate against " + dtd_url;
  std::istringstream err(v.run.err);
  for (std::string line; std::getline(err, line);) {
    if (line.empty() || line == summary) continue;
    std::smatch m;
    if (std::regex_match(line, m, located)) {
      const size_t number = std::stoul(m[1]);
      const std::string source = number >= 1 && number <= lines.size() ? lines[number - 1] : std::string();
      if (numericIdNotice(m[2], m[3], source)) {
        v.excused.push_back(line);
        continue;
      }
    }
    v.complaints.push_back(line);
  }
  // A failing exit with nothing left to show would hide the cause.
  const bool exit_explained = v.run.exit_code == 0 || (v.run.exit_code == 3 && !v.excused.empty());
  if (!v.run.finished || (!exit_explained && v.complaints.empty()))
    v.complaints.push_back("xmllint " + v.run.describe());
  return v;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += l + "\n";
  return all;
}

class SvgValidity : public ::testing::Test {
protected:
  void SetUp() override {
    const DtdLookUp dtd = findSvgDtd();
    if (!dtd.problem.empty())
      GTEST_SKIP() << "cannot validate: " << dtd.problem << " (scripts/test installs it as root)";
    dtd_url = dtd.url;
  }

  /// Writes the document where a failure leaves it and validates it.
  Validation check(const std::string& name, const std::string& document) {
    const fs::path file = outputFolder("svg_validity") / (name + ".svg");
    writeFile(file, document);
    return validate(file, document, dtd_url);
  }

  std::string dtd_url;
};

// Graph builders, one per case.

void everyGlyph(ViewGraph& g) {
  const auto& glyphs = vlm::GlyphManager::getInst().glyphs();
  float x = 0;
  for (const auto& glyph : glyphs) {
    // Each glyph bare and labelled (the label wraps the figures in a group),
    // turned, bordered and half transparent, so every attribute path is taken.
    for (bool labelled : {false, true}) {
      const vlm::node n = g.addNode(x, labelled ? 10.f : 0.f, 3, 2, glyph.first, vlm::Color(200, 40, 40, 128));
      g.borderColor.setNodeValue(n, vlm::Color(0, 0, 90));
      g.borderWidth.setNodeValue(n, 0.25);
      g.rotation.setNodeValue(n, labelled ? 30 : 0);
      if (labelled) g.setLabel(n, glyph.second, vlm::Color(0, 0, 0));
    }
    x += 5;
  }
  // A number outside the glyph table falls back to the default glyph's name.
  g.addNode(x, 0, 1, 1, 999, vlm::Color(0, 0, 0));
}

void everyEdgeShape(ViewGraph& g) {
  const std::vector<vlm::Coord> bends = {{2, 4}, {4, -3}, {6, 5}};
  float y = 0;
  for (const auto& shape : vlm::GlGraphStaticData::edgeShapes()) {
    for (size_t k = 0; k <= bends.size(); ++k) {
      const vlm::node a = g.addNode(0, y, 1, 1, "2D - Circle", vlm::Color(0, 0, 0));
      const vlm::node b = g.addNode(8, y, 1, 1, "2D - Circle", vlm::Color(0, 0, 0));
      std::vector<vlm::Coord> these;
      for (size_t i = 0; i < k; ++i) these.emplace_back(bends[i].getX(), bends[i].getY() + y);
      g.addEdge(a, b, shape.first, these, vlm::Color(0, 120, 0, 200));
      y += 12;
    }
  }
  // A self loop and an unknown shape number.
  const vlm::node n = g.addNode(20, 0, 1, 1, "2D - Square", vlm::Color(0, 0, 0));
  g.addEdge(n, n, 0, {{21, 2}, {19, 2}}, vlm::Color(0, 0, 0));
  g.addEdge(n, n, 999, {{21, 3}}, vlm::Color(0, 0, 0));
}

void markupAndNonAsciiLabels(ViewGraph& g) {
  const std::vector<std::string> labels = {
      "a < b && c > d",
      "<text>not an element</text>",
      "\"quoted\" and 'apostrophes' &amp; ]]> <!-- no comment --> <?pi?>",
      "\xC3\xA9t\xC3\xA9 \xE2\x86\x92 \xF0\x9F\x8C\xB3",  // Latin, an arrow, a symbol beyond the BMP
      "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E \xD8\xB9\xD8\xB1\xD8\xA8\xD9\x8A \xD0\x96",  // CJK, Arabic, Cyrillic
      "e\xCC\x81 combining, \xE2\x80\x8B zero width, \xC2\xA0 no-break",
      "tab\tand\nnew line",
      "control \x01\x1F and \xEF\xBF\xBF non-character",
  };
  float x = 0;
  for (const std::string& text : labels) {
    const vlm::node n = g.addNode(x, 0, 4, 4, "2D - Square", vlm::Color(255, 255, 255));
    g.setLabel(n, text, vlm::Color(0, 0, 0));
    x += 10;
  }
}

struct ValidityCase {
  const char* name;
  std::function<void(ViewGraph&)> build;
};
void PrintTo(const ValidityCase& c, std::ostream* os) { *os << c.name; }

class GeneratedDocuments : public SvgValidity, public ::testing::WithParamInterface<ValidityCase> {};

TEST_P(GeneratedDocuments, ValidateAgainstTheSvg11Dtd) {
  ViewGraph g;
  GetParam().build(g);
  const Validation v = check(GetParam().name, exportDocument(g.graph));
  EXPECT_TRUE(v.complaints.empty()) << "the DTD rejects the document:\n" << joined(v.complaints);
}

INSTANTIATE_TEST_SUITE_P(Svg11, GeneratedDocuments,
                         ::testing::Values(ValidityCase{"EmptyGraph", [](ViewGraph&) {}},
                                           ValidityCase{"EveryGlyph", everyGlyph},
                                           ValidityCase{"EveryEdgeShapeWithZeroToThreeBends", everyEdgeShape},
                                           ValidityCase{"MarkupAndNonAsciiLabels", markupAndNonAsciiLabels}),
                         [](const auto& info) { return std::string(info.param.name); });

// The filter must excuse the numeric ids and nothing else, or the test above
// would pass on anything.
TEST_F(SvgValidity, FilterExcusesNumericIdsOnlyAndKeepsEveryOtherComplaint) {
  ViewGraph g;
  const vlm::node a = g.addNode(0, 0, 2, 2, "2D - Circle", vlm::Color(0, 0, 0));
  const vlm::node b = g.addNode(5, 0, 2, 2, "2D - Circle", vlm::Color(0, 0, 0));
  g.addEdge(a, b, 0, {}, vlm::Color(0, 0, 0));
  const std::string document = exportDocument(g.graph);

  const Validation plain = check("FilterControlPlain", document);
  EXPECT_TRUE(plain.complaints.empty()) << joined(plain.complaints);
  // Node 0, node 1 and edge 0: three bad syntaxes and one repeated id.
  EXPECT_EQ(plain.excused.size(), 4u) << joined(plain.excused);

  std::string broken = document;
  broken.replace(broken.find("<desc>this is the group of nodes</desc>"), 0,
                 "<bogus/><circle r=\"1\" id=\"n7\"/><circle r=\"1\" id=\"n7\"/><circle r=\"1\" id=\"7x\"/>");
  const Validation spoiled = check("FilterControlSpoiled", broken);
  const std::string kept = joined(spoiled.complaints);
  EXPECT_NE(kept.find("No declaration for element bogus"), std::string::npos) << kept;
  EXPECT_NE(kept.find("ID n7 already defined"), std::string::npos) << kept;
  EXPECT_NE(kept.find("Syntax of value for attribute id of circle is not valid"), std::string::npos) << kept;
}

// The example a user meets first, through the command-line host.
TEST_F(SvgValidity, GalleryExampleExportedByTheCommandLineHost) {
  const fs::path program = fs::path(VLM_BIN_DIR) / "velmora-export";
  const fs::path example = fs::path(VLM_TEST_DATA_DIR).parent_path().parent_path() / "examples" / "gallery.graphml";
  if (!fs::exists(program) || !fs::exists(example))
    GTEST_SKIP() << "not built yet: " << program << " or " << example << " is missing";
  const fs::path file = outputFolder("svg_validity") / "gallery.svg";
  const ToolRun run = runProgram(program.string(), {"-q", example.string(), "-o", file.string()});
  ASSERT_TRUE(run.succeeded()) << program << " " << run.describe();
  const std::string document = readFile(file);
  ASSERT_FALSE(document.empty()) << file;
  const Validation v = validate(file, document, dtd_url);
  EXPECT_TRUE(v.complaints.empty()) << "the DTD rejects the gallery export:\n" << joined(v.complaints);
}

}  // namespace
