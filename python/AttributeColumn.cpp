/*
 * Turns the attribute values and positions of a graph's elements into text, one element at a time.
 * An AttributeColumn is filled from one of three sources, Python objects, a numeric array or
 * ready-made texts, and its constructor settles at once whether there is any value and which kind
 * of property results. Later reads by index look for ready-made texts first, then numbers, then
 * Python objects. A PositionColumn keeps coordinate pairs with a flag for each node, so that a
 * node without a position differs from one at the origin.
 */
#include "AttributeColumn.h"

#include <utility>

using PythonValues::Scalar;

AttributeColumn::AttributeColumn(std::string name, bool of_nodes, std::vector<PyObject*> values, PyObject* owner,
                                 PythonValues::NumberStyle style)
    : _name(std::move(name)), _of_nodes(of_nodes), _values(std::move(values)), _owner(owner), _style(style) {
  // The column holds its own reference until the destructor, since the pointers in _values are not
  // counted one by one.
  Py_XINCREF(_owner);
  bool seen[6] = {};
  for (PyObject* value : _values)
    if (value) seen[size_t(PythonValues::scalarOf(value))] = true;
  _any = seen[size_t(Scalar::Boolean)] || seen[size_t(Scalar::Integer)] || seen[size_t(Scalar::Real)] ||
         seen[size_t(Scalar::Text)] || seen[size_t(Scalar::Other)];
  _makes_property = PythonValues::kindOfScalars(seen[size_t(Scalar::Boolean)], seen[size_t(Scalar::Integer)],
                                                seen[size_t(Scalar::Real)], seen[size_t(Scalar::Text)],
                                                seen[size_t(Scalar::Other)], _kind);
}

AttributeColumn::AttributeColumn(std::string name, bool of_nodes, NumericArray numbers,
                                 PythonValues::NumberStyle style)
    : _name(std::move(name)), _of_nodes(of_nodes), _numbers(std::move(numbers)), _style(style) {
  _any = _numbers.rows() > 0;
  // Rows of several numbers still have text, as tuples, but declare no property kind.
  _makes_property = _any && _numbers.width() == 1;
  _kind = _numbers.integers() ? ValueKind::Integer : ValueKind::Double;
}

AttributeColumn::AttributeColumn(std::string name, bool of_nodes, std::vector<std::string> texts, ValueKind kind)
    : _name(std::move(name)), _of_nodes(of_nodes), _texts(std::move(texts)), _texts_given(true),
      _style(PythonValues::NumberStyle::Python), _kind(kind) {
  for (const std::string& text : _texts) _any = _any || !text.empty();
  _makes_property = _any;
}

AttributeColumn::~AttributeColumn() { Py_XDECREF(_owner); }

// The kind matters only for Python objects. A false return leaves out empty, and a caller tells a
// missing value from a failed read by the Python error state.
bool AttributeColumn::text(size_t i, ValueKind kind, std::string& out) const {
  out.clear();
  if (_texts_given) {
    if (i >= _texts.size() || _texts[i].empty()) return false;
    out = _texts[i];
    return true;
  }
  if (_numbers.width()) {
    if (i >= _numbers.rows()) return false;
    const size_t width = _numbers.width();
    // An integer row of 1 and 2 becomes "(1, 2)", while a row of one number gets no parentheses.
    if (width > 1) out += '(';
    for (size_t c = 0; c < width; ++c) {
      if (c) out += ", ";
      const double number = _numbers.at(i, c);
      // Integers as integers; beyond 64 bits none stays exact anyway.
      if (_numbers.integers() && number > -9.2e18 && number < 9.2e18)
        PythonValues::appendInteger((long long)number, out);
      else
        PythonValues::appendNumber(number, _style, out);
    }
    if (width > 1) out += ')';
    (void)kind;
    return true;
  }
  PyObject* value = i < _values.size() ? _values[i] : nullptr;
  if (!value || value == Py_None) return false;
  return PythonValues::appendText(value, kind, _style, out);
}

std::string AttributeColumn::shown(size_t i) const {
  if (_texts_given) return i < _texts.size() ? _texts[i] : std::string();
  if (_numbers.width()) {
    std::string text;
    this->text(i, _kind, text);
    return text;
  }
  PyObject* value = i < _values.size() ? _values[i] : nullptr;
  if (!value) return "None";
  PyObject* text = PyObject_Repr(value);
  if (!text) {
    PyErr_Clear();
    return "?";
  }
  Py_ssize_t size = 0;
  const char* utf8 = PyUnicode_AsUTF8AndSize(text, &size);
  // The UTF-8 buffer belongs to the repr object, so it is copied before that reference is dropped.
  std::string shown = utf8 ? std::string(utf8, size_t(size)) : std::string("?");
  Py_DECREF(text);
  return shown;
}

PositionColumn::PositionColumn(size_t nodes, PythonValues::NumberStyle style)
    : _coordinates(2 * nodes), _given(nodes, false), _style(style) {}

PositionColumn::PositionColumn(const NumericArray& pairs, PythonValues::NumberStyle style)
    : PositionColumn(pairs.rows(), style) {
  for (size_t i = 0; i < pairs.rows(); ++i) set(i, pairs.at(i, 0), pairs.at(i, 1));
}

// The index is not checked and must be below size(). Node 3 uses slots 6 and 7.
void PositionColumn::set(size_t i, double x, double y) {
  _coordinates[2 * i] = x;
  _coordinates[2 * i + 1] = y;
  _given[i] = true;
}

bool PositionColumn::texts(size_t i, std::string& x, std::string& y) const {
  // Without a position, x and y keep what they held.
  if (!_given[i]) return false;
  x.clear();
  y.clear();
  PythonValues::appendNumber(_coordinates[2 * i], _style, x);
  PythonValues::appendNumber(_coordinates[2 * i + 1], _style, y);
  return true;
}
