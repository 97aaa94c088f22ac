#ifndef STRESSREFINEMENT_H
#define STRESSREFINEMENT_H

#include <cstdint>
#include <vector>

#include "GraphHierarchy.h"
#include "LayoutGraph.h"
#include "MultilevelLayout.h"

/// Brings a layout of a small connected graph closer to its graph
/// distances by stress majorization, as Gansner, Koren and North's: every
/// pair of nodes has a term, weighted by its distance's inverse square,
/// and each node moves to where its terms agree best, all at once from the
/// positions before. Its memory grows with the square of the nodes.
class StressRefinement {
public:
  StressRefinement(const Adjacency& graph, unsigned threads);

  /// Refines at, edges of length 1 being the aim; false when the report stopped it.
  bool run(std::vector<LayoutPoint>& at, const MultilevelLayout::Report& report) const;

  /// The normalised stress of at over every pair of nodes: the mean of
  /// (s |xi - xj| / dij - 1)², s the best scale.
  double stressOf(const std::vector<LayoutPoint>& at) const;

private:
  void move(const std::vector<LayoutPoint>& at, std::vector<LayoutPoint>& moved, size_t begin, size_t end) const;

  const Adjacency& _graph;
  unsigned _threads;
  // The distance of nodes i and j at i * nodes + j.
  std::vector<uint16_t> _distances;
  // By distance: the weight of a pair, and its weight times the distance.
  std::vector<double> _weights, _pulls;
};

#endif
