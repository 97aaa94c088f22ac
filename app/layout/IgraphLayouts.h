#ifndef IGRAPHLAYOUTS_H
#define IGRAPHLAYOUTS_H

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LayoutGraph.h"
#include "LayoutKinds.h"

class LayoutProgress;

/// The program's use of igraph, which lays the graphs out: while a session
/// lives, igraph's random numbers follow its seed, its reports go to the
/// progress and its faults come back as problems rather than ending the
/// program. igraph keeps that state in globals, so one session runs at a time.
class IgraphSession {
public:
  explicit IgraphSession(uint64_t seed);
  ~IgraphSession();
  IgraphSession(const IgraphSession&) = delete;
  IgraphSession& operator=(const IgraphSession&) = delete;

  /// Where the library's reports go from now on; nullptr: nowhere.
  void reportTo(LayoutProgress* progress);

  /// For each node the index of its connected component, the components
  /// numbered from 0 in the order of their first nodes; their count in count.
  bool components(const LayoutGraph& graph, std::vector<uint32_t>& membership, uint32_t& count,
                  std::string& problem);
  /// Lays out a connected graph with the algorithm; false with igraph's reason.
  bool layOut(LayoutAlgorithm algorithm, const LayoutGraph& graph, LayoutPlacement& placement,
              std::string& problem);

  /// How many iterations the algorithm runs on a graph of that many nodes, as the progress counts them.
  static uint64_t iterations(LayoutAlgorithm algorithm, uint32_t nodes);
  /// How many times the library checks in while it lays out such a graph;
  /// 0 when it reports shares of its work instead, or nothing.
  static uint64_t checks(LayoutAlgorithm algorithm, uint32_t nodes);

private:
  struct Handlers;
  std::unique_lock<std::mutex> _lock;
  std::unique_ptr<Handlers> _previous;
};

#endif
