#ifndef CYTOSCAPESELECTOR_H
#define CYTOSCAPESELECTOR_H

#include <string>
#include <string_view>
#include <vector>

/// A selector of a Cytoscape.js style, of the plain kinds the drawing
/// reads: a list, separated by commas, of node, edge or * (or nothing),
/// each followed by any #id and .class parts: "node", "edge.heavy",
/// "#a, #b", ".hub". Other kinds (states such as :selected, data such as
/// [weight > 3], nesting such as "node > node") are not read.
class CytoscapeSelector {
public:
  /// One selector of the list.
  struct Simple {
    bool nodes = true;
    bool edges = true;
    std::string id;
    std::vector<std::string> classes;
  };

  /// Reads the selector; false when it is of another kind. "core", the
  /// graph's own, is read and selects nothing.
  bool parse(std::string_view text);

  const std::vector<Simple>& simples() const { return _simples; }

private:
  static bool parseSimple(std::string_view text, Simple& simple);

  std::vector<Simple> _simples;
};

#endif
