#ifndef EDGELISTREADER_H
#define EDGELISTREADER_H

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "EdgeData.h"
#include "NamedNodes.h"
#include "input/text/LineFormatReader.h"

/// Reads an edge list: a line "SOURCE TARGET", blank-separated, is an edge;
/// columns after the ends are its weight (and KONECT's time), or the dict
/// of data networkx writes; a line of one name is a lone node; lines that
/// start with "#" or "%" are comments. As SNAP, KONECT, igraph (edgelist,
/// ncol) and networkx (write_edgelist, write_weighted_edgelist) write them.
/// Nodes come in the order they are first named, their names their ids.
class EdgeListReader : public LineFormatReader {
public:
  explicit EdgeListReader(GraphBuilder& builder);
  ~EdgeListReader() override;

  /// Whether a text starts as SNAP's ("# Directed graph", "# Undirected
  /// graph") or KONECT's ("% sym", "% asym" or "% bip" and the weights'
  /// kind) do; other edge lists are told by their names.
  static bool startsFile(std::string_view head);

private:
  void start() override;
  bool readLine(InputError& error) override;
  bool finish(InputError& error) override;
  void readComment(std::string_view line);
  void startEdges();
  void makeRun();

  // An edge of a line of two numbers, made with others of its run.
  struct NumberPair {
    uint64_t source;
    uint64_t target;
  };

  NamedNodes _nodes;
  std::unique_ptr<EdgeData> _data;
  std::vector<std::string_view> _fields;
  std::vector<NumberPair> _run;
  bool _before_edges = true;
  bool _konect = false;
  // KONECT's bipartite networks number their two sets of nodes each from 1.
  bool _two_sets = false;
  std::optional<bool> _directed;
};

#endif
