#ifndef EDGEDATA_H
#define EDGEDATA_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

#include "PythonDict.h"
#include "input/drawing/AttributeTable.h"
#include "input/drawing/InputError.h"

class GraphBuilder;
class TextLines;

/// What the lines of an edge list or an adjacency list give an edge beside
/// its ends: numbers in columns after them (a weight, KONECT's time), each
/// the property its column names, or the dict of data networkx writes, each
/// key a property of its value's kind.
class EdgeData {
public:
  EdgeData(GraphBuilder& builder, const TextLines& lines);

  /// The properties that the columns after the ends fill, in order; the
  /// columns beyond them are passed over.
  void nameColumns(const std::vector<const char*>& names);
  /// The fields after the ends, a field of the current line each: a dict
  /// when the first starts with "{" (the rest of the line from there is
  /// the dict), numbers otherwise. False with the fault and its place.
  bool set(vlm::edge e, const std::string_view* fields, size_t count, InputError& error);
  /// What was passed over, as warnings; once the file is read.
  void finish();

private:
  void declareColumns();
  bool setColumns(vlm::edge e, const std::string_view* fields, size_t count, InputError& error);
  bool setDict(vlm::edge e, std::string_view text, InputError& error);
  bool fault(std::string_view text, const ValueSyntax::ValueError& value_error, InputError& error) const;

  GraphBuilder& _builder;
  const TextLines& _lines;
  // The columns' numbers are the file's own, so one that is none is refused;
  // a dict's values tell their own kinds, and a key takes the kind of its first.
  AttributeTable _columns;
  AttributeTable _dicts;
  std::vector<const char*> _column_names;
  bool _columns_declared = false;
  std::vector<AttributeTable::Attribute*> _column_attributes;
  bool _dicts_chosen = false;
  std::vector<PythonItem> _items;
  PassedOver _extra_columns{"column after the named ones", "columns after the named ones"};
  PassedOver _containers{"value that no property holds", "values that no property holds"};
};

#endif
