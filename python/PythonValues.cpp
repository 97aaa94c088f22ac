/*
 * Turns Python objects into text at the end of a caller's string. scalarOf sorts an object by
 * kind; appendText uses that kind to send scalars to appendScalar, sequences to appendBends or
 * appendTuple, and the rest to Python's str(). Everything goes through the raw C API, so the GIL
 * must be held and new references are released by hand on each path. A failed append can leave
 * partial text in out, while pairOf clears its errors, so its false just means "not a pair".
 */
#include "PythonValues.h"

#include <charconv>
#include <cstring>

namespace PythonValues {

namespace {

bool isNumpyBool(PyObject* value) { return std::strcmp(Py_TYPE(value)->tp_name, "numpy.bool_") == 0; }

// numpy's floating scalars other than float64 (which is a float) convert to
// a float without being one.
bool isOtherReal(PyObject* value) {
  PyNumberMethods* number = Py_TYPE(value)->tp_as_number;
  // numpy arrays convert to float too, but they are sequences and have to reach the tuple or bends
  // path.
  return number && number->nb_float && !PySequence_Check(value) && !PyUnicode_Check(value);
}

bool appendScalar(PyObject* value, Scalar scalar, bool boolean_words, NumberStyle style, std::string& out) {
  switch (scalar) {
    case Scalar::Boolean: {
      const int truth = PyObject_IsTrue(value);
      if (truth < 0) return false;
      out += boolean_words ? (truth ? "true" : "false") : (truth ? "1" : "0");
      return true;
    }
    case Scalar::Integer: {
      int overflow = 0;
      PyObject* index = PyNumber_Index(value);
      if (!index) return false;
      // On overflow the call returns -1 without setting an exception, so overflow is tested before
      // the -1 check below; 2**64 takes the digits path.
      const long long number = PyLong_AsLongLongAndOverflow(index, &overflow);
      if (overflow) {
        // Beyond 64 bits: its decimal digits, which no integer property takes.
        PyObject* digits = PyObject_Str(index);
        Py_DECREF(index);
        if (!digits) return false;
        Py_ssize_t size = 0;
        const char* text = PyUnicode_AsUTF8AndSize(digits, &size);
        // text points into a buffer owned by digits, so it is copied before digits is released.
        if (text) out.append(text, size_t(size));
        Py_DECREF(digits);
        return text != nullptr;
      }
      Py_DECREF(index);
      // -1 is also a valid value; just a pending exception makes it a failure.
      if (number == -1 && PyErr_Occurred()) return false;
      appendInteger(number, out);
      return true;
    }
    case Scalar::Real: {
      const double number = PyFloat_AsDouble(value);
      if (number == -1 && PyErr_Occurred()) return false;
      appendNumber(number, style, out);
      return true;
    }
    case Scalar::Text: {
      Py_ssize_t size = 0;
      const char* text = PyUnicode_AsUTF8AndSize(value, &size);
      if (!text) return false;
      out.append(text, size_t(size));
      return true;
    }
    case Scalar::Missing:
    case Scalar::Other:
      break;
  }
  // Both callers test the kind first, so Missing and Other do not get here; this false sets no
  // Python error.
  return false;
}

// Python's str() of what has no text of its own, for the message that names it.
bool appendStr(PyObject* value, std::string& out) {
  PyObject* text = PyObject_Str(value);
  if (!text) return false;
  Py_ssize_t size = 0;
  const char* utf8 = PyUnicode_AsUTF8AndSize(text, &size);
  if (utf8) out.append(utf8, size_t(size));
  Py_DECREF(text);
  return utf8 != nullptr;
}

// "(a, b, c)" of a sequence of numbers, as Python writes a tuple of them.
bool appendTuple(PyObject* sequence, NumberStyle style, std::string& out) {
  PyObject* items = PySequence_Fast(sequence, "a sequence");
  if (!items) return false;
  const Py_ssize_t count = PySequence_Fast_GET_SIZE(items);
  out += '(';
  bool ok = true;
  for (Py_ssize_t i = 0; ok && i < count; ++i) {
    if (i) out += ", ";
    PyObject* item = PySequence_Fast_GET_ITEM(items, i);
    const Scalar scalar = scalarOf(item);
    // A boolean is written as an integer here: (True, 0.5) becomes "(1, 0.5)". Items that are not
    // numbers, such as nested tuples, appear as their str().
    ok = scalar == Scalar::Integer || scalar == Scalar::Real || scalar == Scalar::Boolean
             ? appendScalar(item, scalar == Scalar::Boolean ? Scalar::Integer : scalar, false, style, out)
             : appendStr(item, out);
  }
  out += ')';
  Py_DECREF(items);
  return ok;
}

// "x,y x,y": the bends of an edge, a sequence of pairs.
bool appendBends(PyObject* sequence, NumberStyle style, std::string& out) {
  PyObject* items = PySequence_Fast(sequence, "a sequence of pairs");
  if (!items) return false;
  const Py_ssize_t count = PySequence_Fast_GET_SIZE(items);
  bool ok = true;
  for (Py_ssize_t i = 0; ok && i < count; ++i) {
    double x = 0, y = 0;
    if (i) out += ' ';
    PyObject* item = PySequence_Fast_GET_ITEM(items, i);
    // Coordinates pass through double, so [(0, 1), (2.5, 3)] gives "0.0,1.0 2.5,3.0" in Python
    // style and "0,1 2.5,3" in igraph's.
    if (pairOf(item, x, y)) {
      appendNumber(x, style, out);
      out += ',';
      appendNumber(y, style, out);
    } else {
      ok = !PyErr_Occurred() && appendStr(item, out);
    }
  }
  Py_DECREF(items);
  return ok;
}

}  // namespace

void appendInteger(long long value, std::string& out) {
  // The longest value, -9223372036854775808, takes 20 characters.
  char text[24];
  const auto result = std::to_chars(text, text + sizeof text, value);
  out.append(text, size_t(result.ptr - text));
}

// The order matters: Python's bool is a subclass of int, and numpy's integers also convert to
// float, so the narrower tests come first.
Scalar scalarOf(PyObject* value) {
  if (value == Py_None) return Scalar::Missing;
  if (PyBool_Check(value)) return Scalar::Boolean;
  if (PyLong_Check(value)) return Scalar::Integer;
  if (PyFloat_Check(value)) return Scalar::Real;
  if (PyUnicode_Check(value)) return Scalar::Text;
  // numpy's bool is none of Python's types, but has an index.
  if (isNumpyBool(value)) return Scalar::Boolean;
  if (PyIndex_Check(value)) return Scalar::Integer;
  if (isOtherReal(value)) return Scalar::Real;
  return Scalar::Other;
}

// The widest kind present wins: integers mixed with reals make Double, and one text makes String.
// With no flag set, or with other, kind stays untouched.
bool kindOfScalars(bool boolean, bool integer, bool real, bool text, bool other, ValueKind& kind) {
  if (other) return false;
  if (text)
    kind = ValueKind::String;
  else if (real)
    kind = ValueKind::Double;
  else if (integer)
    kind = ValueKind::Integer;
  else if (boolean)
    kind = ValueKind::Boolean;
  else
    return false;
  return true;
}

void appendNumber(double value, NumberStyle style, std::string& out) {
  char text[40];
  std::to_chars_result result;
  if (style == NumberStyle::Igraph) {
    result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    out.append(text, size_t(result.ptr - text));
    return;
  }
  // The shortest digits that read back as the same double: 0.1 + 0.2 gives 0.30000000000000004,
  // where igraph's 15 digits give 0.3. The search for 'n' below keeps ".0" off both nan and inf.
  result = std::to_chars(text, text + sizeof text, value);
  const size_t size = size_t(result.ptr - text);
  out.append(text, size);
  // As repr writes a float: with a point or an exponent, so that a tuple of
  // fractions never reads as one of integers.
  if (std::memchr(text, '.', size) == nullptr && std::memchr(text, 'e', size) == nullptr &&
      std::memchr(text, 'n', size) == nullptr)
    out += ".0";
}

bool appendText(PyObject* value, ValueKind kind, NumberStyle style, std::string& out) {
  const Scalar scalar = scalarOf(value);
  if (scalar != Scalar::Other && scalar != Scalar::Missing) {
    // In a String property numbers and booleans take Python's own str(), so True becomes "True",
    // not "true", and style has no effect.
    if (kind == ValueKind::String && scalar != Scalar::Text) return appendStr(value, out);
    return appendScalar(value, scalar, kind == ValueKind::Boolean, style, out);
  }
  if (PySequence_Check(value) && !PyBytes_Check(value))
    return kind == ValueKind::Layout ? appendBends(value, style, out) : appendTuple(value, style, out);
  return appendStr(value, out);
}

// x and y may be overwritten even when the result is false, so read them just after true.
bool pairOf(PyObject* value, double& x, double& y) {
  if (value == Py_None || !PySequence_Check(value) || PyUnicode_Check(value)) return false;
  // A failing length call returns -1 and lands here too, hence the clearing.
  if (PySequence_Size(value) != 2) {
    PyErr_Clear();
    return false;
  }
  PyObject* first = PySequence_GetItem(value, 0);
  PyObject* second = first ? PySequence_GetItem(value, 1) : nullptr;
  bool ok = first && second;
  if (ok) {
    x = PyFloat_AsDouble(first);
    y = PyFloat_AsDouble(second);
    ok = !PyErr_Occurred();
  }
  Py_XDECREF(first);
  Py_XDECREF(second);
  if (!ok) PyErr_Clear();
  return ok;
}

}  // namespace PythonValues
