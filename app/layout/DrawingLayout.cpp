/*
 * Gives a drawing computed node positions when its file has none or when a layout is named, and
 * writes them back at a scale that suits the node sizes. The work starts in apply, which rules out
 * the cases that need no layout, has layOut fill a placement, and hands that to write only on
 * success. Until write runs, no position in the views has changed, so a failed or stopped layout
 * leaves the drawing as it was. Within layOut each component goes either to igraph or to the
 * multilevel layout, and both report to one shared progress.
 */
#include "DrawingLayout.h"

#include <algorithm>
#include <memory>
#include <new>

#include <vlm/Graph.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "ComponentPacking.h"
#include "IgraphLayouts.h"
#include "LayoutProgress.h"
#include "MultilevelLayout.h"
#include "input/drawing/DrawingFit.h"
#include "input/drawing/DrawingViews.h"

namespace {

// A single node with a given position is enough for the file to count as laid out.
bool holdsPositions(const DrawingViews& views) {
  return views.isOwn(vlm::View::Layout, true) || views.givenForNodes(vlm::View::Layout) > 0;
}

// Nodes and edges keep their index order, since write later takes entry i of the placement for
// node i and entry e of the bends for edge e.
LayoutGraph layoutGraphOf(vlm::Graph& graph) {
  LayoutGraph layout_graph;
  layout_graph.nodes = graph.numberOfNodes();
  layout_graph.edges.reserve(graph.numberOfEdges());
  for (uint32_t i = 0; i < graph.numberOfEdges(); ++i) {
    const auto& [source, target] = graph.ends(vlm::edge(i));
    layout_graph.edges.emplace_back(source.id, target.id);
  }
  return layout_graph;
}

// The size that nodes will be drawn at, in the units of the file's sizes:
// the median of the sizes the file gives, or the size the fit gives every
// node of a file without sizes. A file of our own view keys is not fitted:
// its nodes keep their sizes, given or not.
double typicalNodeSize(DrawingViews& views) {
  const bool every_node = views.isOwn(vlm::View::Layout, true) || views.isOwn(vlm::View::Size, true);
  if (!every_node && views.givenForNodes(vlm::View::Size) == 0) return DrawingFit::node_diameter;
  const vlm::SizeProperty* sizes = views.property<vlm::View::Size>();
  std::vector<double> extents;
  for (uint32_t i = 0; i < views.graph().numberOfNodes(); ++i)
    if (every_node || views.sizeGiven(vlm::node(i))) {
      // The larger side counts, so a wide flat node is spaced by its width.
      const vlm::Size& size = sizes->getNodeValue(vlm::node(i));
      extents.push_back(std::max(size.getW(), size.getH()));
    }
  if (extents.empty()) return DrawingFit::node_diameter;
  // Only the middle element has to be in place, which spares a full sort. With an even count it is
  // the upper of the two middle ones: 1, 2, 3 and 10 give 3.
  std::nth_element(extents.begin(), extents.begin() + long(extents.size() / 2), extents.end());
  const double median = extents[extents.size() / 2];
  // A median of zero would make the scale factor in write zero and collapse the layout into one
  // point.
  return median > 0 ? median : DrawingFit::node_diameter;
}

double spacingOf(const std::vector<LayoutPoint>& nodes) {
  std::vector<vlm::Coord> points;
  points.reserve(nodes.size());
  for (const LayoutPoint& p : nodes) points.emplace_back(float(p.x), float(p.y), 0.f);
  return DrawingFit::medianSpacing(points);
}

vlm::Coord scaled(const LayoutPoint& p, double factor) { return vlm::Coord(float(p.x * factor), float(p.y * factor), 0); }

// The largest component, and the work of all that get laid out.
struct Work {
  uint32_t largest = 0;
  uint64_t weight = 0;
};

// Single nodes count towards the largest component but add no weight, as they are never laid out.
// A component of 5 nodes and 4 edges beside a lone node gives largest 5 and weight 9.
Work workOf(const std::vector<LayoutGraph>& components) {
  Work work;
  for (const LayoutGraph& component : components) {
    work.largest = std::max(work.largest, component.nodes);
    if (component.nodes > 1) work.weight += component.nodes + component.edges.size();
  }
  return work;
}

std::string howToAsk(const LayoutKind& kind) { return std::string("--layout ") + kind.name; }

std::string tooLarge(const LayoutKind& kind) {
  return std::string(kind.title) + " would take too long for components of more than " +
         std::to_string(kind.most_nodes) + " nodes; they are laid out by " + defaultLayout().title + " (" +
         howToAsk(defaultLayout()) + ")";
}

}  // namespace

bool DrawingLayout::layOutOurs(const LayoutGraph& component, LayoutPlacement& part, LayoutProgress& progress,
                               std::string& problem) const {
  // A thread count of 0 in the request stands for as many as the machine offers.
  const MultilevelLayout layout(_request.seed, _request.threads ? _request.threads : MultilevelLayout::machineThreads());
  // The callback's result goes back to the layout, which is how a stop asked for through the
  // progress reaches it.
  if (layout.layOut(component, part, [&progress](double share) { return progress.reportShare(share); })) return true;
  problem = "laying out: stopped";
  return false;
}

void DrawingLayout::apply(DrawingViews& views, std::vector<std::string>& warnings) {
  if (views.graph().numberOfNodes() == 0 || _request.name == no_layout) return;
  const bool has_positions = holdsPositions(views);
  if (has_positions && _request.name.empty()) return;
  LayoutPlacement placement;
  const LayoutKind* kind = nullptr;
  std::string problem;
  bool laid_out = false;
  // The igraph wrappers also throw bad_alloc when a matrix or vector cannot be set up. By the time
  // it is caught here the session has been unwound and igraph's former handlers are back.
  try {
    laid_out = layOut(has_positions, views, placement, kind, warnings, problem);
  } catch (const std::bad_alloc&) {
    problem = "out of memory";
  }
  if (!laid_out) {
    warnings.push_back("the layout failed (" + problem + "); " +
                       (has_positions ? "the file's positions are kept" : "every node is drawn at the origin"));
    return;
  }
  write(placement, views);
  // Only a layout nobody asked for is announced, with the options that repeat it; the seed is
  // named only if it had a part in the result.
  if (_request.name.empty()) {
    const std::string seed = _used_seed ? ", --seed " + std::to_string(_request.seed) : "";
    warnings.push_back("the file holds no node positions; laid out by " + std::string(kind->title) + " (" +
                       howToAsk(*kind) + seed + ")");
  }
}

bool DrawingLayout::layOut(bool has_positions, DrawingViews& views, LayoutPlacement& placement,
                           const LayoutKind*& kind, std::vector<std::string>& warnings, std::string& problem) {
  const LayoutGraph graph = layoutGraphOf(views.graph());
  // The session holds the igraph lock until this method returns, so a second layout waits here. It
  // must be declared before packing, which keeps a reference to it.
  IgraphSession igraph(_request.seed);
  ComponentPacking packing(igraph);
  if (!packing.split(graph, problem)) return false;
  // Without a hint the edges count as undirected, and the search for cycles is skipped.
  const bool directed = views.hints().edges_directed.value_or(false);
  kind = chosenLayout(_request, has_positions,
                      GraphShape{graph.nodes, graph.edges.size(), uint32_t(packing.components().size()),
                                 directed && formsNoCycle(graph)});
  if (!kind) return false;
  _used_seed = kind->random || packing.components().size() > 1;
  const LayoutKind& chosen = *kind;
  const Work work = workOf(packing.components());
  // The progress is set up with the iterations of the largest component, under the algorithm that
  // component will really get.
  const LayoutAlgorithm of_largest = algorithmFor(layoutForComponent(chosen, work.largest), graph.nodes);
  LayoutProgress progress(_progress, IgraphSession::iterations(of_largest, work.largest), work.weight);
  igraph.reportTo(&progress);
  bool fell_back = false;
  const bool laid_out = packing.layOut(
      [&](const LayoutGraph& component, LayoutPlacement& part, std::string& why) {
        // The algorithm is chosen anew for each component by its own size, so one graph may mix
        // several.
        const LayoutAlgorithm algorithm = algorithmFor(layoutForComponent(chosen, component.nodes), graph.nodes);
        // A limit of 0 means none. This only notes the fallback, so that one warning covers
        // however many components were too large.
        if (chosen.most_nodes > 0 && component.nodes > chosen.most_nodes) fell_back = true;
        // The same sum of nodes and edges as in workOf, so that the parts add up to the total
        // weight given to progress.
        progress.startPart(component.nodes + component.edges.size(), IgraphSession::checks(algorithm, component.nodes));
        const bool done = algorithm == LayoutAlgorithm::Multilevel ? layOutOurs(component, part, progress, why)
                                                                   : igraph.layOut(algorithm, component, part, why);
        progress.endPart();
        return done;
      },
      placement, problem);
  // The session outlives progress, so it must let go of the pointer before progress is destroyed.
  igraph.reportTo(nullptr);
  if (laid_out) progress.finish();
  if (fell_back) warnings.push_back(tooLarge(chosen));
  return laid_out;
}

// Positions through the views, so that the fit sees them as the file's;
// a file of our own view keys has them set in its own layout property.
void DrawingLayout::write(const LayoutPlacement& placement, DrawingViews& views) {
  // The factor brings the median spacing to the wanted multiple of the node size: with
  // spacing_in_diameters at 3, nodes of size 2 and a spacing of 4, it is 3 * 2 / 4 = 1.5. A
  // spacing of 0, as when nodes coincide, would divide by zero, so the placement then keeps its
  // scale.
  const double spacing = spacingOf(placement.nodes);
  const double factor =
      spacing > 0 ? DrawingFit::spacing_in_diameters * typicalNodeSize(views) / spacing : 1;
  vlm::LayoutProperty* layout = views.property<vlm::View::Layout>();
  const bool own = views.isOwn(vlm::View::Layout, true);
  for (uint32_t i = 0; i < placement.nodes.size(); ++i) {
    const vlm::Coord position = scaled(placement.nodes[i], factor);
    if (own)
      layout->setNodeValue(vlm::node(i), position);
    else
      views.setNode<vlm::View::Layout>(vlm::node(i), position);
  }
  // Old bends belong to the old positions, so all are cleared, even when the new layout brings
  // none.
  layout->setAllEdgeValue({});
  for (uint32_t e = 0; e < placement.bends.size(); ++e) {
    if (placement.bends[e].empty()) continue;
    std::vector<vlm::Coord> bends;
    // Bends take the same factor as the nodes, or they would drift away from their edges.
    for (const LayoutPoint& p : placement.bends[e]) bends.push_back(scaled(p, factor));
    layout->setEdgeValue(vlm::edge(e), std::move(bends));
  }
}
