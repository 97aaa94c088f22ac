/*
 * Gathers the cells of a table's value columns and passes them to the attribute table under a
 * declared kind. An edge column whose kind is known from its name is declared when added, and its
 * cells are set as they arrive. Node columns, and those without a known kind, are kept until
 * finish, which picks the kind from all their values. So add comes before take, and finish after
 * the last take.
 */
#include "ValueColumns.h"

#include <utility>

#include "input/drawing/MessageText.h"
#include "input/drawing/ValueSyntax.h"
#include "strings/AsciiText.h"

std::optional<size_t> ValueColumns::add(const TableColumn& column, bool of_nodes, const std::string& file,
                                        InputError& error) {
  Column& added = _columns.emplace_back();
  added.name = column.property;
  added.of_nodes = of_nodes;
  added.file = file;
  added.at = column.at;
  added.kept = of_nodes || !column.kind;
  if (!added.kept && !declare(added, *column.kind, error)) return std::nullopt;
  return _columns.size() - 1;
}

bool ValueColumns::take(size_t column, uint32_t element, const TableCell& cell, InputError& error) {
  // An empty cell sets nothing and has no say in the kind: 1, empty, 3 is still a column of
  // integers.
  if (cell.text.empty()) return true;
  Column& taking = _columns[column];
  if (!taking.kept) return set(taking, element, cell.text, cell.at, error);
  see(taking, cell.text);
  taking.values.push_back(Value{element, cell.at, cell.text});
  return true;
}

bool ValueColumns::finish(InputError& error) {
  // Kept columns have no attribute yet, and set dereferences it, so they are declared before any
  // of their values are set.
  for (Column& column : _columns)
    if (column.kept && !declare(column, kindOf(column), error)) return false;
  _table.chooseStandIns(ToolConventions());
  for (Column& column : _columns) {
    for (const Value& value : column.values)
      if (!set(column, value.element, value.text, value.at, error)) return false;
    // Swapping with an empty vector gives the memory back, which clear() need not do.
    std::vector<Value>().swap(column.values);
  }
  return true;
}

// The kind of a column's values: a name's own, or the kind all the values
// have, text when they have none.
ValueKind ValueColumns::kindOf(const Column& column) {
  if (column.values.empty()) return ValueKind::String;
  // The narrowest kind goes first, since integers also parse as reals. With 1 and 2.5, the second
  // clears integers and leaves reals: Double. With 1 and true, each rules out the other's kinds:
  // String.
  if (column.integers) return ValueKind::Integer;
  if (column.reals) return ValueKind::Double;
  if (column.booleans) return ValueKind::Boolean;
  return ValueKind::String;
}

// Booleans are words: a column of 0 and 1 holds integers.
void ValueColumns::see(Column& column, const std::string& text) {
  ValueSyntax::ValueError ignored;
  int integer = 0;
  double real = 0;
  // A flag once cleared stays so, and its parse is skipped from then on.
  if (column.integers && !ValueSyntax::parseInteger(text, integer, ignored)) column.integers = false;
  if (column.reals && !ValueSyntax::parseDouble(text, real, ignored)) column.reals = false;
  if (column.booleans && !ascii_text::sameIgnoringCase(text, "true") && !ascii_text::sameIgnoringCase(text, "false"))
    column.booleans = false;
}

bool ValueColumns::declare(Column& column, ValueKind kind, InputError& error) {
  std::string problem;
  column.attribute = _table.declare(column.name, column.of_nodes, !column.of_nodes, kind, problem);
  if (column.attribute) return true;
  error = {column.at, "the column " + quoted(column.name) + " " + problem, column.file};
  return false;
}

bool ValueColumns::set(const Column& column, uint32_t element, const std::string& text, const InputPosition& at,
                       InputError& error) {
  const ValueTarget target = column.of_nodes ? ValueTarget(vlm::node(element)) : ValueTarget(vlm::edge(element));
  ValueSyntax::ValueError fault;
  // A place in the node table beside the input names that table.
  auto where = [&column, &at](size_t) { return (column.file.empty() ? std::string() : column.file + ":") + placeText(at); };
  if (_table.set(*column.attribute, target, text, fault, where)) return true;
  error = {at, fault.message, column.file};
  return false;
}
