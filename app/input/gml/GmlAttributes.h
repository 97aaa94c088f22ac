#ifndef GMLATTRIBUTES_H
#define GMLATTRIBUTES_H

#include <string_view>

#include <vlm/Elements.h>

#include "GmlElement.h"
#include "input/drawing/AttributeTable.h"
#include "input/drawing/InputError.h"

class GraphBuilder;

/// The keys of GML nodes and edges that are no part of GML's drawing, as
/// igraph, networkx and others write their attributes: each a property of
/// its name, of the type of its first value (an integer, a real or a
/// string), and a stand-in for a view property where its name is one of
/// other tools' (x and y, size, color, label), chosen from the keys of the
/// first node and of the first edge.
class GmlAttributes {
public:
  explicit GmlAttributes(GraphBuilder& builder);

  /// The keys that are the element's own and no attribute: a node's id, an edge's ends.
  static bool isReserved(std::string_view key, bool of_nodes);

  /// Chooses the stand-ins from the first node's or edge's keys, by
  /// igraph's conventions where it wrote the file.
  void choose(const GmlElement& first, bool of_nodes, bool written_by_igraph);

  /// Sets the element's properties from its own keys; false with the fault.
  bool apply(ValueTarget target, const GmlElement& element, InputError& error);

  /// Warns of what was passed over.
  void finish() { _table.finish(); }

private:
  AttributeTable _table;
  ToolConventions _conventions;
};

#endif
