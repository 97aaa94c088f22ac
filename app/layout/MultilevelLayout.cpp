#include "MultilevelLayout.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <vlm/Vec3f.h>

#include "EdgeCrossings.h"
#include "GraphHierarchy.h"
#include "LayoutRandom.h"
#include "OverlapRemoval.h"
#include "ParallelRange.h"
#include "PointTree.h"
#include "SparseStress.h"
#include "StressRefinement.h"
#include "input/drawing/DrawingFit.h"

namespace {

// Hu's spring-electrical model with the natural edge length 1: a pull of
// d² along an edge, a push of repulsion / d² between any two nodes.
constexpr double repulsion = 0.2;
// Barnes and Hut's opening criterion: a cell whose side is below this
// share of its distance acts as one point.
constexpr double opening = 1.0;
// The step grows after five iterations that lowered the energy, shrinks
// after one that did not, and the level ends when it is this small.
constexpr double cooling = 0.9;
constexpr unsigned improvements_to_grow = 5;
constexpr double last_step = 0.02;
constexpr double first_step_coarsest = 1.0;
constexpr double first_step_finer = 0.3;
// How far apart the two nodes that a coarser node stood for start.
constexpr double jitter = 0.1;
constexpr unsigned most_threads = 16;

// Fewer iterations where each costs more: the levels below start close to
// their end. The share of the work a level is, for the progress, follows.
unsigned mostIterations(uint32_t nodes, bool coarsest) {
  if (coarsest) return 300;
  if (nodes <= 2000) return 200;
  if (nodes <= 50000) return 100;
  return 60;
}

struct Work {
  double total = 0;
  double done = 0;
  const MultilevelLayout::Report* report = nullptr;
  bool advance(double amount) {
    done += amount;
    return !*report || (*report)(std::min(1.0, done / total));
  }
};

class LevelRefinement {
public:
  LevelRefinement(const Adjacency& graph, unsigned threads) : _graph(graph), _threads(threads) {}

  bool run(std::vector<LayoutPoint>& at, double step, unsigned most_iterations, Work& work) {
    const uint32_t n = _graph.nodes();
    _moved.resize(n);
    _energy_of.resize(n);
    double energy_before = INFINITY;
    unsigned improvements = 0;
    for (unsigned iteration = 0; iteration < most_iterations; ++iteration) {
      _tree.build(at);
      parallelRange(n, _threads, [&](size_t begin, size_t end) { move(at, step, begin, end); });
      double energy = 0;
      for (const double e : _energy_of) energy += e;
      at.swap(_moved);
      if (energy < energy_before) {
        if (++improvements >= improvements_to_grow) improvements = 0, step /= cooling;
      } else {
        improvements = 0;
        step *= cooling;
      }
      energy_before = energy;
      if (!work.advance(n)) return false;
      if (step < last_step) {
        work.advance(double(n) * (most_iterations - iteration - 1));
        break;
      }
    }
    return true;
  }

private:
  void move(const std::vector<LayoutPoint>& at, double step, size_t begin, size_t end) {
    for (size_t i = begin; i < end; ++i) {
      const LayoutPoint push = _tree.repulsion(uint32_t(i), opening);
      double fx = repulsion * push.x, fy = repulsion * push.y;
      const LayoutPoint p = at[i];
      for (uint32_t k = _graph.offsets[i]; k < _graph.offsets[i + 1]; ++k) {
        const LayoutPoint q = at[_graph.neighbours[k]];
        const double dx = q.x - p.x, dy = q.y - p.y;
        const double d = std::sqrt(dx * dx + dy * dy);
        fx += dx * d, fy += dy * d;
      }
      const double f = std::sqrt(fx * fx + fy * fy);
      _energy_of[i] = f * f;
      _moved[i] = f > 0 ? LayoutPoint{p.x + step * fx / f, p.y + step * fy / f} : p;
    }
  }

  const Adjacency& _graph;
  unsigned _threads;
  PointTree _tree;
  std::vector<LayoutPoint> _moved;
  std::vector<double> _energy_of;
};

std::vector<LayoutPoint> randomStart(uint32_t nodes, uint64_t seed) {
  LayoutRandom random(seed);
  const double side = std::sqrt(double(nodes));
  std::vector<LayoutPoint> at(nodes);
  for (LayoutPoint& p : at) p = {side * random.uniform(), side * random.uniform()};
  return at;
}

// Each node starts where the node it merged into stands, the coarser
// layout spread to the finer level's number of nodes, moved a little in a
// direction of its own.
std::vector<LayoutPoint> prolonged(const std::vector<LayoutPoint>& coarse, const std::vector<uint32_t>& parents,
                                   uint64_t seed) {
  const double spread = std::clamp(std::sqrt(double(parents.size()) / double(coarse.size())), 1.0, 2.0);
  std::vector<LayoutPoint> at(parents.size());
  for (size_t i = 0; i < parents.size(); ++i) {
    const LayoutPoint& p = coarse[parents[i]];
    at[i] = {p.x * spread + jitter * LayoutRandom::keyed(seed, 2 * i),
             p.y * spread + jitter * LayoutRandom::keyed(seed, 2 * i + 1)};
  }
  return at;
}

// The share of the progress the force-directed levels take; the
// refinement of the stress takes the rest.
constexpr double force_share = 0.6;
// Nodes are pushed apart to this distance, in median edge lengths, for a
// few passes: leaves of a hub spread around it, and the layout's spacing
// evens out, though in a crowd the pushes never settle. Where the nodes
// fill the layout's box more densely than that, as in a graph whose edges
// are long whatever the layout, to this share of the side of a node's
// share of the box; to a larger share where that side is below half an
// edge, in a component refined by stress: there the edges are long
// whatever the spacing, and even spacing packs the box tighter (a third
// less area a node on scale-free and small-world graphs) where in a graph
// of short edges it bends them. In a crowd of 100,000 the larger pushes
// left a few nodes stacked.
constexpr double spread_distance = 0.7;
constexpr double spread_share_of_room = 0.5;
constexpr double crowded_room = 0.5;
constexpr double spread_share_of_crowded_room = 0.6;
constexpr unsigned spread_passes = 30;
// Then until none stands closer than this share of the median distance
// to a nearest neighbour, which is above the third that a node's diameter
// is drawn at, nor closer than this share of the median edge, where that
// leaves room enough: in a graph whose edges are far longer than the
// spacing of its nodes, no layout keeps every node that far from the others.
constexpr double least_share_of_spacing = 0.4;
constexpr double least_share_of_edge = 0.012;
constexpr double most_share_of_spacing = 0.8;
constexpr unsigned most_overlap_passes = 200;
// A component this small is also refined by stress majorization over
// every pair of its nodes, one of up to the next bound over the sparse
// model of pivots (beyond it, on graphs of 100,000 nodes, the refined
// layouts had far more crossings, and long edges that leave nodes no
// room). A component keeps the refined layout unless it has clearly more
// crossings than the force-directed one: within 20 % where they are
// counted, none more where a sample of edges estimates them. A refined
// layout that has more, but not a tangle of them, is settled by the forces
// again, and kept if that brings it within the bound with less stress than
// the force-directed layout: the forces untangle a few crossings, not the
// leaves of every hub of a tree on rings that its other edges cross. A
// layout refined over pivots is settled for half as long: on the graphs of
// 5,000 and 10,000 nodes that kept more of the stress it gained, within
// the bound, where small trees needed the whole settling to untangle.
constexpr uint32_t most_nodes_for_stress = 2000;
constexpr uint32_t most_nodes_for_sparse_stress = 20000;
constexpr uint32_t sparse_pivots = 600;
constexpr unsigned sparse_iterations = 100;
constexpr double settling_step = 0.6;
constexpr unsigned settling_iterations = 100;
constexpr unsigned settling_iterations_after_pivots = 50;
constexpr double most_more_crossings_counted = 1.2;
constexpr double most_more_crossings_estimated = 1;
constexpr double few_crossings = 2;
constexpr double most_crossings_to_settle = 20;
// Beyond the full model's bound, the crossings of this many edges are counted.
constexpr uint32_t crossings_sample = 500;

// Scales the layout so that its median edge is 1 long, as the stress's terms measure.
double toUnitEdges(const Adjacency& graph, std::vector<LayoutPoint>& at) {
  std::vector<double> lengths;
  lengths.reserve(graph.neighbours.size() / 2);
  for (uint32_t i = 0; i < graph.nodes(); ++i)
    for (uint32_t k = graph.offsets[i]; k < graph.offsets[i + 1]; ++k)
      if (graph.neighbours[k] > i) {
        const LayoutPoint& a = at[i];
        const LayoutPoint& b = at[graph.neighbours[k]];
        lengths.push_back(std::hypot(a.x - b.x, a.y - b.y));
      }
  if (lengths.empty()) return 1;
  std::nth_element(lengths.begin(), lengths.begin() + long(lengths.size() / 2), lengths.end());
  const double median = lengths[lengths.size() / 2];
  if (median > 0)
    for (LayoutPoint& p : at) p = {p.x / median, p.y / median};
  return median > 0 ? median : 1;
}

void spreadOut(std::vector<LayoutPoint>& at, unsigned threads) {
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (const LayoutPoint& p : at)
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  // A layout in one line has a room of its length alone.
  const double side = std::max(x1 - x0, y1 - y0) / double(at.size());
  const double room = std::max(std::sqrt((x1 - x0) * (y1 - y0) / double(at.size())), side);
  const bool crowded = room < crowded_room && at.size() <= most_nodes_for_sparse_stress;
  const double share = crowded ? spread_share_of_crowded_room : spread_share_of_room;
  OverlapRemoval(std::min(spread_distance, share * room), threads).run(at, spread_passes);
  std::vector<vlm::Coord> points;
  points.reserve(at.size());
  for (const LayoutPoint& p : at) points.emplace_back(float(p.x), float(p.y), 0.f);
  const double spacing = DrawingFit::medianSpacing(points);
  const double of_edge = least_share_of_edge <= most_share_of_spacing * spacing ? least_share_of_edge : 0;
  OverlapRemoval(std::max(least_share_of_spacing * spacing, of_edge), threads).run(at, most_overlap_passes);
}

// The coarsest level from random positions, then each finer one from the level above.
bool layOutLevels(const GraphHierarchy& hierarchy, uint64_t seed, unsigned threads, std::vector<LayoutPoint>& at,
                  const MultilevelLayout::Report& report) {
  const size_t coarsest = hierarchy.levels() - 1;
  Work work;
  work.report = &report;
  for (size_t l = 0; l <= coarsest; ++l)
    work.total += double(hierarchy.level(l).nodes()) * mostIterations(hierarchy.level(l).nodes(), l == coarsest);
  at = randomStart(hierarchy.level(coarsest).nodes(), seed);
  for (size_t l = coarsest + 1; l-- > 0;) {
    if (l < coarsest) at = prolonged(at, hierarchy.parents(l), seed + l);
    const uint32_t n = hierarchy.level(l).nodes();
    LevelRefinement refinement(hierarchy.level(l), threads);
    if (!refinement.run(at, l == coarsest ? first_step_coarsest : first_step_finer, mostIterations(n, l == coarsest),
                        work))
      return false;
  }
  return true;
}

// The layout settled by the forces at the scale they give it, from a
// layout of edges 1 long, and brought back to that length.
void settle(const Adjacency& graph, unsigned threads, double scale, unsigned iterations,
            std::vector<LayoutPoint>& at) {
  for (LayoutPoint& p : at) p = {p.x * scale, p.y * scale};
  const MultilevelLayout::Report none;
  Work work;
  work.total = 1;
  work.report = &none;
  LevelRefinement(graph, threads).run(at, settling_step, iterations, work);
  toUnitEdges(graph, at);
}

// The layout at (edges 1 long, its forces' scale given), or the one the
// model refines it to, or that one settled. Each is spread out first, as
// it will be drawn.
template <typename Model, typename Crossings>
bool keepLeastStress(const Adjacency& graph, unsigned threads, double scale, const Model& model,
                     const Crossings& crossings_of, double most_more_crossings, std::vector<LayoutPoint>& at,
                     const MultilevelLayout::Report& report) {
  std::vector<LayoutPoint> refined = at;
  if (!model.run(refined, report)) return false;
  std::vector<LayoutPoint> settled = refined;
  spreadOut(at, threads);
  spreadOut(refined, threads);
  const double crossings = crossings_of(at), most_crossings = most_more_crossings * crossings + few_crossings;
  const double refined_crossings = crossings_of(refined);
  if (refined_crossings <= most_crossings) {
    at.swap(refined);
    return true;
  }
  if (refined_crossings > most_crossings_to_settle * most_crossings) return true;
  settle(graph, threads, scale, model.settlingIterations(), settled);
  spreadOut(settled, threads);
  if (crossings_of(settled) <= most_crossings && model.stressOf(settled) < model.stressOf(at)) at.swap(settled);
  return true;
}

// Full stress majorization, its runs a budget of terms allows.
class FullStress {
public:
  FullStress(const Adjacency& graph, unsigned threads) : _model(graph, threads) {}
  bool run(std::vector<LayoutPoint>& at, const MultilevelLayout::Report& report) const {
    return _model.run(at, report);
  }
  double stressOf(const std::vector<LayoutPoint>& at) const { return _model.stressOf(at); }
  static unsigned settlingIterations() { return settling_iterations; }

private:
  StressRefinement _model;
};

class PivotStress {
public:
  PivotStress(const Adjacency& graph, uint64_t seed, unsigned threads) : _model(graph, sparse_pivots, seed, threads) {}
  bool run(std::vector<LayoutPoint>& at, const MultilevelLayout::Report& report) const {
    return _model.run(at, sparse_iterations, report);
  }
  double stressOf(const std::vector<LayoutPoint>& at) const { return _model.stressOf(at); }
  static unsigned settlingIterations() { return settling_iterations_after_pivots; }

private:
  SparseStress _model;
};

bool refineByStress(const Adjacency& graph, uint64_t seed, unsigned threads, double scale,
                    std::vector<LayoutPoint>& at, const MultilevelLayout::Report& report) {
  if (graph.nodes() <= most_nodes_for_stress)
    return keepLeastStress(graph, threads, scale, FullStress(graph, threads),
                           [&](const std::vector<LayoutPoint>& p) { return double(edgeCrossings(graph, p)); },
                           most_more_crossings_counted, at, report);
  return keepLeastStress(graph, threads, scale, PivotStress(graph, seed, threads),
                         [&](const std::vector<LayoutPoint>& p) {
                           return sampledCrossings(graph, p, crossings_sample, threads);
                         },
                         most_more_crossings_estimated, at, report);
}

}  // namespace

unsigned MultilevelLayout::machineThreads() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, most_threads);
}

bool MultilevelLayout::layOut(const LayoutGraph& graph, LayoutPlacement& placement, const Report& report) const {
  if (graph.nodes == 1) {
    placement.nodes.assign(1, LayoutPoint());
    return true;
  }
  const GraphHierarchy hierarchy(graph, _seed);
  const Adjacency& whole = hierarchy.level(0);
  const bool stress = whole.nodes() <= most_nodes_for_sparse_stress;
  const double share = stress ? force_share : 1;
  std::vector<LayoutPoint> at;
  if (!layOutLevels(hierarchy, _seed, _threads, at, [&](double done) { return !report || report(share * done); }))
    return false;
  const double scale = toUnitEdges(whole, at);
  if (!stress) {
    spreadOut(at, _threads);
  } else if (!refineByStress(whole, _seed, _threads, scale, at,
                             [&](double done) { return !report || report(share + (1 - share) * done); })) {
    return false;
  }
  placement.nodes = std::move(at);
  return true;
}
