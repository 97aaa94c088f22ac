#ifndef PYTHONVALUES_H
#define PYTHONVALUES_H

#include <Python.h>

#include <string>

#include "input/drawing/PropertyColumn.h"

/// The texts that networkx's and igraph's GraphML writers give Python
/// values, so that a value read from the object reads as the same value
/// written to a file would.
namespace PythonValues {

/// How a tool writes numbers: networkx as Python's repr, igraph with 15
/// significant digits.
enum class NumberStyle { Python, Igraph };

/// What a value is, for the class of the property its attribute makes.
enum class Scalar { Missing, Boolean, Integer, Real, Text, Other };

/// The kind of a value, numpy's scalars included; None is Missing.
Scalar scalarOf(PyObject* value);

/// The kind of the property an attribute whose values are of these kinds
/// makes, as the GraphML readers read the tool's file; false for values
/// that no GraphML writer writes (tuples, lists), which make none.
bool kindOfScalars(bool boolean, bool integer, bool real, bool text, bool other, ValueKind& kind);

/// Appends the integer in decimal.
void appendInteger(long long value, std::string& out);

/// Appends the number as the tool writes it.
void appendNumber(double value, NumberStyle style, std::string& out);

/// Appends the text of the value as the tool's writer gives it to a
/// property of that kind: a number, a text, a boolean ("true", or 1 in a
/// numeric property); a tuple or list of numbers "(0.5, 1.0, 0.25)", or
/// for a layout the coordinates of a sequence of pairs "x,y x,y". False,
/// with a Python error set, when the value cannot be read at all.
bool appendText(PyObject* value, ValueKind kind, NumberStyle style, std::string& out);

/// The two numbers of a pair (a position); false when the value is none.
bool pairOf(PyObject* value, double& x, double& y);

}  // namespace PythonValues

#endif
