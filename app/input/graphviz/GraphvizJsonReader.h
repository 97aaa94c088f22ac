#ifndef GRAPHVIZJSONREADER_H
#define GRAPHVIZJSONREADER_H

#include <string_view>

#include "input/drawing/TextFormatReader.h"

class GraphBuilder;

/// Reads Graphviz's -Tjson and -Tjson0 outputs as neato -n2 draws the same
/// graph from its -Tdot: every attribute as DOT has it, told to the DOT
/// reader's drawing in the order -Tdot writes the graph, through the
/// RapidJSON layer of the JSON forms.
class GraphvizJsonReader : public TextFormatReader {
public:
  explicit GraphvizJsonReader(GraphBuilder& builder) : _builder(builder) {}

  /// Whether a text is Graphviz's JSON: an object whose first members are
  /// "name", a string, and "directed", as Graphviz writes them.
  static bool startsFile(std::string_view head);

  bool read(ByteSource& text, InputError& error) override;

private:
  GraphBuilder& _builder;
};

#endif
