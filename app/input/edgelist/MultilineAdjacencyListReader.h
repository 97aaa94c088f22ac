#ifndef MULTILINEADJACENCYLISTREADER_H
#define MULTILINEADJACENCYLISTREADER_H

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "EdgeData.h"
#include "NamedNodes.h"
#include "input/drawing/InputError.h"
#include "input/text/LineFormatReader.h"

/// Reads networkx's multiline adjacency list (write_multiline_adjlist): a
/// line "NODE COUNT", then COUNT lines "NEIGHBOUR DATA", each an edge from
/// the node to the neighbour with the dict of its data; from a "#" on, a
/// line is a comment.
class MultilineAdjacencyListReader : public LineFormatReader {
public:
  explicit MultilineAdjacencyListReader(GraphBuilder& builder);
  ~MultilineAdjacencyListReader() override;


private:
  void start() override;
  bool readLine(InputError& error) override;
  bool readNode(InputError& error);
  bool finish(InputError& error) override;

  NamedNodes _nodes;
  std::unique_ptr<EdgeData> _data;
  std::vector<std::string_view> _fields;
  vlm::node _node;
  std::string _node_name;
  uint64_t _left = 0;
  uint64_t _count = 0;
  InputPosition _count_at;
};

#endif
