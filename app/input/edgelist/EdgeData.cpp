/*
 * Sets the data that follows an edge's two ends, choosing for each edge between columns and a
 * Python dict by the first character after the ends. Each form has its own attribute table,
 * prepared when the first edge of that form comes. The fields must be views into the current line
 * of _lines, because places in messages are worked out from their pointers. finish() closes both
 * tables and then gives the warnings gathered on the way.
 */
#include "EdgeData.h"

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/text/TextLines.h"

using ValueSyntax::ValueError;

EdgeData::EdgeData(GraphBuilder& builder, const TextLines& lines)
    : _builder(builder), _lines(lines), _columns(builder), _dicts(builder, {nullptr, true}) {}

void EdgeData::nameColumns(const std::vector<const char*>& names) { _column_names = names; }

// Declared at the first line with columns, so that a file of dicts has none of their names.
void EdgeData::declareColumns() {
  _columns_declared = true;
  for (const char* name : _column_names) {
    std::string problem;
    AttributeTable::Attribute* made = _columns.declare(name, false, true, ValueKind::Double, problem);
    if (!made) _builder.warn("the edge attribute \"" + std::string(name) + "\" is passed over: it " + problem);
    // A name that was refused keeps its place as a null, so field i still meets column i;
    // setColumns() skips the null ones.
    _column_attributes.push_back(made);
  }
  _columns.chooseStandIns(ToolConventions());
}

bool EdgeData::set(vlm::edge e, const std::string_view* fields, size_t count, InputError& error) {
  if (count == 0) return true;
  if (fields[0].front() == '{') {
    const std::string_view line = _lines.text();
    // Blanks inside a dict split it into several fields, so it is taken from the line again,
    // starting at the offset of its first field.
    const size_t from = size_t(fields[0].data() - line.data());
    return setDict(e, line.substr(from), error);
  }
  return setColumns(e, fields, count, error);
}

bool EdgeData::setColumns(vlm::edge e, const std::string_view* fields, size_t count, InputError& error) {
  if (!_columns_declared) declareColumns();
  for (size_t i = 0; i < count; ++i) {
    // Noted once per edge: with the one column "weight", the fields "0.5 7 8" set 0.5, note 7 and
    // never reach 8.
    if (i >= _column_attributes.size()) {
      _extra_columns.add([&] { return quoted(fields[i]) + " at " + placeText(_lines.placeOf(fields[i])); });
      return true;
    }
    if (!_column_attributes[i]) continue;
    ValueError value_error;
    const std::string_view field = fields[i];
    if (!_columns.set(*_column_attributes[i], e, field, value_error,
                      [&](size_t offset) { return placeText(_lines.placeAt(size_t(field.data() - _lines.text().data()) + offset)); }))
      return fault(field, value_error, error);
  }
  return true;
}

bool EdgeData::setDict(vlm::edge e, std::string_view text, InputError& error) {
  ValueError value_error;
  if (!parsePythonDict(text, _items, value_error)) return fault(text, value_error, error);
  // Done once, with the first dict that parses and before its keys are met. Only the keys of that
  // dict that hold a usable value count here; one that first appears on a later edge has no say.
  if (!_dicts_chosen) {
    _dicts_chosen = true;
    _dicts.chooseStandIns(
        false,
        [&](const std::string& name) {
          for (const PythonItem& item : _items)
            if (item.key == name && !item.passed_over) return true;
          return false;
        },
        ToolConventions());
  }
  for (const PythonItem& item : _items) {
    // Runs on to the end of the text, as only its start is used, to find the place.
    const std::string_view value = text.substr(item.offset);
    if (item.passed_over) {
      _containers.add([&] {
        return AttributeTable::passedOverText(item.value, item.key, placeText(_lines.placeOf(value)),
                                              "it is " + std::string(item.value == "None" ? "None" : "a container"));
      });
      continue;
    }
    const AttributeTable::Attribute& attribute = _dicts.meet(item.key, false, item.kind);
    if (!_dicts.set(attribute, e, item.value, value_error, [&](size_t) { return placeText(_lines.placeOf(value)); })) {
      error = {_lines.placeOf(value), value_error.message};
      return false;
    }
  }
  return true;
}

bool EdgeData::fault(std::string_view text, const ValueError& value_error, InputError& error) const {
  // Adds the field's offset in the line to the fault's offset in the field: a field at byte 4 with
  // a fault at 2 is placed at byte 6.
  error = {_lines.placeAt(size_t(text.data() - _lines.text().data()) + value_error.offset), value_error.message};
  return false;
}

void EdgeData::finish() {
  _columns.finish();
  _dicts.finish();
  _extra_columns.warn(_builder);
  _containers.warn(_builder);
}
