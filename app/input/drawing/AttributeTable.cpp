/*
 * Keeps the list of a file's attributes and ties each to a property column, to the view it stands
 * in for, to both or to neither. Names come in through declare() and declareStandIn(), or through
 * meet() while elements are being read. The chooseStandIns() calls settle the roles, which set()
 * in the header uses together with the column. Values passed over on the way are counted, and
 * finish() hands the counts to the builder as warnings.
 */
#include "AttributeTable.h"

#include <utility>

#include <vlm/ViewProperties.h>

#include "GraphBuilder.h"
#include "PropertyKinds.h"

using ValueSyntax::ValueError;

AttributeTable::AttributeTable(GraphBuilder& builder, AttributeRules rules) : _builder(builder), _rules(rules) {}

// Does not look for an entry of the same name, so a name can stand here once for nodes and once
// for edges.
AttributeTable::Attribute* AttributeTable::add(std::string name, bool of_nodes, bool of_edges) {
  Attribute& attribute = _attributes.emplace_back();
  attribute.name = std::move(name);
  attribute.of_nodes = of_nodes;
  attribute.of_edges = of_edges;
  return &attribute;
}

AttributeTable::Attribute* AttributeTable::declare(std::string name, bool of_nodes, bool of_edges, ValueKind kind,
                                                   std::string& problem) {
  ValueKind view_kind;
  const bool view_name = PropertyKinds::viewKind(name, view_kind);
  // Refused before a column is asked for, so that the name leaves neither a property nor an entry
  // behind.
  if (view_name && _rules.views_given_by) {
    problem = std::string("names a view property, which ") + _rules.views_given_by;
    return nullptr;
  }
  // Where values tell their own kind, one of another kind is passed over, not its attribute.
  PropertyColumn* column = _rules.other_kinds_passed_over ? _builder.existingColumn(name) : nullptr;
  // A column found above is taken whatever its kind; only a new one asks kindFor(), which has the
  // last word over the kind passed in.
  if (!column) column = _builder.column(name, _builder.kinds().kindFor(name, kind), problem);
  if (!column) return nullptr;
  if (view_name)
    for (const vlm::ViewProperty& view : vlm::view_properties)
      if (name == view.name) {
        if (of_nodes) _builder.views().keepOwn(view.view, true);
        if (of_edges) _builder.views().keepOwn(view.view, false);
      }
  // The name is moved away here, so whatever reads it has to come before.
  Attribute* made = add(std::move(name), of_nodes, of_edges);
  made->column = column;
  return made;
}

AttributeTable::Attribute* AttributeTable::declareStandIn(std::string name, bool of_nodes, bool of_edges) {
  Attribute* made = add(std::move(name), of_nodes, of_edges);
  made->stands_in_only = true;
  return made;
}

AttributeTable::Attribute& AttributeTable::meet(std::string_view name, bool of_nodes, ValueKind kind) {
  // Starts where the last search ended and wraps round: with three attributes and _next at 2 it
  // tries 2, 0, 1. Elements that repeat their attributes in order match at the first try. An empty
  // table skips the loop, and so the remainder by zero.
  for (size_t i = 0; i < _attributes.size(); ++i) {
    const size_t at = (_next + i) % _attributes.size();
    Attribute& known = _attributes[at];
    if ((of_nodes ? known.of_nodes : known.of_edges) && !known.stands_in_only && known.name == name) {
      _next = at + 1;
      return known;
    }
  }
  Attribute& made = declareOrPassOver(name, of_nodes, kind);
  // One past the end, which the remainder turns into the first attribute at the next search.
  _next = _attributes.size();
  return made;
}

AttributeTable::Attribute& AttributeTable::declareOrPassOver(std::string_view name, bool of_nodes, ValueKind kind) {
  std::string problem;
  Attribute* made = declare(std::string(name), of_nodes, !of_nodes, kind, problem);
  // chooseStandIns() gives roles only to attributes already in the table, so one declared later
  // takes its role here.
  if (made) {
    (of_nodes ? made->node_role : made->edge_role) = _other_tools.roleOf(made->name, of_nodes);
    return *made;
  }
  _builder.warn(passedOverName(name, of_nodes, problem));
  // The entry without a column is kept so that meet() finds it next time, and the warning is not
  // repeated for every element.
  return *add(std::string(name), of_nodes, !of_nodes);
}

// The reason has to read on after "it": the node attribute "viewColor" is passed over: it names a
// view property, which graphics give.
std::string AttributeTable::passedOverName(std::string_view name, bool of_nodes, const std::string& why) const {
  return std::string("the ") + (of_nodes ? "node" : "edge") + " attribute \"" + shown(name) +
         "\" is passed over: it " + why;
}

bool AttributeTable::hasAttribute(const std::string& name, bool of_nodes) const {
  // A view given otherwise counts as present under its own property name.
  for (const auto& given : _given_otherwise)
    if (given.second == of_nodes && name == vlm::viewProperty(given.first).name) return true;
  for (const Attribute& attribute : _attributes)
    if ((of_nodes ? attribute.of_nodes : attribute.of_edges) && attribute.name == name) return true;
  return false;
}

void AttributeTable::chooseStandIns(const ToolConventions& conventions) {
  _other_tools.choose([this](const std::string& name, bool of_nodes) { return hasAttribute(name, of_nodes); },
                      _builder.views(), conventions);
  // The two roles are asked for separately, since one attribute may serve both nodes and edges.
  for (Attribute& attribute : _attributes) {
    if (attribute.of_nodes) attribute.node_role = _other_tools.roleOf(attribute.name, true);
    if (attribute.of_edges) attribute.edge_role = _other_tools.roleOf(attribute.name, false);
  }
}

void AttributeTable::chooseStandIns(bool of_nodes, const std::function<bool(const std::string& name)>& has,
                                    const ToolConventions& conventions) {
  // Answers no for the other kind of element, and leaves the roles of attributes already declared
  // as they are.
  _other_tools.choose([&](const std::string& name, bool nodes) { return nodes == of_nodes && has(name); },
                      _builder.views(), conventions);
}

void AttributeTable::chooseStandInsForEach(const ToolConventions& conventions) {
  _other_tools.chooseForEach(_builder.views(), conventions);
}

// What the values of the attribute's property are, for a message.
std::string AttributeTable::heldBy(const Attribute& attribute) {
  // The attribute must have a column; set() asks for this text only after testing for one.
  const char* values = "values of its class";
  switch (attribute.column->kind()) {
    case ValueKind::Integer:
    case ValueKind::Boolean: values = "integers"; break;
    case ValueKind::Double: values = "numbers"; break;
    case ValueKind::String: values = "texts"; break;
    default: break;
  }
  return "\"" + shown(attribute.name) + "\" holds " + values;
}

bool AttributeTable::withinBound(ValueError& error) const {
  std::string problem;
  if (_builder.valuesWithinBound(problem)) return true;
  // The bound is on the values as a whole, not on one byte of this text, so the fault points to
  // its start.
  error.offset = 0;
  error.message = problem;
  return false;
}

std::string AttributeTable::passedOverText(std::string_view text, std::string_view name, const std::string& where,
                                           const std::string& why) {
  return quoted(text) + " of \"" + shown(name) + "\" at " + where + ": " + why;
}

void AttributeTable::finish() {
  // The counts are separate because one value can enter two: standIn() may count it as not drawn,
  // and set() may then pass it over for its property.
  _values_passed_over.warn(_builder);
  _not_drawn.warn(_builder, "; each stays its attribute's value, and its element keeps the view's default");
  _no_glyph.warn(_builder, "; they keep the glyph they have");
}
