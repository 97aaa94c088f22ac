// Exported documents drawn by real renderers, checked pixel by pixel.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QTemporaryDir>
#include <QUrl>

#include "ExternalTool.h"
#include "PngImage.h"
#include "SvgRender.h"
#include "SvgTestSupport.h"
#include "ViewGraph.h"

namespace {

using namespace testing_support;
namespace fs = std::filesystem;

const vlm::Color red(255, 0, 0), blue(0, 0, 255), green(0, 160, 0);

bool isRed(const Rgba& p) { return p.a > 200 && p.r > 200 && p.g < 60 && p.b < 60; }
bool isBlue(const Rgba& p) { return p.a > 200 && p.b > 150 && p.r < 100 && p.g < 100; }
bool isGreen(const Rgba& p) { return p.a > 200 && p.g > 100 && p.r < 80 && p.b < 80; }
bool isOpaqueWhite(const Rgba& p) { return p.a == 255 && p.r == 255 && p.g == 255 && p.b == 255; }

/// Where the pixels of one kind lie, in picture pixels from the top left.
struct Ink {
  int left = 0, top = 0, right = -1, bottom = -1;
  long count = 0;
  std::vector<int> row_widths;  // pixels of the kind per row, from top

  std::string text() const {
    return count == 0 ? std::string("no ink")
                      : std::to_string(count) + " px in x " + std::to_string(left) + ".." + std::to_string(right) +
                            ", y " + std::to_string(top) + ".." + std::to_string(bottom);
  }
};

Ink inkOf(const PngImage& image, const std::function<bool(const Rgba&)>& kind) {
  Ink ink;
  ink.left = image.width;
  ink.top = image.height;
  ink.row_widths.assign(size_t(image.height), 0);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (kind(image.at(x, y))) {
        ++ink.count;
        ++ink.row_widths[size_t(y)];
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

long inkNear(const PngImage& image, double cx, double cy, double radius, bool (*kind)(const Rgba&)) {
  long count = 0;
  for (int y = std::max(0, int(cy - radius)); y <= std::min(image.height - 1, int(cy + radius)); ++y)
    for (int x = std::max(0, int(cx - radius)); x <= std::min(image.width - 1, int(cx + radius)); ++x)
      if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= radius && kind(image.at(x, y))) ++count;
  return count;
}

/// Maps graph points to picture pixels the way the document frame should:
/// the box's upper left corner at the picture's top left, y pointing up.
struct Frame {
  double x0, y1, zoom;
  double px(double x) const { return (x - x0) * zoom; }
  double py(double y) const { return (y1 - y) * zoom; }
};

// The scene both renderers draw: a red square in the upper right of the box
// labelled "T", and a clear node that stretches the box to the origin.
constexpr int scene_zoom = 20;
const Frame scene_frame{0, 12, scene_zoom};
const int scene_width = 18, scene_height = 12;

void buildScene(ViewGraph& g) {
  g.addNode(2, 2, 4, 4, "2D - Square", ViewGraph::clear);
  const vlm::node n = g.addNode(15, 9, 6, 6, "2D - Square", red);  // x 12..18, y 6..12
  // The baseline lies half a node height below the node: y 4.5, from x 13.5.
  g.setLabel(n, "T", blue);
}

void expectRedNodeInTheUpperRight(const PngImage& image) {
  const Ink node = inkOf(image, isRed);
  SCOPED_TRACE("red " + node.text());
  ASSERT_GT(node.count, 0);
  EXPECT_NEAR(node.left, scene_frame.px(12), 2);
  EXPECT_NEAR(node.right, scene_frame.px(18) - 1, 2);
  EXPECT_NEAR(node.top, scene_frame.py(12), 2);
  EXPECT_NEAR(node.bottom, scene_frame.py(6) - 1, 2);
}

void expectLabelUprightBelowTheNode(const PngImage& image) {
  const Ink node = inkOf(image, isRed);
  const Ink label = inkOf(image, isBlue);
  SCOPED_TRACE("red " + node.text() + "; blue " + label.text());
  ASSERT_GT(label.count, 20) << "the label left (almost) no ink";
  EXPECT_GT(label.top, node.bottom) << "the label's ink must lie below its node";
  // Upright letters stand on the baseline; mirrored ones would hang from it.
  EXPECT_LE(label.bottom, scene_frame.py(4.5) + 2);
  EXPECT_GE(label.left, scene_frame.px(13.5) - 2);
  // The bar of an upright "T" is its widest row and sits on top.
  const auto rows = label.row_widths.begin();
  const auto widest = std::max_element(rows + label.top, rows + label.bottom + 1);
  EXPECT_LT(widest - rows, label.top + (label.bottom - label.top) / 3)
      << "the widest row of \"T\" is not at its top: the label is upside down";
}

class RsvgRendering : public ::testing::Test {
protected:
  void SetUp() override {
    rsvg = findProgram("rsvg-convert");
    if (rsvg.empty())
      GTEST_SKIP() << "rsvg-convert not found: install the Debian package librsvg2-bin "
                      "(scripts/test installs it as root)";
  }

  PngImage render(const std::string& name, const std::string& document, double zoom) {
    return renderWithRsvg(rsvg, "svg_rendering", name, document, zoom);
  }

  std::string rsvg;
};

TEST_F(RsvgRendering, NodeInTheUpperRightOfItsLayoutAppearsInTheUpperRight) {
  ViewGraph g;
  buildScene(g);
  const PngImage image = render("scene_position", exportDocument(g.graph), scene_zoom);
  ASSERT_TRUE(image.error.empty()) << image.error;
  EXPECT_EQ(image.width, scene_width * scene_zoom);
  EXPECT_EQ(image.height, scene_height * scene_zoom);
  expectRedNodeInTheUpperRight(image);
}

TEST_F(RsvgRendering, LabelReadsUprightBelowItsNode) {
  ViewGraph g;
  buildScene(g);
  const PngImage image = render("scene_label", exportDocument(g.graph), scene_zoom);
  ASSERT_TRUE(image.error.empty()) << image.error;
  expectLabelUprightBelowTheNode(image);
}

// The background must cover the canvas wherever the box lies.
struct BoxCase {
  const char* name;
  float x0, y0;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name << " (" << c.x0 << "," << c.y0 << ")"; }

class RsvgBackground : public RsvgRendering, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(RsvgBackground, CoversTheWholeCanvas) {
  const BoxCase& c = GetParam();
  ViewGraph g;
  // Two clear nodes span a 100 x 60 box from (x0, y0): only the background paints.
  g.addNode(c.x0 + 5, c.y0 + 5, 10, 10, "2D - Square", ViewGraph::clear);
  g.addNode(c.x0 + 95, c.y0 + 55, 10, 10, "2D - Square", ViewGraph::clear);
  const PngImage image = render(std::string("background_") + c.name, exportDocument(g.graph), 1);
  ASSERT_TRUE(image.error.empty()) << image.error;
  ASSERT_EQ(image.width, 100);
  ASSERT_EQ(image.height, 60);
  long uncovered = 0;
  std::string first;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (!isOpaqueWhite(image.at(x, y)) && uncovered++ == 0)
        first = "(" + std::to_string(x) + "," + std::to_string(y) + ") alpha " + std::to_string(image.at(x, y).a);
  EXPECT_EQ(uncovered, 0) << "pixels not covered by the white background, the first at " << first;
}

INSTANTIATE_TEST_SUITE_P(Boxes, RsvgBackground,
                         ::testing::Values(BoxCase{"AtTheOrigin", 0, 0}, BoxCase{"AwayFromTheOrigin", 100, 200},
                                           BoxCase{"BelowAndLeftOfTheOrigin", -300, -250},
                                           BoxCase{"AroundTheOrigin", -40, -20}),
                         [](const auto& info) { return std::string(info.param.name); });

// Every edge shape with 0 to 3 bends must end on its target: clear nodes let
// the stroke show up to the centres.
struct EdgeCase {
  int shape;
  size_t bends;
};
void PrintTo(const EdgeCase& c, std::ostream* os) {
  *os << vlm::GlGraphStaticData::edgeShapeName(c.shape) << " with " << c.bends << " bends";
}

std::vector<EdgeCase> edgeCases() {
  std::vector<EdgeCase> cases;
  for (const auto& shape : vlm::GlGraphStaticData::edgeShapes())
    for (size_t k = 0; k <= 3; ++k) cases.push_back({shape.first, k});
  return cases;
}

std::string edgeCaseName(const ::testing::TestParamInfo<EdgeCase>& info) {
  std::string name;
  for (char c : vlm::GlGraphStaticData::edgeShapeName(info.param.shape))
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name + "_" + std::to_string(info.param.bends) + "Bends";
}

class RsvgEdge : public RsvgRendering, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(RsvgEdge, ReachesItsTarget) {
  const EdgeCase& c = GetParam();
  const std::vector<vlm::Coord> all_bends = {{6, 9}, {10, 1}, {14, 9}};
  ViewGraph g;
  const vlm::node source = g.addNode(2, 5, 2, 2, "2D - Circle", ViewGraph::clear);
  const vlm::node target = g.addNode(18, 5, 2, 2, "2D - Circle", ViewGraph::clear);
  g.addEdge(source, target, c.shape, std::vector<vlm::Coord>(all_bends.begin(), all_bends.begin() + c.bends), green);
  const PngImage image = render("edge_" + edgeCaseName({c, 0}), exportDocument(g.graph), scene_zoom);
  ASSERT_TRUE(image.error.empty()) << image.error;

  // The box runs from x 1 and up to y 6, or to y 10 once a bend at y 9
  // reaches there: the stroke's join at a bend may stick out by one unit.
  const Frame frame{1, c.bends >= 1 ? 10.0 : 6.0, scene_zoom};
  const double radius = 0.75 * scene_zoom;
  const long at_target = inkNear(image, frame.px(18), frame.py(5), radius, isGreen);
  const long at_source = inkNear(image, frame.px(2), frame.py(5), radius, isGreen);
  SCOPED_TRACE("green " + inkOf(image, isGreen).text());
  EXPECT_GT(at_source, 40) << "the edge does not leave its source";
  EXPECT_GT(at_target, 40) << "the edge stops short of its target";
}

INSTANTIATE_TEST_SUITE_P(Shapes, RsvgEdge, ::testing::ValuesIn(edgeCases()), edgeCaseName);

// A browser engine, headless, on the same scene.
class ChromiumRendering : public ::testing::Test {
protected:
  void SetUp() override {
    chromium = findProgram("chromium");
    if (chromium.empty())
      GTEST_SKIP() << "chromium not found: install the Debian package chromium (scripts/test installs it as root)";
  }

  /// A screenshot of the document, at the picture size the scene has, with a fresh profile.
  PngImage screenshot(const std::string& name, const std::string& document) {
    const fs::path dir = outputFolder("svg_rendering");
    const fs::path svg = dir / (name + ".svg"), png = dir / (name + ".chromium.png");
    writeFile(svg, document);
    fs::remove(png);
    PngImage image;
    QTemporaryDir profile;
    if (!profile.isValid()) {
      image.error = "no temporary folder for the browser profile";
      return image;
    }
    std::vector<std::string> args = {"--headless", "--disable-gpu", "--no-first-run",
                                     "--disable-background-networking",
                                     "--user-data-dir=" + profile.path().toStdString()};
    // The sandbox refuses to start as root.
    if (geteuid() == 0) args.push_back("--no-sandbox");
    args.insert(args.end(),
                {"--hide-scrollbars", "--force-device-scale-factor=" + std::to_string(scene_zoom),
                 "--window-size=" + std::to_string(scene_width) + "," + std::to_string(scene_height),
                 "--screenshot=" + png.string(),
                 QUrl::fromLocalFile(QString::fromStdString(svg.string())).toString().toStdString()});
    const ToolRun run = runProgram(chromium, args);
    if (!run.finished || !fs::exists(png))
      image.error = "chromium wrote no screenshot; it " + run.describe();
    else
      image = decodePng(readFile(png));
    if (!image.error.empty()) image.error += " (" + png.string() + ")";
    return image;
  }

  std::string chromium;
};

TEST_F(ChromiumRendering, SceneIsDrawnUprightWithTheNodeInTheUpperRight) {
  // Some headless builds paint only part of the window at some sizes (this
  // one, at heights from 88 to 144 pixels): a black page of the scene's size
  // must come back all black before the scene's pixels mean anything.
  const std::string size =
      "width=\"" + std::to_string(scene_width) + "\" height=\"" + std::to_string(scene_height) + "\"";
  const PngImage control = screenshot("chromium_control", "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size +
                                                              "><rect " + size + " fill=\"black\"/></svg>\n");
  ASSERT_TRUE(control.error.empty()) << control.error;
  ASSERT_EQ(control.width, scene_width * scene_zoom);
  ASSERT_EQ(control.height, scene_height * scene_zoom);
  const Ink painted = inkOf(control, [](const Rgba& p) { return p.r < 30 && p.g < 30 && p.b < 30; });
  ASSERT_EQ(painted.count, long(control.width) * control.height)
      << "chromium's screenshot does not show its whole window (black " << painted.text()
      << "): the browser, not the document, is at fault";

  ViewGraph g;
  buildScene(g);
  const PngImage image = screenshot("scene", exportDocument(g.graph));
  ASSERT_TRUE(image.error.empty()) << image.error;
  ASSERT_EQ(image.width, scene_width * scene_zoom);
  ASSERT_EQ(image.height, scene_height * scene_zoom);
  expectRedNodeInTheUpperRight(image);
  expectLabelUprightBelowTheNode(image);
}

}  // namespace
