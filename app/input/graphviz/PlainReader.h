#ifndef PLAINREADER_H
#define PLAINREADER_H

#include <string_view>

#include "input/drawing/TextFormatReader.h"

class GraphBuilder;

/// Reads Graphviz's -Tplain and -Tplain-ext outputs ("graph", "node",
/// "edge" and "stop" lines, in inches, y up) as neato -n2 draws the same
/// graph from its -Tdot: each line restated as the DOT attributes it keeps
/// (pos, width, height, label, style, shape, color and fillcolor of a
/// node; the route, style and color of an edge) and drawn by the DOT
/// reader's drawing, in the order -Tdot writes the graph. The fields are
/// DOT's IDs, read by the DOT lexer.
class PlainReader : public TextFormatReader {
public:
  explicit PlainReader(GraphBuilder& builder) : _builder(builder) {}

  /// Whether a text starts as plain does: "graph" and three numbers on its first line.
  static bool startsFile(std::string_view head);

  bool read(ByteSource& text, InputError& error) override;

private:
  GraphBuilder& _builder;
};

#endif
