#ifndef VALUECOLUMNS_H
#define VALUECOLUMNS_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TableColumns.h"
#include "input/drawing/AttributeTable.h"

/// The value columns of a table, each a property of the nodes or of the
/// edges. A column whose kind its name gives is declared at once, and an
/// edge's values of it are set as they are read: no such name stands in
/// for a view of edges. Any other column's values are kept until the table
/// is read whole, when the column takes the kind all of them have (integer,
/// real, boolean, else text), and the stand-ins for the views are chosen
/// among all columns before those values are set.
class ValueColumns {
public:
  explicit ValueColumns(AttributeTable& table) : _table(table) {}

  /// The column, of nodes or of edges, of the table in file (empty: the
  /// input); its number, or none with the fault of a name whose property
  /// has another kind.
  std::optional<size_t> add(const TableColumn& column, bool of_nodes, const std::string& file, InputError& error);
  /// The cell's value of the node or edge of that id, set now or kept; an
  /// empty cell gives none. False with the fault of a value the column's
  /// kind does not read.
  bool take(size_t column, uint32_t element, const TableCell& cell, InputError& error);
  /// Declares the columns kept, chooses the stand-ins and sets the values
  /// kept; false with the fault, at its cell.
  bool finish(InputError& error);

private:
  struct Value {
    uint32_t element;
    InputPosition at;
    std::string text;
  };
  struct Column {
    std::string name;
    bool of_nodes;
    std::string file;
    InputPosition at;
    // Declared as soon as its kind is known.
    AttributeTable::Attribute* attribute = nullptr;
    bool kept = false;
    // What every value seen so far is.
    bool integers = true, reals = true, booleans = true;
    std::vector<Value> values;
  };

  static ValueKind kindOf(const Column& column);
  static void see(Column& column, const std::string& text);
  bool declare(Column& column, ValueKind kind, InputError& error);
  bool set(const Column& column, uint32_t element, const std::string& text, const InputPosition& at,
           InputError& error);

  AttributeTable& _table;
  std::vector<Column> _columns;
};

#endif
