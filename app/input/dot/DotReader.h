#ifndef DOTREADER_H
#define DOTREADER_H

#include <string_view>

#include "input/drawing/TextFormatReader.h"

class GraphBuilder;

/// Reads a Graphviz DOT file (as dot, neato and the other layouts write it
/// with -Tdot) into the host graph as neato -n2 draws it.
class DotReader : public TextFormatReader {
public:
  explicit DotReader(GraphBuilder& builder) : _builder(builder) {}

  /// Whether a text is DOT: after blanks and comments, it starts with
  /// strict, graph or digraph in any letter case.
  static bool startsFile(std::string_view head);

  bool read(ByteSource& text, InputError& error) override;

private:
  GraphBuilder& _builder;
};

#endif
