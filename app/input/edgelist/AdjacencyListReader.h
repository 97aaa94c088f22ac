#ifndef ADJACENCYLISTREADER_H
#define ADJACENCYLISTREADER_H

#include <string_view>
#include <vector>

#include "NamedNodes.h"
#include "input/text/LineFormatReader.h"

/// Reads networkx's adjacency list (write_adjlist): a line "NODE N1 N2 ..."
/// is the node and an edge from it to each name after it, as networkx
/// reads it; from a "#" on, a line is a comment. Nodes come in the order
/// they are first named.
class AdjacencyListReader : public LineFormatReader {
public:
  explicit AdjacencyListReader(GraphBuilder& builder) : LineFormatReader(builder), _nodes(builder, [this] { return bytesRead(); }) {}


private:
  bool readLine(InputError& error) override;
  bool finish(InputError& error) override;

  NamedNodes _nodes;
  std::vector<std::string_view> _fields;
};

/// A line as networkx reads it: what comes before its first "#".
std::string_view withoutComment(std::string_view line);

#endif
