#ifndef GMLATTRIBUTES_H
#define GMLATTRIBUTES_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

#include "GmlElement.h"
#include "input/drawing/InputError.h"
#include "input/drawing/OtherToolKeys.h"
#include "input/drawing/PropertyColumn.h"

class GraphBuilder;
class TextInput;

/// The keys of GML nodes and edges that are no part of GML's drawing, as
/// igraph, networkx and others write their attributes: each a property of
/// its name, of the type of its first value (an integer, a real or a
/// string), and a stand-in for a view property where its name is one of
/// other tools' (x and y, size, color, label), chosen from the keys of the
/// first node and of the first edge.
class GmlAttributes {
public:
  GmlAttributes(GraphBuilder& builder, TextInput& input);

  /// The keys that are the element's own and no attribute: a node's id, an edge's ends.
  static bool isReserved(std::string_view key, bool of_nodes);

  /// Chooses the stand-ins from the first node's or edge's keys; igraph's
  /// x and y grow downwards and its sizes are in pixels of its plot.
  void choose(const GmlElement& first, bool of_nodes, bool written_by_igraph);

  /// Sets the element's properties from its own keys; false with the fault.
  bool apply(vlm::node n, const GmlElement& element, InputError& error);
  bool apply(vlm::edge e, const GmlElement& element, InputError& error);

  /// Warns of what was passed over.
  void finish();

private:
  struct Known {
    std::string name;
    bool of_nodes;
    // nullptr: the key is passed over.
    PropertyColumn* column;
    OtherToolKeys::Role role;
  };

  template <typename Element>
  bool applyTo(Element element, bool of_nodes, const GmlElement& values, InputError& error);
  Known& known(std::string_view name, bool of_nodes, GmlToken::Kind kind);
  PropertyColumn* columnFor(const std::string& name, GmlToken::Kind kind);
  void passOver(const GmlElement& values, const GmlElement::Entry& entry, const std::string& why);

  GraphBuilder& _builder;
  TextInput& _input;
  OtherToolKeys _other_tools;
  std::vector<Known> _known;
  // Where the last key was found: the elements of a file repeat their keys in one order.
  size_t _next = 0;
  uint64_t _passed_over = 0;
  std::string _first_passed_over;
};

#endif
