// Nothing the program draws crosses the edge of the canvas: for every
// example and every test drawing, each figure with its whole border, each
// edge with its stroke and each label as wide as the common fonts draw it
// lies within the canvas, and the frame is no wider than that. Read from
// the document itself, figure by figure under the frame's transform; and
// once more by a renderer that draws the document with room around it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <regex>
#include <string>
#include <vector>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <vlm/DrawingTools.h>

#include "PngImage.h"
#include "ProgramTests.h"
#include "SvgRender.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// SVG's default stroke-miterlimit.
constexpr double miter_limit = 4;

struct Point {
  double x, y;
};

/// What a document covers, in the coordinates of its frame group.
struct Cover {
  double lo[2] = {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  double hi[2] = {-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  void add(double x, double y, double pad = 0) { add(x - pad, x + pad, y - pad, y + pad); }
  void add(double x0, double x1, double y0, double y1) {
    lo[0] = std::min(lo[0], x0);
    hi[0] = std::max(hi[0], x1);
    lo[1] = std::min(lo[1], y0);
    hi[1] = std::max(hi[1], y1);
  }
};

std::vector<double> numbers(const QString& text) {
  std::vector<double> values;
  static const QRegularExpression number(R"([-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?)");
  auto matches = number.globalMatch(text);
  while (matches.hasNext()) values.push_back(matches.next().captured().toDouble());
  return values;
}

double number(const QXmlStreamAttributes& attributes, const char* name, double otherwise = 0) {
  const QStringView value = attributes.value(QLatin1String(name));
  return value.isNull() ? otherwise : value.toDouble();
}

// A figure's rotate(angle, cx, cy), turning points about (cx, cy).
struct Turn {
  double c = 1, s = 0, cx = 0, cy = 0;
  explicit Turn(const QXmlStreamAttributes& attributes) {
    const std::vector<double> v = numbers(attributes.value(QLatin1String("transform")).toString());
    if (v.size() != 3) return;
    const double r = v[0] * M_PI / 180;
    c = std::cos(r);
    s = std::sin(r);
    cx = v[1];
    cy = v[2];
  }
  Point operator()(Point p) const {
    const double dx = p.x - cx, dy = p.y - cy;
    return {cx + dx * c - dy * s, cy + dx * s + dy * c};
  }
};

double strokeWidth(const QXmlStreamAttributes& attributes) {
  if (!attributes.hasAttribute(QLatin1String("stroke"))) return 0;
  return number(attributes, "stroke-width", 1);
}

// A closed convex outline stroked sw wide with miter joins, as SVG draws it.
void addStrokedPolygon(Cover& cover, const std::vector<Point>& corners, double sw) {
  const size_t n = corners.size();
  const double half = sw / 2;
  double area = 0;
  for (size_t i = 0; i < n; ++i)
    area += corners[i].x * corners[(i + 1) % n].y - corners[(i + 1) % n].x * corners[i].y;
  for (size_t i = 0; i < n; ++i) {
    const Point p = corners[i], a = corners[(i + n - 1) % n], b = corners[(i + 1) % n];
    cover.add(p.x, p.y);
    if (half == 0) continue;
    const double la = std::hypot(p.x - a.x, p.y - a.y), lb = std::hypot(b.x - p.x, b.y - p.y);
    if (area == 0 || la == 0 || lb == 0) {
      cover.add(p.x, p.y, miter_limit * half);
      continue;
    }
    // The inside lies left of each side of a counter-clockwise outline.
    const double side = area > 0 ? 1 : -1;
    const Point na{side * (p.y - a.y) / la, -side * (p.x - a.x) / la};
    const Point nb{side * (b.y - p.y) / lb, -side * (b.x - p.x) / lb};
    cover.add(p.x + half * na.x, p.y + half * na.y);
    cover.add(p.x + half * nb.x, p.y + half * nb.y);
    // The angle between the sides, and the miter's length over the stroke width.
    const double cos_turn = na.x * nb.x + na.y * nb.y;
    const double sin_half_angle = std::sqrt((1 + cos_turn) / 2);
    if (sin_half_angle > 0 && 1 / sin_half_angle <= miter_limit) {
      const double bx = na.x + nb.x, by = na.y + nb.y, bl = std::hypot(bx, by);
      cover.add(p.x + bx / bl * half / sin_half_angle, p.y + by / bl * half / sin_half_angle);
    }
  }
}

void addEllipse(Cover& cover, double cx, double cy, double rx, double ry, double sw, const Turn& turn) {
  const Point centre = turn({cx, cy});
  const double ex = std::hypot(rx * turn.c, ry * turn.s) + sw / 2, ey = std::hypot(rx * turn.s, ry * turn.c) + sw / 2;
  cover.add(centre.x - ex, centre.x + ex, centre.y - ey, centre.y + ey);
}

// An open line of points stroked sw wide: butt ends, joins within the miter limit.
void addStroke(Cover& cover, const std::vector<double>& xy, double sw) {
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    const bool end = i == 0 || i + 3 >= xy.size();
    cover.add(xy[i], xy[i + 1], end ? sw / 2 : miter_limit * sw / 2);
  }
}

/// A document read: its canvas, its frame and what it covers.
struct Drawn {
  double width = 0, height = 0, tx = 0, ty = 0;
  Cover cover;
  size_t labels = 0;
  std::string fault;
};

Drawn readDocument(const std::string& svg) {
  Drawn drawn;
  QXmlStreamReader xml(QString::fromStdString(svg));
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const QString name = xml.name().toString();
    const QXmlStreamAttributes a = xml.attributes();
    const Turn turn(a);
    const double sw = strokeWidth(a);
    if (name == "svg") {
      drawn.width = number(a, "width");
      drawn.height = number(a, "height");
    } else if (name == "g" && a.hasAttribute(QLatin1String("transform"))) {
      const std::vector<double> v = numbers(a.value(QLatin1String("transform")).toString());
      if (v.size() < 2) drawn.fault = "a frame without its translation";
      drawn.tx = v.empty() ? 0 : v[0];
      drawn.ty = v.size() < 2 ? 0 : v[1];
    } else if (name == "ellipse") {
      addEllipse(drawn.cover, number(a, "cx"), number(a, "cy"), std::fabs(number(a, "rx")), std::fabs(number(a, "ry")),
                 sw, turn);
    } else if (name == "circle") {
      const double r = std::fabs(number(a, "r"));
      addEllipse(drawn.cover, number(a, "cx"), number(a, "cy"), r, r, sw, turn);
    } else if (name == "rect" && a.value(QLatin1String("fill")) != QLatin1String("white")) {
      const double x = number(a, "x"), y = number(a, "y"), w = number(a, "width"), h = number(a, "height");
      addStrokedPolygon(drawn.cover, {turn({x, y}), turn({x + w, y}), turn({x + w, y + h}), turn({x, y + h})}, sw);
    } else if (name == "polygon") {
      const std::vector<double> v = numbers(a.value(QLatin1String("points")).toString());
      std::vector<Point> corners;
      for (size_t i = 0; i + 1 < v.size(); i += 2) corners.push_back(turn({v[i], v[i + 1]}));
      addStrokedPolygon(drawn.cover, corners, sw);
    } else if (name == "line") {
      addStroke(drawn.cover, {number(a, "x1"), number(a, "y1"), number(a, "x2"), number(a, "y2")}, sw);
    } else if (name == "polyline") {
      addStroke(drawn.cover, numbers(a.value(QLatin1String("points")).toString()), sw);
    } else if (name == "path") {
      // The curves of "M p Q c p c p" lie within the hull of their points.
      addStroke(drawn.cover, numbers(a.value(QLatin1String("d")).toString()), sw);
    } else if (name == "text") {
      // Drawn upright under scale(1,-1): the baseline lies at -y in the frame.
      const double x = number(a, "x"), baseline = -number(a, "y"), size = number(a, "font-size");
      const std::string text = xml.readElementText().toStdString();
      vlm::TextReach reach;
      if (vlm::labelTextReach(text, reach)) {
        drawn.cover.add(x - reach.left * size, x + reach.right * size, baseline - reach.below * size,
                        baseline + reach.above * size);
        ++drawn.labels;
      }
    }
  }
  if (xml.hasError()) drawn.fault = xml.errorString().toStdString();
  return drawn;
}

/// A drawing to export, a file or a text the test writes, with the program's arguments.
struct Drawing {
  std::string name;
  fs::path file;
  std::vector<std::string> args;
  std::string text;
};
void PrintTo(const Drawing& d, std::ostream* os) { *os << d.name; }

std::vector<fs::path> filesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::exists(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Short labels in the view, long names and wide borders beside them: nodes
// at the right, bottom and top edges, a sharp triangle, a turned square.
const std::string names = graphml_head + R"(
<key id="l" for="node" attr.name="viewLayout" attr.type="string"/>
<key id="s" for="node" attr.name="viewSize" attr.type="string"><default>4,4</default></key>
<key id="g" for="node" attr.name="viewShape" attr.type="string"><default>2D - Triangle</default></key>
<key id="t" for="node" attr.name="viewLabel" attr.type="string"/>
<key id="n" for="node" attr.name="name" attr.type="string"/>
<key id="p" for="node" attr.name="pen" attr.type="double"><default>3</default></key>
<key id="r" for="node" attr.name="viewRotation" attr.type="string"/>
<graph edgedefault="directed">
<node id="a"><data key="l">0,0</data><data key="t">a</data><data key="n">Alexandria on the Nile</data></node>
<node id="b"><data key="l">30,2</data><data key="t">b</data><data key="n">Bab el-Mandeb &#x2014; Ãtat</data>
  <data key="s">1,12</data></node>
<node id="c"><data key="l">15,-20</data><data key="g">2D - Square</data><data key="r">33</data>
  <data key="n">ÐÐ¸ÑÐ¸Ð»Ð»Ð¸ÑÐ° ä¸­æ</data></node>
</graph></graphml>
)";

// Every drawing of examples/ whatever its format, the test drawings of
// tests/data that the program exports, and a label chosen with --param.
std::vector<Drawing> drawings() {
  std::vector<Drawing> all;
  for (const fs::path& file : filesIn(VLM_EXAMPLES_DIR))
    if (file.extension() != ".png" && file.extension() != ".svg")
      all.push_back({"Example_" + file.filename().string(), file, {}, ""});
  for (const char* folder : {"seeds", "regressions"})
    for (const fs::path& file : filesIn(fs::path(VLM_TEST_DATA_DIR) / "fuzz" / folder))
      all.push_back({std::string("Fuzz_") + folder + "_" + file.filename().string(), file, {}, ""});
  all.push_back({"LabelChosenWithParam", "names.graphml", {"--param", "Element's label property=name"}, names});
  all.push_back({"BorderChosenWithParam", "names.graphml", {"--param", "Element's border width property=pen"}, names});
  return all;
}

class CanvasFrame : public testing::TestWithParam<Drawing> {
protected:
  // The document, or nothing for a drawing the program refuses.
  bool exported(std::string& document) {
    const Drawing& d = GetParam();
    const fs::path folder = freshFolder(), out = folder / "out.svg";
    fs::path input = d.file;
    if (!d.text.empty()) {
      input = folder / d.file;
      writeFile(input, d.text);
    }
    std::vector<std::string> args = {input.string(), "-q", "-o", out.string()};
    args.insert(args.end(), d.args.begin(), d.args.end());
    const ToolRun run = velmoraExport(args);
    if (run.exit_code == 2 && d.name.rfind("Fuzz_", 0) == 0) return false;
    EXPECT_TRUE(run.succeeded()) << run.describe();
    document = readFile(out);
    return run.succeeded();
  }
};

TEST_P(CanvasFrame, HoldsEveryFigureBorderAndLabelTightly) {
  std::string document;
  if (!exported(document)) GTEST_SKIP() << "the program refuses this drawing";
  const Drawn drawn = readDocument(document);
  ASSERT_EQ(drawn.fault, "");
  ASSERT_TRUE(std::isfinite(drawn.cover.lo[0])) << "nothing drawn";
  // On the canvas: x + tx across, ty - y down.
  const double left = drawn.cover.lo[0] + drawn.tx, right = drawn.cover.hi[0] + drawn.tx;
  const double top = drawn.ty - drawn.cover.hi[1], bottom = drawn.ty - drawn.cover.lo[1];
  // The canvas's numbers have six digits.
  const double slack = 1e-5 * (drawn.width + drawn.height) + 1e-6 * (std::fabs(drawn.tx) + std::fabs(drawn.ty));
  SCOPED_TRACE("canvas " + std::to_string(drawn.width) + " x " + std::to_string(drawn.height) + ", drawn from (" +
               std::to_string(left) + ", " + std::to_string(top) + ") to (" + std::to_string(right) + ", " +
               std::to_string(bottom) + "), " + std::to_string(drawn.labels) + " labels");
  EXPECT_GE(left, -slack);
  EXPECT_GE(top, -slack);
  EXPECT_LE(right, drawn.width + slack);
  EXPECT_LE(bottom, drawn.height + slack);
  // And touches every edge: the frame leaves no room beyond what is drawn.
  EXPECT_LE(left, slack);
  EXPECT_LE(top, slack);
  EXPECT_GE(right, drawn.width - slack);
  EXPECT_GE(bottom, drawn.height - slack);
}

// Drawn by rsvg-convert with a margin around the canvas, no ink lies in the margin.
TEST_P(CanvasFrame, RendererDrawsNothingBeyondTheCanvas) {
  const std::string rsvg = findProgram("rsvg-convert");
  if (rsvg.empty())
    GTEST_SKIP() << "rsvg-convert not found: install the Debian package librsvg2-bin (scripts/test installs it as root)";
  std::string document;
  if (!exported(document)) GTEST_SKIP() << "the program refuses this drawing";
  const Drawn drawn = readDocument(document);
  ASSERT_GT(drawn.width, 0);
  ASSERT_GT(drawn.height, 0);
  // About 1000 pixels across the longer side, and a margin a tenth as wide.
  const double zoom = 1000 / std::max(drawn.width, drawn.height);
  const double margin = 0.1 * std::max(drawn.width, drawn.height);
  const std::regex root(R"(<svg width="[^"]*" height="[^"]*")");
  std::string framed = std::regex_replace(
      document, root,
      "<svg width=\"" + std::to_string(drawn.width + 2 * margin) + "\" height=\"" +
          std::to_string(drawn.height + 2 * margin) + "\"",
      std::regex_constants::format_first_only);
  const size_t after_root = framed.find('>', framed.find("<svg")) + 1;
  framed.insert(after_root, "<g transform=\"translate(" + std::to_string(margin) + "," + std::to_string(margin) + ")\">");
  framed.insert(framed.rfind("</svg>"), "</g>");
  const PngImage image = renderWithRsvg(rsvg, "canvas_frame", safeName(GetParam().name), framed, zoom);
  ASSERT_TRUE(image.error.empty()) << image.error;
  // Pixels a pixel or more outside the canvas must be clear.
  const double x0 = margin * zoom - 1, y0 = margin * zoom - 1;
  const double x1 = (margin + drawn.width) * zoom + 1, y1 = (margin + drawn.height) * zoom + 1;
  long outside = 0;
  std::string first;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if ((x + 1 < x0 || x > x1 || y + 1 < y0 || y > y1) && image.at(x, y).a > 0 && outside++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  EXPECT_EQ(outside, 0) << "pixels drawn beyond the canvas, the first at " << first << " of the picture left in "
                        << outputFolder("canvas_frame").string();
}

INSTANTIATE_TEST_SUITE_P(Drawings, CanvasFrame, testing::ValuesIn(drawings()),
                         [](const testing::TestParamInfo<Drawing>& info) { return safeName(info.param.name); });

}  // namespace
