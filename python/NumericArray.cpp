/*
 * Turns numeric Python data into one flat vector of doubles, row after row, with number (r, c) at
 * r * _width + c. An object with a buffer is decoded by a loader picked from its format, while
 * another sequence is walked item by item, each nested row going back through readAny().
 * One-dimensional input has width 1. Input of another shape or type gives false, so that a caller
 * can try another reading.
 */
#include "NumericArray.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace {

// One element of the buffer's struct format as a double; false for a
// format that is no number.
template <typename T>
double load(const char* at) {
  T value;
  // Strides can put an element at any address, so it is copied out rather than read through a T
  // pointer that may be misaligned.
  std::memcpy(&value, at, sizeof value);
  return double(value);
}

using Loader = double (*)(const char*);

bool loaderOf(const char* format, Loader& loader, size_t& size, bool& integers) {
  if (!format) format = "B";
  // Only the prefixes of native and little-endian order are dropped: "<d" becomes "d", while ">d"
  // keeps two characters and is refused below.
  if (*format == '@' || *format == '=' || *format == '<') ++format;
  if (format[0] == '\0' || format[1] != '\0') return false;
  integers = true;
  switch (*format) {
    case '?': loader = load<bool>; size = sizeof(bool); return true;
    case 'b': loader = load<signed char>; size = 1; return true;
    case 'B': loader = load<unsigned char>; size = 1; return true;
    case 'h': loader = load<short>; size = sizeof(short); return true;
    case 'H': loader = load<unsigned short>; size = sizeof(unsigned short); return true;
    case 'i': loader = load<int>; size = sizeof(int); return true;
    case 'I': loader = load<unsigned int>; size = sizeof(unsigned int); return true;
    case 'l': loader = load<long>; size = sizeof(long); return true;
    case 'L': loader = load<unsigned long>; size = sizeof(unsigned long); return true;
    case 'q': loader = load<long long>; size = sizeof(long long); return true;
    case 'Q': loader = load<unsigned long long>; size = sizeof(unsigned long long); return true;
    case 'f': integers = false; loader = load<float>; size = sizeof(float); return true;
    case 'd': integers = false; loader = load<double>; size = sizeof(double); return true;
    default: return false;
  }
}

}  // namespace

bool NumericArray::read(PyObject* object) {
  if (!PyObject_CheckBuffer(object) || PyBytes_Check(object) || PyByteArray_Check(object)) return false;
  Py_buffer view;
  if (PyObject_GetBuffer(object, &view, PyBUF_RECORDS_RO) != 0) {
    PyErr_Clear();
    return false;
  }
  Loader loader = nullptr;
  size_t size = 0;
  // The item size must match the C type's, since a format such as "<l" has 4 bytes where a native
  // long may have 8.
  const bool numeric = loaderOf(view.format, loader, size, _integers) && size_t(view.itemsize) == size &&
                       (view.ndim == 1 || view.ndim == 2);
  if (numeric) {
    const size_t rows = size_t(view.shape[0]);
    _width = view.ndim == 2 ? size_t(view.shape[1]) : 1;
    _values.resize(rows * _width);
    const char* base = static_cast<const char*>(view.buf);
    const Py_ssize_t row_stride = view.strides[0];
    const Py_ssize_t column_stride = view.ndim == 2 ? view.strides[1] : 0;
    // Strides are in bytes and may be negative or leave gaps, as in a slice or a transposed array,
    // so each address is computed from them.
    for (size_t r = 0; r < rows; ++r)
      for (size_t c = 0; c < _width; ++c)
        _values[r * _width + c] = loader(base + Py_ssize_t(r) * row_stride + Py_ssize_t(c) * column_stride);
    if (_width == 0) _width = 1, _values.clear();
  }
  PyBuffer_Release(&view);
  return numeric;
}

namespace {

// A number's value; false for what is no number (a text, None, a sequence).
bool numberOf(PyObject* item, double& value, bool& integer) {
  PyNumberMethods* number = Py_TYPE(item)->tp_as_number;
  if (PyBool_Check(item) || PyLong_Check(item)) {
    integer = true;
    value = PyLong_AsDouble(item);
  } else if (PyFloat_Check(item)) {
    integer = false;
    value = PyFloat_AsDouble(item);
  } else if (PyIndex_Check(item)) {
    integer = true;
    PyObject* index = PyNumber_Index(item);
    if (!index) return false;
    value = PyLong_AsDouble(index);
    Py_DECREF(index);
  } else if (number && number->nb_float && !PySequence_Check(item) && !PyUnicode_Check(item)) {
    integer = false;
    value = PyFloat_AsDouble(item);
  } else {
    return false;
  }
  // An integer too large for a double sets a Python error, and then it does not count as a number.
  return !PyErr_Occurred();
}

}  // namespace

bool NumericArray::readSequence(PyObject* sequence) {
  if (PyUnicode_Check(sequence) || !PySequence_Check(sequence)) return false;
  PyObject* items = PySequence_Fast(sequence, "a sequence");
  if (!items) {
    PyErr_Clear();
    return false;
  }
  const Py_ssize_t count = PySequence_Fast_GET_SIZE(items);
  std::vector<double> values;
  size_t width = 0;
  bool all_integers = true;
  bool ok = true;
  for (Py_ssize_t i = 0; ok && i < count; ++i) {
    PyObject* item = PySequence_Fast_GET_ITEM(items, i);
    double value = 0;
    bool integer = false;
    if (numberOf(item, value, integer)) {
      // Width 0 means that no item has been seen yet. A plain number fits there or after width 1,
      // but [(1, 2), 3] fails.
      ok = width <= 1;
      width = 1;
      values.push_back(value);
      all_integers = all_integers && integer;
      continue;
    }
    // The failed try may have left an error set, which must not be pending while the item is read
    // as a row.
    PyErr_Clear();
    NumericArray row;
    // A row reads as a one-dimensional array, so its rows() is its length: [(1, 2), (3, 4)] gives
    // width 2 and the values 1, 2, 3, 4.
    ok = row.readAny(item) && row.rows() > 0 && (row.width() == 1) &&
         (width == 0 || width == row.rows());
    if (!ok) break;
    width = row.rows();
    for (size_t c = 0; c < row.rows(); ++c) values.push_back(row.at(c, 0));
    all_integers = all_integers && row.integers();
  }
  Py_DECREF(items);
  PyErr_Clear();
  // An empty sequence leaves width 0 and is refused.
  if (!ok || width == 0) return false;
  _values = std::move(values);
  _width = width;
  _integers = all_integers;
  return true;
}

NumericArray NumericArray::column(size_t c) const {
  NumericArray one;
  one._width = 1;
  one._integers = _integers;
  one._values.reserve(rows());
  for (size_t r = 0; r < rows(); ++r) one._values.push_back(at(r, c));
  return one;
}
