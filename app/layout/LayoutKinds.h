#ifndef LAYOUTKINDS_H
#define LAYOUTKINDS_H

#include <cstdint>
#include <string>
#include <string_view>

/// The algorithms that the layouts run: our multilevel one and igraph's.
/// Fruchterman-Reingold compares every pair of nodes, or with its grid only
/// nearby ones.
enum class LayoutAlgorithm { Multilevel, FruchtermanReingold, FruchtermanReingoldGrid, KamadaKawai, Drl, Layered, Tree, Circle, Grid };

/// One layout the program offers; docs/layouts.md says what each suits.
struct LayoutKind {
  /// The name --layout takes.
  const char* name;
  /// The algorithm's own name, as notices give it.
  const char* title;
  LayoutAlgorithm algorithm;
  /// Components of more nodes would take too long (measured, see
  /// docs/layouts.md): they get the fastest layout. 0: no bound.
  uint32_t most_nodes;
  /// Components of fewer nodes get the fastest layout, which costs less
  /// than this one's fixed start. 0: none.
  uint32_t fewest_nodes;
  /// The layout starts from random positions. The placing of several
  /// components is random too.
  bool random;
};

/// The value of --layout that keeps the file's positions.
constexpr std::string_view no_layout = "none";

/// The kind of that name; nullptr when there is none.
const LayoutKind* layoutNamed(std::string_view name);

/// The layout of a graph without positions unless it is small (see
/// chosenLayout()), and the one that components too large for another
/// layout get: the fastest.
const LayoutKind& defaultLayout();

/// Every name --layout takes, as its help lists them: "a, b or c".
std::string layoutNamesInHelp();

#endif
