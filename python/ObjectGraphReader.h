#ifndef OBJECTGRAPHREADER_H
#define OBJECTGRAPHREADER_H

#include <string>
#include <vector>

#include <vlm/Elements.h>

#include "ObjectGraph.h"
#include "input/drawing/InputError.h"
#include "input/drawing/AttributeTable.h"

class GraphBuilder;

/// Builds the host graph of a graph held by Python objects as the GraphML
/// reader builds it from the tool's file: each attribute the property of
/// its name and class, the attributes of other tools' names standing in for
/// the view properties they name, by the same table.
class ObjectGraphReader {
public:
  ObjectGraphReader(ObjectGraph& graph, GraphBuilder& builder);

  /// False with the fault, naming the element and the attribute, in error.
  bool read(InputError& error);

private:
  struct Key {
    AttributeColumn* column;
    AttributeTable::Attribute* attribute = nullptr;
    ValueKind kind = ValueKind::String;
  };

  void addElements();
  bool declareKeys(InputError& error);
  bool setValues(const Key& key, InputError& error);
  bool setPositions(InputError& error);
  bool fail(InputError& error, bool of_nodes, size_t i, const std::string& value, const std::string& what,
            const std::string& message);

  ObjectGraph& _graph;
  GraphBuilder& _builder;
  AttributeTable _table;
  std::vector<Key> _keys;
  std::string _text;
  std::string _y_text;
};

#endif
