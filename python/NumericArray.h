#ifndef NUMERICARRAY_H
#define NUMERICARRAY_H

#include <Python.h>

#include <cstddef>
#include <vector>

/// A numeric array of one or two dimensions, numpy's or any other with the
/// buffer protocol, as rows of doubles: read without a Python object for
/// each number.
class NumericArray {
public:
  /// False, with no Python error, when the object is no such array (a
  /// list, an array of texts or of objects); false with a Python error set
  /// when it is one that cannot be read.
  bool read(PyObject* object);
  /// The same of a sequence (a list) of numbers, or of sequences of numbers
  /// of one length; false, with no Python error, for any other sequence.
  bool readSequence(PyObject* sequence);
  /// An array, or else a sequence, as read() and readSequence() take them.
  bool readAny(PyObject* object) { return read(object) || readSequence(object); }
  /// Column c of every row, as a one-dimensional array.
  NumericArray column(size_t c) const;

  size_t rows() const { return _width ? _values.size() / _width : 0; }
  /// Numbers in a row: 1 for a one-dimensional array.
  size_t width() const { return _width; }
  /// Whether the array holds integers (or booleans), which read as integers.
  bool integers() const { return _integers; }
  double at(size_t row, size_t column) const { return _values[row * _width + column]; }

private:
  std::vector<double> _values;
  size_t _width = 0;
  bool _integers = false;
};

#endif
