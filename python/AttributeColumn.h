#ifndef ATTRIBUTECOLUMN_H
#define ATTRIBUTECOLUMN_H

#include <Python.h>

#include <cstddef>
#include <string>
#include <vector>

#include "NumericArray.h"
#include "PythonValues.h"
#include "input/drawing/PropertyColumn.h"

/// One attribute of the nodes or of the edges of a Python graph, as a
/// GraphML key of that name would hold it: a value, or none, for each
/// element in order, each with the text the tool's writer would give it.
class AttributeColumn {
public:
  /// values: a reference to each element's value, nullptr or None where it
  /// has none; owner keeps them alive (a list igraph made), or is nullptr
  /// when the graph does.
  AttributeColumn(std::string name, bool of_nodes, std::vector<PyObject*> values, PyObject* owner,
                  PythonValues::NumberStyle style);
  /// The rows of a numeric array, one for each element: a number, or a
  /// tuple of the numbers of a longer row.
  AttributeColumn(std::string name, bool of_nodes, NumericArray numbers, PythonValues::NumberStyle style);
  /// Each element's value text, made ahead, for a property of that kind;
  /// an empty text is no value, as the tool's writer leaves it out.
  AttributeColumn(std::string name, bool of_nodes, std::vector<std::string> texts, ValueKind kind);
  ~AttributeColumn();
  AttributeColumn(const AttributeColumn&) = delete;
  AttributeColumn& operator=(const AttributeColumn&) = delete;

  const std::string& name() const { return _name; }
  bool ofNodes() const { return _of_nodes; }
  /// Whether some element has a value, as a tool writes a key then.
  bool anyValue() const { return _any; }
  /// The class of the property it makes, by the types of its values; false
  /// when they have no GraphML form (tuples, lists): it then only stands
  /// in for a view.
  bool declaredKind(ValueKind& kind) const { return _makes_property && (kind = _kind, true); }

  /// How many elements it has a place for.
  size_t size() const { return _numbers.width() ? _numbers.rows() : _texts_given ? _texts.size() : _values.size(); }
  /// Element i's value text for a property of that kind; false when it has
  /// none, or with a Python error set when it cannot be read.
  bool text(size_t i, ValueKind kind, std::string& out) const;
  /// The value's repr, for a message.
  std::string shown(size_t i) const;

private:
  std::string _name;
  bool _of_nodes;
  std::vector<PyObject*> _values;
  PyObject* _owner = nullptr;
  NumericArray _numbers;
  std::vector<std::string> _texts;
  bool _texts_given = false;
  PythonValues::NumberStyle _style;
  bool _any = false;
  bool _makes_property = false;
  ValueKind _kind = ValueKind::String;
};

/// The positions of the nodes given as pairs: networkx's pos mapping or
/// attribute, an igraph Layout, a plain N x 2 array.
class PositionColumn {
public:
  explicit PositionColumn(size_t nodes, PythonValues::NumberStyle style);
  /// The first two numbers of each row of the array, one row a node.
  PositionColumn(const NumericArray& pairs, PythonValues::NumberStyle style);
  void set(size_t i, double x, double y);
  /// The texts of node i's coordinates; false when it has no position.
  bool texts(size_t i, std::string& x, std::string& y) const;
  size_t size() const { return _given.size(); }

private:
  std::vector<double> _coordinates;
  std::vector<bool> _given;
  PythonValues::NumberStyle _style;
};

#endif
