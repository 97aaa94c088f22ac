#include "IgraphLayouts.h"

#include <igraph.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "LayoutProgress.h"

namespace {

// Held for the whole life of a session. It is not recursive, so a thread must not make a second
// session while its first one lives.
std::mutex igraph_in_use;
// The callbacks are plain functions without a session to ask, so the progress is kept here. While
// it is null they let igraph carry on.
LayoutProgress* session_progress = nullptr;

// The defaults igraph's own documentation gives.
constexpr igraph_integer_t fr_iterations = 500;
constexpr igraph_integer_t kk_iterations_per_node = 50;
constexpr igraph_integer_t layered_iterations = 100;
// Finding a centre costs a search from every node.
constexpr uint32_t most_nodes_for_centre = 2000;

// When tick() answers false, the status returned here makes the running igraph function give up,
// and failed() then words it as "stopped".
igraph_error_t onCheck(void*) {
  return session_progress && !session_progress->tick() ? IGRAPH_INTERRUPTED : IGRAPH_SUCCESS;
}

// igraph counts from 0 to 100 and the progress from 0 to 1, so 45 is passed on as 0.45.
igraph_error_t onReport(const char*, igraph_real_t percent, void*) {
  return session_progress && !session_progress->reportShare(percent / 100) ? IGRAPH_INTERRUPTED : IGRAPH_SUCCESS;
}

// For initialising and reserving, where failure means a lack of memory. A constructor that throws
// here has no destructor run, so nothing uninitialised is destroyed.
void need(igraph_error_t status) {
  if (status != IGRAPH_SUCCESS) throw std::bad_alloc();
}

// igraph's objects, freed when they go.
struct Matrix {
  igraph_matrix_t m;
  Matrix() { need(igraph_matrix_init(&m, 0, 0)); }
  ~Matrix() { igraph_matrix_destroy(&m); }
};

struct IntVector {
  igraph_vector_int_t v;
  explicit IntVector(igraph_integer_t size = 0) { need(igraph_vector_int_init(&v, size)); }
  ~IntVector() { igraph_vector_int_destroy(&v); }
};

// The struct g holds nothing until igraph has built it, so made has to be set from the status of
// the call that fills it; the destructor goes by that.
struct Graph {
  igraph_t g;
  bool made = false;
  ~Graph() {
    if (made) igraph_destroy(&g);
  }
};

// The library's fault as a message: what it failed at, and why.
bool failed(igraph_error_t status, const char* doing, std::string& problem) {
  if (status == IGRAPH_SUCCESS) return false;
  problem = std::string(doing) + ": " + (status == IGRAPH_INTERRUPTED ? "stopped" : igraph_strerror(status));
  return true;
}

// The graph with its edges as given, loops too when keep_loops; edge_of
// gets, for each igraph edge, the index of its edge in graph.
igraph_error_t makeGraph(const LayoutGraph& graph, bool directed, bool keep_loops, Graph& made,
                         std::vector<size_t>* edge_of = nullptr) {
  IntVector ends;
  // Two ends for each edge are reserved up front, so the push_backs below need no memory and their
  // status can go unchecked.
  need(igraph_vector_int_reserve(&ends.v, igraph_integer_t(2 * graph.edges.size())));
  for (size_t i = 0; i < graph.edges.size(); ++i) {
    const auto& [source, target] = graph.edges[i];
    if (source == target && !keep_loops) continue;
    igraph_vector_int_push_back(&ends.v, source);
    igraph_vector_int_push_back(&ends.v, target);
    // Skipped loops shift the numbering. For the edges 0-1, 2-2, 1-2 it becomes {0, 2}: igraph's
    // edge 1 is the graph's edge 2.
    if (edge_of) edge_of->push_back(i);
  }
  // The node count is passed along because nodes without edges do not show in ends.
  const igraph_error_t status = igraph_create(&made.g, &ends.v, graph.nodes, directed);
  made.made = status == IGRAPH_SUCCESS;
  return status;
}

// Without loops and with one edge between two nodes at most, as the
// layouts that do not route edges want it.
igraph_error_t makeSimpleGraph(const LayoutGraph& graph, Graph& made) {
  const igraph_error_t status = makeGraph(graph, false, false, made);
  // The graph already counts as made here, so it is freed even if simplifying fails.
  return status != IGRAPH_SUCCESS ? status : igraph_simplify(&made.g, true, true, nullptr);
}

// Copies the first rows only; a layered layout has further rows for its dummy nodes.
void takePoints(const igraph_matrix_t& m, igraph_integer_t rows, std::vector<LayoutPoint>& points) {
  points.resize(size_t(rows));
  for (igraph_integer_t i = 0; i < rows; ++i) points[size_t(i)] = {MATRIX(m, i, 0), MATRIX(m, i, 1)};
}

// Layers and trees grow downwards in igraph's coordinates; the drawing's y
// grows upwards, so that the first layer and the root come out on top.
void turnUpright(std::vector<LayoutPoint>& points) {
  for (LayoutPoint& p : points) p.y = -p.y;
}

igraph_error_t runAlgorithm(LayoutAlgorithm algorithm, const igraph_t& g, igraph_matrix_t& res) {
  const igraph_integer_t n = igraph_vcount(&g);
  switch (algorithm) {
    case LayoutAlgorithm::FruchtermanReingold:
    case LayoutAlgorithm::FruchtermanReingoldGrid:
      return igraph_layout_fruchterman_reingold(
          &g, &res, false, fr_iterations, std::sqrt(double(n)) / 10,
          algorithm == LayoutAlgorithm::FruchtermanReingoldGrid ? IGRAPH_LAYOUT_GRID : IGRAPH_LAYOUT_NOGRID, nullptr,
          nullptr, nullptr, nullptr, nullptr);
    case LayoutAlgorithm::KamadaKawai:
      return igraph_layout_kamada_kawai(&g, &res, false, kk_iterations_per_node * n, 0, double(n), nullptr, nullptr,
                                        nullptr, nullptr, nullptr);
    case LayoutAlgorithm::Drl: {
      igraph_layout_drl_options_t options;
      const igraph_error_t status = igraph_layout_drl_options_init(&options, IGRAPH_LAYOUT_DRL_DEFAULT);
      return status != IGRAPH_SUCCESS ? status : igraph_layout_drl(&g, &res, false, &options, nullptr);
    }
    case LayoutAlgorithm::Tree:
      break;
    case LayoutAlgorithm::Circle:
      return igraph_layout_circle(&g, &res, igraph_vss_all());
    case LayoutAlgorithm::Grid:
      return igraph_layout_grid(&g, &res, 0);
    case LayoutAlgorithm::Layered:
    case LayoutAlgorithm::Multilevel:
      break;
  }
  return IGRAPH_UNIMPLEMENTED;
}

// The root of a tree whose edges, as the file gives them, all lead away
// from one node is that node; any other graph is rooted where igraph
// chooses: at a centre, where that is cheap to find, else at a hub.
igraph_error_t chooseRoot(const LayoutGraph& graph, const igraph_t& g, IntVector& roots) {
  std::vector<uint32_t> incoming(graph.nodes, 0);
  for (const auto& [source, target] : graph.edges)
    if (source != target) ++incoming[target];
  const auto most = std::max_element(incoming.begin(), incoming.end());
  // In a connected graph these conditions leave exactly one node without an incoming edge: n - 1
  // edges reach n - 1 different nodes. The edges 0-1, 0-2, 1-3 give the counts 0, 1, 1, 1 and so
  // the root 0.
  if (most != incoming.end() && *most <= 1 && graph.edges.size() + 1 == graph.nodes) {
    const igraph_integer_t root = std::find(incoming.begin(), incoming.end(), 0u) - incoming.begin();
    return igraph_vector_int_push_back(&roots.v, root);
  }
  return igraph_roots_for_tree_layout(&g, IGRAPH_ALL, &roots.v,
                                      graph.nodes <= most_nodes_for_centre ? IGRAPH_ROOT_CHOICE_ECCENTRICITY
                                                                           : IGRAPH_ROOT_CHOICE_DEGREE);
}

bool layOutAsTree(const LayoutGraph& graph, LayoutPlacement& placement, std::string& problem) {
  Graph g;
  if (failed(makeSimpleGraph(graph, g), "building the graph", problem)) return false;
  IntVector roots;
  Matrix res;
  // The roots are filled by the first call and read by the second, which runs only if the first
  // succeeded.
  if (failed(chooseRoot(graph, g.g, roots), "choosing the root", problem) ||
      failed(igraph_layout_reingold_tilford(&g.g, &res.m, IGRAPH_ALL, &roots.v, nullptr), "laying out as a tree",
             problem))
    return false;
  takePoints(res.m, graph.nodes, placement.nodes);
  turnUpright(placement.nodes);
  return true;
}

// The layers follow the edges' directions (a cycle is broken where fewest
// edges turn back); an edge across several layers bends at a point of each.
bool layOutInLayers(const LayoutGraph& graph, LayoutPlacement& placement, std::string& problem) {
  Graph g, extended;
  std::vector<size_t> edge_of;
  if (failed(makeGraph(graph, true, false, g, &edge_of), "building the graph", problem)) return false;
  Matrix res;
  IntVector extended_edge_of;
  // With no layers handed in, igraph assigns them itself. It also builds the extended graph, in
  // which a long edge is a chain through dummy nodes, and tells for each piece which edge it came
  // from.
  const igraph_error_t status = igraph_layout_sugiyama(&g.g, &res.m, &extended.g, &extended_edge_of.v, nullptr, 1, 1,
                                                       layered_iterations, nullptr);
  extended.made = status == IGRAPH_SUCCESS;
  if (failed(status, "laying out in layers", problem)) return false;
  std::vector<LayoutPoint> points;
  takePoints(res.m, igraph_matrix_nrow(&res.m), points);
  turnUpright(points);
  // The dummy nodes, after the graph's own, are the bends.
  placement.bends.assign(graph.edges.size(), {});
  const igraph_integer_t own = graph.nodes;
  for (igraph_integer_t e = 0; e < igraph_ecount(&extended.g); ++e) {
    const igraph_integer_t to = IGRAPH_TO(&extended.g, e);
    // Each dummy node is the target of one piece of its chain, so looking at targets alone
    // collects it once. An edge 0-2 through dummy 3 has the pieces 0-3 and 3-2, and only the first
    // adds a bend. Two lookups lead from the piece to igraph's edge and on to the graph's.
    if (to >= own) placement.bends[edge_of[size_t(VECTOR(extended_edge_of.v)[e])]].push_back(points[size_t(to)]);
  }
  // Cuts off the dummy nodes, now that their points are kept as bends.
  points.resize(graph.nodes);
  placement.nodes = std::move(points);
  // One bend on each layer between the ends, in order from the source.
  for (size_t i = 0; i < graph.edges.size(); ++i) {
    std::vector<LayoutPoint>& bends = placement.bends[i];
    // Tested after the flip, when the first layer has the greatest y. From a source at 0 to a
    // target at -3 the bends run -1, -2; an edge turning back has them the other way round.
    const bool downwards = placement.nodes[graph.edges[i].first].y > placement.nodes[graph.edges[i].second].y;
    std::sort(bends.begin(), bends.end(), [downwards](const LayoutPoint& a, const LayoutPoint& b) {
      return downwards ? a.y > b.y : a.y < b.y;
    });
  }
  return true;
}

}  // namespace

// The handlers that were in place before the session, kept so that its destructor can put them
// back.
struct IgraphSession::Handlers {
  igraph_error_handler_t* error;
  igraph_warning_handler_t* warning;
  igraph_progress_handler_t* progress;
  igraph_interruption_handler_t* interruption;
};

// The lock is taken before the body runs, so the handlers are exchanged only once no other session
// is alive.
IgraphSession::IgraphSession(uint64_t seed) : _lock(igraph_in_use) {
  _previous = std::make_unique<Handlers>();
  // igraph's default handler aborts the program on an error. With this one its functions return a
  // status, which need() and failed() rely on.
  _previous->error = igraph_set_error_handler(igraph_error_handler_ignore);
  _previous->warning = igraph_set_warning_handler(igraph_warning_handler_ignore);
  _previous->progress = igraph_set_progress_handler(onReport);
  _previous->interruption = igraph_set_interruption_handler(onCheck);
  // The same seed followed by the same calls gives the same layouts, which is what makes a
  // reported seed useful.
  igraph_rng_seed(igraph_rng_default(), igraph_uint_t(seed));
}

IgraphSession::~IgraphSession() {
  // Also covers a run that an exception ended before reportTo(nullptr) was reached.
  session_progress = nullptr;
  igraph_set_interruption_handler(_previous->interruption);
  igraph_set_progress_handler(_previous->progress);
  igraph_set_warning_handler(_previous->warning);
  igraph_set_error_handler(_previous->error);
}

// Only the pointer is kept: the progress must live until it is replaced or the session ends.
void IgraphSession::reportTo(LayoutProgress* progress) { session_progress = progress; }

bool IgraphSession::components(const LayoutGraph& graph, std::vector<uint32_t>& membership, uint32_t& count,
                               std::string& problem) {
  Graph g;
  // Edge directions do not matter for being connected, so the graph is built undirected.
  if (failed(makeGraph(graph, false, true, g), "building the graph", problem)) return false;
  IntVector members;
  igraph_integer_t found = 0;
  if (failed(igraph_connected_components(&g.g, &members.v, nullptr, &found, IGRAPH_WEAK), "finding the components",
             problem))
    return false;
  membership.resize(graph.nodes);
  // Components are numbered from 0: four nodes with the edges 0-1 and 2-3 give 0, 0, 1, 1 and a
  // count of 2.
  for (uint32_t i = 0; i < graph.nodes; ++i) membership[i] = uint32_t(VECTOR(members.v)[i]);
  count = uint32_t(found);
  return true;
}

bool IgraphSession::layOut(LayoutAlgorithm algorithm, const LayoutGraph& graph, LayoutPlacement& placement,
                           std::string& problem) {
  // Layers and trees take the graph as given, because simplifying loses the edge directions and
  // indices they need. Of all the algorithms only the layered one fills in bends.
  if (algorithm == LayoutAlgorithm::Layered) return layOutInLayers(graph, placement, problem);
  if (algorithm == LayoutAlgorithm::Tree) return layOutAsTree(graph, placement, problem);
  Graph g;
  if (failed(makeSimpleGraph(graph, g), "building the graph", problem)) return false;
  Matrix res;
  if (failed(runAlgorithm(algorithm, g.g, res.m), "laying out", problem)) return false;
  takePoints(res.m, graph.nodes, placement.nodes);
  return true;
}

uint64_t IgraphSession::iterations(LayoutAlgorithm algorithm, uint32_t nodes) {
  switch (algorithm) {
    case LayoutAlgorithm::FruchtermanReingold:
    case LayoutAlgorithm::FruchtermanReingoldGrid:
      return fr_iterations;
    case LayoutAlgorithm::KamadaKawai:
      return uint64_t(kk_iterations_per_node) * nodes;
    case LayoutAlgorithm::Drl:
    case LayoutAlgorithm::Multilevel:
      return 100;
    case LayoutAlgorithm::Layered:
      return layered_iterations;
    default:
      return 1;
  }
}

// Fruchterman-Reingold and Kamada-Kawai check in once an iteration, and
// without a grid once or twice a node too; DrL reports its share instead.
uint64_t IgraphSession::checks(LayoutAlgorithm algorithm, uint32_t nodes) {
  switch (algorithm) {
    case LayoutAlgorithm::FruchtermanReingold:
      return fr_iterations + nodes;
    case LayoutAlgorithm::FruchtermanReingoldGrid:
      return fr_iterations;
    case LayoutAlgorithm::KamadaKawai:
      // The 2 added is the allowance per node beyond the iterations: 10 nodes give 520 checks for
      // 500 iterations.
      return uint64_t(kk_iterations_per_node + 2) * nodes;
    default:
      return 0;
  }
}
