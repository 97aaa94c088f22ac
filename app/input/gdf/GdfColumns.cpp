/*
 * Turns the header line of a node or edge section into a list of columns, each with its use, its
 * role and, where it has one, the attribute for its values. declare() takes the header apart and
 * hands each field to declareColumn(), which looks up name and type in the two tables below and
 * registers the column in _table. A missing or repeated name is an error at once, while unknown
 * types and surplus words are only gathered. finish() reports those, so it belongs after the last
 * declare().
 */
#include "GdfColumns.h"

#include <string_view>

#include "input/drawing/MessageText.h"
#include "strings/AsciiText.h"

namespace {

using Role = AttributeTable::Role;

// A name is looked up together with of_nodes, since "color" and "visible" stand in both sections
// and "x" is known for nodes alone.
struct KnownColumn {
  const char* name;
  bool of_nodes;
  GdfUse use;
  Role role;
};

// The columns Gephi's importer gives a meaning of its own, by their names
// in lower case; any other column is a property.
constexpr KnownColumn known_columns[] = {
    {"name", true, GdfUse::Id, Role::None},
    {"label", true, GdfUse::StandIn, Role::Label},
    {"x", true, GdfUse::StandIn, Role::LayoutX},
    {"y", true, GdfUse::StandIn, Role::LayoutY},
    {"color", true, GdfUse::StandIn, Role::ColorText},
    {"width", true, GdfUse::Size, Role::None},
    {"height", true, GdfUse::Ignored, Role::None},
    {"visible", true, GdfUse::Visible, Role::None},
    {"node1", false, GdfUse::Source, Role::None},
    {"node2", false, GdfUse::Target, Role::None},
    {"color", false, GdfUse::StandIn, Role::ColorText},
    {"visible", false, GdfUse::Visible, Role::None},
    {"directed", false, GdfUse::Directed, Role::None},
};

struct ColumnType {
  const char* type;
  ValueKind kind;
};

// SQL's types as GUESS and Gephi name them, compared without letter case;
// VARCHAR(255) is VARCHAR.
constexpr ColumnType column_types[] = {
    {"VARCHAR", ValueKind::String},  {"CHAR", ValueKind::String},     {"TEXT", ValueKind::String},
    {"BOOLEAN", ValueKind::Boolean}, {"BOOL", ValueKind::Boolean},    {"INTEGER", ValueKind::Integer},
    {"INT", ValueKind::Integer},     {"TINYINT", ValueKind::Integer}, {"SMALLINT", ValueKind::Integer},
    {"BIGINT", ValueKind::Integer},  {"LONG", ValueKind::Integer},    {"FLOAT", ValueKind::Double},
    {"DOUBLE", ValueKind::Double},   {"REAL", ValueKind::Double},
};

// An unknown type leaves kind untouched, so the caller's default stands. The parenthesis is cut
// off only when the type also ends with one: "VARCHAR(255" stays unknown.
bool kindOfType(std::string_view type, ValueKind& kind) {
  const size_t parenthesis = type.find('(');
  if (parenthesis != std::string_view::npos && type.back() == ')') type = type.substr(0, parenthesis);
  for (const ColumnType& known : column_types)
    if (ascii_text::sameIgnoringCase(type, known.type)) {
      kind = known.kind;
      return true;
    }
  return false;
}

// The next word of the text from `from` on, blanks before it passed over.
std::string_view nextWord(std::string_view text, size_t& from) {
  while (from < text.size() && ascii_text::isLineBlank(text[from])) ++from;
  // With no word left, start is the text's end and the result is empty, which is how
  // declareColumn() tells a column without a type.
  const size_t start = from;
  while (from < text.size() && !ascii_text::isLineBlank(text[from])) ++from;
  return text.substr(start, from - start);
}

const char* sectionName(bool of_nodes) { return of_nodes ? "nodedef>" : "edgedef>"; }

}  // namespace

// The first field still carries the section's keyword, and keyword is its length, which must not
// exceed the field's or substr() throws. For "nodedef>name VARCHAR" it is 8: the definition is
// "name VARCHAR", and the place for errors moves 8 columns on. A later header of the same section
// replaces the columns of the earlier one.
bool GdfColumns::declare(const TextFieldLine& header, size_t keyword, bool of_nodes, InputError& error) {
  std::vector<GdfColumn>& columns = of_nodes ? _node_columns : _edge_columns;
  columns.clear();
  for (size_t i = 0; i < header.count; ++i) {
    const TextField& value = header[i];
    std::string definition(i == 0 ? value.text().substr(keyword) : value.text());
    InputPosition at = value.at;
    if (i == 0) at.column += int64_t(keyword);
    if (definition.find_first_not_of(" \t") == std::string::npos) {
      // A keyword with nothing after it is no nameless column; the check below then reports the
      // required column that is missing.
      if (header.count == 1) break;
      error = {at, std::string("a column of ") + sectionName(of_nodes) + " without a name"};
      return false;
    }
    if (!declareColumn(definition, at, of_nodes, error)) return false;
  }
  const bool complete = of_nodes ? find(true, GdfUse::Id) != npos
                                 : find(false, GdfUse::Source) != npos && find(false, GdfUse::Target) != npos;
  if (complete) return true;
  error = {header.at, of_nodes ? "nodedef> has no column name, the nodes' ids"
                               : "edgedef> has no column node1 and node2, the edges' ends"};
  return false;
}

// "x DOUBLE": a name, then its type; VARCHAR without one.
bool GdfColumns::declareColumn(const std::string& definition, InputPosition at, bool of_nodes, InputError& error) {
  size_t from = 0;
  const std::string_view name = nextWord(definition, from);
  const std::string_view type = nextWord(definition, from);
  // In "x DOUBLE default 0" this finds "default 0", which is warned of but does not stop the
  // column from being declared.
  const size_t rest = definition.find_first_not_of(" \t", from);
  std::vector<GdfColumn>& columns = of_nodes ? _node_columns : _edge_columns;
  // Case is ignored, so "Label" after "label" is refused. A known column thus comes at most once
  // in a section, and find() has one answer for uses such as Id or Source.
  for (const GdfColumn& earlier : columns)
    if (ascii_text::sameIgnoringCase(earlier.name, name)) {
      error = {at, "a second column " + quoted(name) + " in " + sectionName(of_nodes)};
      return false;
    }
  if (rest != std::string::npos)
    _after_types.add([&] { return quoted(std::string_view(definition).substr(rest)) + " of " + quoted(name) + " at " + placeText(at); });
  ValueKind kind = ValueKind::String;
  // The column is kept all the same, with its values read as strings.
  if (!type.empty() && !kindOfType(type, kind))
    _unknown_types.add([&] { return quoted(type) + " of " + quoted(name) + " at " + placeText(at); });
  GdfColumn column;
  column.name = std::string(name);
  for (const KnownColumn& known : known_columns)
    if (known.of_nodes == of_nodes && ascii_text::sameIgnoringCase(name, known.name)) {
      column.use = known.use;
      column.role = known.role;
    }
  if (column.use == GdfUse::StandIn)
    column.attribute = _table.declareStandIn(column.name, of_nodes, !of_nodes);
  else if (column.use == GdfUse::Property)
    column.attribute = &_table.declareOrPassOver(column.name, of_nodes, kind);
  // Every column is kept, also one that is ignored or has no attribute, so that a column's index
  // is its field's position in the header.
  columns.push_back(std::move(column));
  return true;
}

// Gives the first column of that use. Several columns may share StandIn or Property, so for these
// the result is not the only one.
size_t GdfColumns::find(bool of_nodes, GdfUse use) const {
  const std::vector<GdfColumn>& columns = of(of_nodes);
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i].use == use) return i;
  return npos;
}

void GdfColumns::finish(GraphBuilder& builder) {
  std::vector<std::string> types;
  for (const ColumnType& known : column_types) types.push_back(known.type);
  _unknown_types.warn(builder, "; the types read are " + alternatives(types));
  _after_types.warn(builder, ": Gephi reads a column's name and type alone");
}
