#ifndef PYTHONDICT_H
#define PYTHONDICT_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "input/drawing/PropertyColumn.h"
#include "input/drawing/ValueSyntax.h"

/// One item of a dict as Python's repr() writes it, as networkx writes an
/// edge's data: its key, and its value as the text a property of its kind
/// reads.
struct PythonItem {
  std::string key;
  ValueKind kind = ValueKind::String;
  /// None, a list, a tuple, a set or a dict: no value a property holds.
  bool passed_over = false;
  std::string value;
  /// Where the value starts in the text.
  size_t offset = 0;
};

/// Reads "{'weight': 3.0, 'color': 'red', 'on': True}" whole: keys are
/// strings; values are ints, floats, strings with their escapes, True and
/// False, or values passed over (None and containers). False with the fault
/// and its offset in the text.
bool parsePythonDict(std::string_view text, std::vector<PythonItem>& items, ValueSyntax::ValueError& error);

#endif
