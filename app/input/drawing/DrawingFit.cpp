#include "DrawingFit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "DrawingViews.h"

namespace {

// What a tool draws where its file says nothing: a mid-tone fill with a
// darker border, grey edges.
constexpr vlm::Color default_fill(102, 153, 204);
constexpr vlm::Color default_edge(128, 128, 128);
constexpr double border_darkness = 0.55;
// 4 / 16, so 0.25 units; convertFactorSizes() also takes it as the width of a border whose factor
// is 1.
constexpr double default_border_width = DrawingFit::node_diameter / 16;
// The export's fixed label height and edge width.
constexpr double label_height = 1.5;
constexpr double edge_width = 0.5;
// igraph fits a layout into 600 pixels less a margin of 20 on each side.
constexpr double picture_pixels = 560;
// How many nodes the nearest-neighbour distance is measured for, at most.
constexpr size_t neighbour_sample = 2000;

// Takes a copy because nth_element reorders it. An even count gives the upper of the two middle
// values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  const size_t middle = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + long(middle), values.end());
  return values[middle];
}

struct Box {
  double x0, y0, x1, y1;
  double extent() const { return std::max(x1 - x0, y1 - y0); }
};

// Needs at least one point, since the box starts from points[0].
Box boxOf(const std::vector<vlm::Coord>& points) {
  Box box{points[0].getX(), points[0].getY(), points[0].getX(), points[0].getY()};
  for (const vlm::Coord& p : points) {
    box.x0 = std::min(box.x0, double(p.getX()));
    box.y0 = std::min(box.y0, double(p.getY()));
    box.x1 = std::max(box.x1, double(p.getX()));
    box.y1 = std::max(box.y1, double(p.getY()));
  }
  return box;
}

// Points by cell of a square grid over a box: those of cell c are
// members[starts[c]] to members[starts[c + 1]], in their order.
struct Grid {
  size_t side;
  double cell;
  std::vector<uint32_t> starts, members;

  Grid(const std::vector<vlm::Coord>& points, const Box& box, size_t cells_across)
      : side(cells_across), cell(box.extent() / double(cells_across)), starts(side * side + 1, 0),
        members(points.size()) {
    for (uint32_t i = 0; i < points.size(); ++i) ++starts[cellOf(points[i], box) + 1];
    for (size_t c = 1; c < starts.size(); ++c) starts[c] += starts[c - 1];
    std::vector<uint32_t> filled(starts.begin(), starts.end() - 1);
    for (uint32_t i = 0; i < points.size(); ++i) members[filled[cellOf(points[i], box)]++] = i;
  }
  size_t along(double v, double origin) const { return std::min(side - 1, size_t((v - origin) / cell)); }
  size_t cellOf(const vlm::Coord& p, const Box& box) const {
    return along(p.getY(), box.y0) * side + along(p.getX(), box.x0);
  }
};

size_t cellsAcross(size_t points) { return std::max<size_t>(1, size_t(std::sqrt(double(points)))); }

// Each place that the points of the grid stand at, once: nodes a file
// gives no position all stand at the origin. Empty when every point
// stands at a place of its own.
std::vector<vlm::Coord> placesOf(const std::vector<vlm::Coord>& points, const Grid& grid) {
  auto before = [&points](uint32_t a, uint32_t b) {
    return points[a].getX() != points[b].getX() ? points[a].getX() < points[b].getX()
                                                : points[a].getY() < points[b].getY();
  };
  auto same = [&points](uint32_t a, uint32_t b) {
    return points[a].getX() == points[b].getX() && points[a].getY() == points[b].getY();
  };
  // Most cells hold one point, or a few compared pair by pair.
  constexpr uint32_t few = 8;
  std::vector<vlm::Coord> places;
  places.reserve(points.size());
  std::vector<uint32_t> crowded;
  for (size_t c = 0; c + 1 < grid.starts.size(); ++c) {
    const uint32_t* first = grid.members.data() + grid.starts[c];
    const uint32_t* last = grid.members.data() + grid.starts[c + 1];
    if (last - first > few) {
      crowded.assign(first, last);
      std::sort(crowded.begin(), crowded.end(), before);
      for (size_t m = 0; m < crowded.size(); ++m)
        if (m == 0 || !same(crowded[m], crowded[m - 1])) places.push_back(points[crowded[m]]);
      continue;
    }
    for (const uint32_t* m = first; m != last; ++m)
      if (std::none_of(first, m, [&](uint32_t other) { return same(*m, other); })) places.push_back(points[*m]);
  }
  if (places.size() == points.size()) places.clear();
  return places;
}

// The median distance from a node to the nearest other place a node
// stands at, for a sample of the nodes, through a grid of about one place
// a cell, each place in it once.
double medianNearestNeighbour(const std::vector<vlm::Coord>& points) {
  const Box box = boxOf(points);
  if (box.extent() <= 0) return 0;
  const Grid of_points(points, box, cellsAcross(points.size()));
  // Only a cell of many points may hold many at one place.
  constexpr uint32_t crowded = 64;
  bool any_crowded = false;
  for (size_t c = 0; c + 1 < of_points.starts.size() && !any_crowded; ++c)
    any_crowded = of_points.starts[c + 1] - of_points.starts[c] > crowded;
  const std::vector<vlm::Coord> places = any_crowded ? placesOf(points, of_points) : std::vector<vlm::Coord>();
  const Grid of_places = places.empty() ? Grid({}, box, 1) : Grid(places, box, cellsAcross(places.size()));
  const std::vector<vlm::Coord>& where = places.empty() ? points : places;
  const Grid& grid = places.empty() ? of_points : of_places;
  const long side = long(grid.side);
  std::vector<double> distances;
  const size_t step = std::max<size_t>(1, points.size() / neighbour_sample);
  for (size_t i = 0; i < points.size(); i += step) {
    const double px = points[i].getX(), py = points[i].getY();
    const long cx = long(grid.along(px, box.x0)), cy = long(grid.along(py, box.y0));
    double best = INFINITY;
    auto visit = [&](long x, long y) {
      if (x < 0 || y < 0 || x >= side || y >= side) return;
      const size_t c = size_t(y) * grid.side + size_t(x);
      for (uint32_t m = grid.starts[c]; m < grid.starts[c + 1]; ++m) {
        const vlm::Coord& place = where[grid.members[m]];
        const double d = std::hypot(place.getX() - px, place.getY() - py);
        if (d > 0) best = std::min(best, d);
      }
    };
    // Rings of cells, each only its border, until no cell farther out can hold a nearer place.
    for (long ring = 0; ring < side && best > double(ring - 1) * grid.cell; ++ring) {
      if (ring == 0) {
        visit(cx, cy);
        continue;
      }
      for (long x = std::max(cx - ring, 0L); x <= std::min(cx + ring, side - 1); ++x) {
        visit(x, cy - ring);
        visit(x, cy + ring);
      }
      for (long y = std::max(cy - ring + 1, 0L); y <= std::min(cy + ring - 1, side - 1); ++y) {
        visit(cx - ring, y);
        visit(cx + ring, y);
      }
    }
    if (std::isfinite(best)) distances.push_back(best);
  }
  return median(distances);
}

std::vector<vlm::Coord> nodePositions(DrawingViews& views) {
  const vlm::LayoutProperty* layout = views.property<vlm::View::Layout>();
  std::vector<vlm::Coord> points(views.graph().numberOfNodes());
  for (uint32_t i = 0; i < points.size(); ++i) points[i] = layout->getNodeValue(vlm::node(i));
  return points;
}

// Opacity is kept; the default fill 102, 153, 204 becomes 56, 84, 112.
vlm::Color darker(const vlm::Color& color) {
  auto shade = [](uint8_t channel) { return uint8_t(std::lround(channel * border_darkness)); };
  return vlm::Color(shade(color.getR()), shade(color.getG()), shade(color.getB()), color.getA());
}

}  // namespace

double DrawingFit::medianSpacing(const std::vector<vlm::Coord>& points) {
  return points.empty() ? 0 : medianNearestNeighbour(points);
}

void DrawingFit::apply(const FitOptions& options, std::vector<std::string>& warnings) {
  if (_views.isOwn(vlm::View::Layout, true)) return;
  if (_views.givenForNodes(vlm::View::Layout) == 0 || _views.graph().numberOfNodes() == 0) {
    warnings.push_back("the file holds no node positions; every node is drawn at the origin");
    return;
  }
  if (_views.hints().sizes_in_picture_units || _views.hints().border_widths_in_picture_units) convertPictureSizes();
  _factor = options.automatic ? automaticFactor() : options.factor;
  scaleLayout(_factor);
  if (options.automatic && _views.hints().sizes_relative) fitRelativeSizes();
  if (_views.hints().sizes_are_factors) convertFactorSizes();
  giveDefaults();
}

double DrawingFit::automaticFactor() {
  const DrawingHints& hints = _views.hints();
  if (!hints.label_font_sizes.empty()) {
    const double fonts = median(std::vector<double>(hints.label_font_sizes.begin(), hints.label_font_sizes.end()));
    const double widths = median(std::vector<double>(hints.edge_widths.begin(), hints.edge_widths.end()));
    // Font 12 and edges 1 wide ask for 0.125 and 0.5; the root of the product is 0.25, which makes
    // labels 3 high, twice the target, and edges 0.25 wide, half of it.
    if (fonts > 0 && widths > 0) return std::sqrt(label_height / fonts * (edge_width / widths));
    if (fonts > 0) return label_height / fonts;
  }
  // Pixel sizes are in layout units by now and count here. If only a default for every node was
  // set, no node is marked as given, the median is 0 and the spacing below decides.
  if (_views.givenForNodes(vlm::View::Size) > 0 && !hints.sizes_relative && !hints.sizes_are_factors) {
    const double typical = medianGivenSize();
    if (typical > 0) return node_diameter / typical;
  }
  const double apart = medianNearestNeighbour(nodePositions(_views));
  // Neighbours 0.5 apart give 12 / 0.5 = 24.
  return apart > 0 ? spacing_in_diameters * node_diameter / apart : 1;
}

// The median of the larger side of the sizes the file gives.
double DrawingFit::medianGivenSize() {
  vlm::Graph& graph = _views.graph();
  const vlm::SizeProperty* sizes = _views.property<vlm::View::Size>();
  std::vector<double> extents;
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i)
    if (_views.sizeGiven(vlm::node(i))) {
      const vlm::Size& size = sizes->getNodeValue(vlm::node(i));
      extents.push_back(std::max(size.getW(), size.getH()));
    }
  return median(extents);
}

// Sizes in pixels of the tool's picture, in the layout's units.
void DrawingFit::convertPictureSizes() {
  vlm::Graph& graph = _views.graph();
  const double per_pixel = boxOf(nodePositions(_views)).extent() / picture_pixels;
  if (per_pixel <= 0) return;
  if (_views.hints().sizes_in_picture_units) {
    vlm::SizeProperty* sizes = _views.property<vlm::View::Size>();
    for (uint32_t i = 0; i < graph.numberOfNodes(); ++i) {
      if (!_views.sizeGiven(vlm::node(i))) continue;
      vlm::Size size = sizes->getNodeValue(vlm::node(i));
      size.setW(float(size.getW() * per_pixel));
      size.setH(float(size.getH() * per_pixel));
      sizes->setNodeValue(vlm::node(i), size);
    }
  }
  if (!_views.hints().border_widths_in_picture_units || _views.isOwn(vlm::View::BorderWidth, true)) return;
  vlm::DoubleProperty* widths = _views.property<vlm::View::BorderWidth>();
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i)
    widths->setNodeValue(vlm::node(i), widths->getNodeValue(vlm::node(i)) * per_pixel);
}

// The given sizes as proportions: the median node as large as a default one.
void DrawingFit::fitRelativeSizes() {
  vlm::Graph& graph = _views.graph();
  if (_views.isOwn(vlm::View::Size, true) || _views.givenForNodes(vlm::View::Size) == 0) return;
  vlm::SizeProperty* sizes = _views.property<vlm::View::Size>();
  const double typical = medianGivenSize();
  if (typical <= 0) return;
  // Sizes 2, 5 and 10 have the median 5, so f is 0.8 and they become 1.6, 4 and 8.
  const float f = float(node_diameter / typical);
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i)
    if (_views.sizeGiven(vlm::node(i))) {
      const vlm::Size& s = sizes->getNodeValue(vlm::node(i));
      sizes->setNodeValue(vlm::node(i), vlm::Size(s.getW() * f, s.getH() * f, s.getZ()));
    }
}

// Sizes and border widths that are factors of the standard ones, as the
// export draws them.
void DrawingFit::convertFactorSizes() { multiplySizesAndBorders(float(node_diameter), default_border_width); }

// The sizes the file gives and its border widths, each times its factor.
void DrawingFit::multiplySizesAndBorders(float size_factor, double width_factor) {
  // Serves both the layout's scale and the conversion of factors, where a size of 2 becomes 8 and
  // a border of 2 becomes 0.5.
  vlm::Graph& graph = _views.graph();
  if (!_views.isOwn(vlm::View::Size, true) && _views.givenForNodes(vlm::View::Size) > 0) {
    vlm::SizeProperty* sizes = _views.property<vlm::View::Size>();
    for (uint32_t i = 0; i < graph.numberOfNodes(); ++i) {
      if (!_views.sizeGiven(vlm::node(i))) continue;
      const vlm::Size& s = sizes->getNodeValue(vlm::node(i));
      sizes->setNodeValue(vlm::node(i), vlm::Size(s.getW() * size_factor, s.getH() * size_factor, s.getZ()));
    }
  }
  // Border widths have no mark per node, so once the file gives one, every node's width is
  // multiplied, defaults included.
  if (!_views.isOwn(vlm::View::BorderWidth, true) && _views.givenForNodes(vlm::View::BorderWidth) > 0) {
    vlm::DoubleProperty* widths = _views.property<vlm::View::BorderWidth>();
    for (uint32_t i = 0; i < graph.numberOfNodes(); ++i)
      widths->setNodeValue(vlm::node(i), widths->getNodeValue(vlm::node(i)) * width_factor);
  }
}

void DrawingFit::scaleLayout(double factor) {
  if (factor == 1) return;
  vlm::Graph& graph = _views.graph();
  const float f = float(factor);
  vlm::LayoutProperty* layout = _views.property<vlm::View::Layout>();
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i) {
    const vlm::Coord& c = layout->getNodeValue(vlm::node(i));
    layout->setNodeValue(vlm::node(i), vlm::Coord(c.getX() * f, c.getY() * f, c.getZ() * f));
  }
  for (uint32_t i = 0; i < graph.numberOfEdges(); ++i) {
    std::vector<vlm::Coord> bends = layout->getEdgeValue(vlm::edge(i));
    if (bends.empty()) continue;
    for (vlm::Coord& bend : bends) bend = vlm::Coord(bend.getX() * f, bend.getY() * f, bend.getZ() * f);
    layout->setEdgeValue(vlm::edge(i), std::move(bends));
  }
  // Factors refer to the standard node, not the layout; scaling them here as well would make the
  // nodes' final size depend on the layout's factor.
  if (_views.hints().sizes_are_factors) return;
  multiplySizesAndBorders(f, factor);
}

// Only views that the file leaves out entirely get a default: a view the
// file gives for some nodes keeps the host's default for the others.
void DrawingFit::giveDefaults() {
  vlm::Graph& graph = _views.graph();
  auto leftOut = [this](vlm::View v, bool of_nodes) {
    return !_views.isOwn(v, of_nodes) && (of_nodes ? _views.givenForNodes(v) : _views.givenForEdges(v)) == 0;
  };
  // Unlike the views below, size is filled node by node: a node without its own mark gets the
  // standard size even where others have theirs.
  if (!_views.isOwn(vlm::View::Size, true)) {
    vlm::SizeProperty* sizes = _views.property<vlm::View::Size>();
    const vlm::Size standard{float(node_diameter), float(node_diameter), 1};
    if (_views.givenForNodes(vlm::View::Size) == 0)
      sizes->setAllNodeValue(standard);
    else
      for (uint32_t i = 0; i < graph.numberOfNodes(); ++i)
        if (!_views.sizeGiven(vlm::node(i))) sizes->setNodeValue(vlm::node(i), standard);
  }
  const bool fill_left_out = leftOut(vlm::View::Color, true);
  if (fill_left_out) _views.property<vlm::View::Color>()->setAllNodeValue(default_fill);
  // Borders follow the fills: a node filled 200, 100, 0 gets a border of 110, 55, 0.
  if (leftOut(vlm::View::BorderColor, true)) {
    vlm::ColorProperty* borders = _views.property<vlm::View::BorderColor>();
    if (fill_left_out) {
      borders->setAllNodeValue(darker(default_fill));
    } else {
      const vlm::ColorProperty* fills = _views.property<vlm::View::Color>();
      for (uint32_t i = 0; i < graph.numberOfNodes(); ++i)
        borders->setNodeValue(vlm::node(i), darker(fills->getNodeValue(vlm::node(i))));
    }
  }
  if (leftOut(vlm::View::BorderWidth, true)) _views.property<vlm::View::BorderWidth>()->setAllNodeValue(default_border_width);
  // Nodes and edges are judged apart, so a file that colours only its nodes still gets grey edges.
  if (leftOut(vlm::View::Color, false)) _views.property<vlm::View::Color>()->setAllEdgeValue(default_edge);
}
