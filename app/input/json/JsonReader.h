#ifndef JSONREADER_H
#define JSONREADER_H

#include <string_view>

#include "input/drawing/TextFormatReader.h"

class GraphBuilder;

/// Reads a JSON drawing of Cytoscape (a .cyjs or Cytoscape.js JSON),
/// networkx (node-link data) or graphology (its serialisation) into a host
/// graph, through RapidJSON's SAX reader: as a stream, holding one element
/// at a time, with every fault at its line and column.
class JsonReader : public TextFormatReader {
public:
  explicit JsonReader(GraphBuilder& builder) : _builder(builder) {}

  /// Whether a text is JSON of an object or a list: "{" or "[" after blanks.
  static bool startsFile(std::string_view head);

  bool read(ByteSource& text, InputError& error) override;

private:
  GraphBuilder& _builder;
};

#endif
