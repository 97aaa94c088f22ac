#ifndef LGLREADER_H
#define LGLREADER_H

#include <memory>
#include <string_view>
#include <vector>

#include "EdgeData.h"
#include "NamedNodes.h"
#include "input/text/LineFormatReader.h"

/// Reads LGL, as igraph writes it (write_lgl): a line "# NODE" starts the
/// node's neighbours, each on a line "NEIGHBOUR [WEIGHT]", an edge from the
/// node to it.
class LglReader : public LineFormatReader {
public:
  explicit LglReader(GraphBuilder& builder);
  ~LglReader() override;


private:
  void start() override;
  bool readLine(InputError& error) override;
  bool finish(InputError& error) override;

  NamedNodes _nodes;
  std::unique_ptr<EdgeData> _data;
  std::vector<std::string_view> _fields;
  vlm::node _node;
};

#endif
