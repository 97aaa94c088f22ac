#ifndef SPARSESTRESS_H
#define SPARSESTRESS_H

#include <cstdint>
#include <vector>

#include "GraphHierarchy.h"
#include "LayoutGraph.h"
#include "MultilevelLayout.h"

/// Stress majorization of a large connected graph over a sparse model of
/// its terms, as Ortmann, Klimenta and Brandes's: every edge, and a term
/// from each node to each of a few pivots drawn at random, weighted by how
/// many nodes near the pivot that term stands for. Each node moves to
/// where its terms agree best, all at once from the positions before, so
/// that the result is the same for any number of threads. Its memory grows
/// with the nodes times the pivots.
class SparseStress {
public:
  SparseStress(const Adjacency& graph, uint32_t pivots, uint64_t seed, unsigned threads);

  /// Refines at, edges of length 1 being the aim; false when the report stopped it.
  bool run(std::vector<LayoutPoint>& at, unsigned iterations, const MultilevelLayout::Report& report) const;

  /// The normalised stress of at over the pairs of a node and a pivot, a
  /// sample of every pair: the mean of (s |xi - xp| / dip - 1)², s the best scale.
  double stressOf(const std::vector<LayoutPoint>& at) const;

private:
  void move(const std::vector<LayoutPoint>& at, std::vector<LayoutPoint>& moved, size_t begin, size_t end) const;

  const Adjacency& _graph;
  unsigned _threads;
  std::vector<uint32_t> _pivots;
  // The distance of node i to pivot p at i * pivots + p.
  std::vector<uint16_t> _distances;
  // For pivot p, how many nodes of its region (the nodes nearer to it
  // than to any other pivot) stand within d of it, at _within_start[p] + d.
  std::vector<uint32_t> _within_start;
  std::vector<uint32_t> _within;
};

#endif
