#ifndef ATTRIBUTETABLE_H
#define ATTRIBUTETABLE_H

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <vlm/ViewProperties.h>

#include "GraphBuilder.h"
#include "MessageText.h"
#include "OtherToolKeys.h"
#include "PassedOver.h"
#include "PropertyColumn.h"
#include "ValueSyntax.h"
#include "ValueTarget.h"

/// How a format takes its attributes.
struct AttributeRules {
  /// nullptr: an attribute named as a view property is that view, and
  /// the file's own. Otherwise what gives the views in the format, for
  /// the warning that passes such an attribute over ("graphics give").
  const char* views_given_by = nullptr;
  /// A value that its attribute's property does not read is passed over
  /// and counted, not refused: the format's values tell their own kind,
  /// and an attribute takes the kind of its first (GML).
  bool other_kinds_passed_over = false;
  /// Other tools' names are the format's own names of the views, not a
  /// guess at what an attribute means (plain data): a value that is none
  /// of its view is refused.
  bool stand_ins_given = false;
};

/// The attributes of a file's nodes and edges, as every reader declares
/// them: each the property of its name, of the kind its file gives it or
/// the one the export asks for; our own view names ("viewColor") the file's
/// own views, or passed over where the format gives the views its own way;
/// other tools' plain names (x and y, size, color, label, shape ...)
/// stand-ins for the views they name, read by the tool's conventions. A
/// value is set through it on a node, an edge, or the default of either.
class AttributeTable {
public:
  using Role = OtherToolKeys::Role;


  /// One declared attribute of nodes, of edges or of both.
  struct Attribute {
    std::string name;
    bool of_nodes = false;
    bool of_edges = false;
    /// nullptr: no property, the values only stand in for a view, or the
    /// attribute is passed over.
    PropertyColumn* column = nullptr;
    /// What it stands in for on nodes and on edges, once chosen.
    Role node_role = Role::None;
    Role edge_role = Role::None;
    /// Declared only to stand in (declareStandIn): meet() finds no such one.
    bool stands_in_only = false;

    Role roleFor(ValueTarget target) const { return target.ofNodes() ? node_role : edge_role; }
  };

  explicit AttributeTable(GraphBuilder& builder, AttributeRules rules = AttributeRules());
  AttributeTable(const AttributeTable&) = delete;
  AttributeTable& operator=(const AttributeTable&) = delete;
  /// The format's rules once the reader knows whose file it reads (a
  /// GraphML file of graph-tool's); before any attribute is declared.
  void setRules(AttributeRules rules) { _rules = rules; }

  /// Declares an attribute and makes its property; nullptr, with the reason
  /// in words that follow the attribute's name, when the name's property
  /// has another kind or class, or the format passes view names over.
  Attribute* declare(std::string name, bool of_nodes, bool of_edges, ValueKind kind, std::string& problem);
  /// An attribute whose values have no property's kind (a list), which
  /// only stands in for a view.
  Attribute* declareStandIn(std::string name, bool of_nodes, bool of_edges);
  /// The same for a format that passes over what it cannot declare: such
  /// an attribute of nodes or of edges has no column, with a warning.
  Attribute& declareOrPassOver(std::string_view name, bool of_nodes, ValueKind kind);
  /// The attribute of nodes or of edges of that name, declared now with
  /// that kind (or passed over) when it is met first.
  Attribute& meet(std::string_view name, bool of_nodes, ValueKind kind);

  /// The view is given otherwise than by an attribute (positions as
  /// pairs), so that no attribute stands in for it.
  void viewGivenOtherwise(vlm::View view, bool of_nodes) { _given_otherwise.push_back({view, of_nodes}); }
  /// Chooses, once every attribute is declared, which stand in for views.
  void chooseStandIns(const ToolConventions& conventions);
  /// Chooses among the names one element has, for the kind of element, in
  /// a format that declares nothing ahead (GML: the first node's keys).
  void chooseStandIns(bool of_nodes, const std::function<bool(const std::string& name)>& has,
                      const ToolConventions& conventions);
  /// Stand-ins chosen for each element among its names (JSON): roleAmong.
  void chooseStandInsForEach(const ToolConventions& conventions);
  /// The roles of one element's attribute names.
  void rolesAmong(const std::vector<std::string_view>& names, bool of_nodes, std::vector<Role>& roles) const {
    _other_tools.rolesAmong(names, of_nodes, roles);
  }

  /// Sets the attribute's value on the target: its property's value and
  /// that of the view it stands in for. False with the fault, its message
  /// whole and its offset in the text, when the property does not read the
  /// text or the values reach beyond the memory bound. A text
  /// that is no value of the view is no fault, since a stand-in is our
  /// guess at what the attribute means: it stays the property's value, the
  /// view keeps its default, and it is counted for one warning; where(offset)
  /// tells where a byte of the text stands ("3:19").
  template <typename Where>
  bool set(const Attribute& attribute, ValueTarget target, std::string_view text, ValueSyntax::ValueError& error,
           Where where) {
    return set(attribute, attribute.roleFor(target), target, text, error, where);
  }
  /// The same for the role that the element's names give (rolesAmong).
  template <typename Where>
  bool set(const Attribute& attribute, Role role, ValueTarget target, std::string_view text,
           ValueSyntax::ValueError& error, Where where) {
    if (!standIn(attribute, role, target, text, error, where)) {
      error.message = valueFault(text, attribute.name, error.message);
      return false;
    }
    if (attribute.column && !setProperty(*attribute.column, target, text, error)) {
      if (!_rules.other_kinds_passed_over) {
        error.message = valueFault(text, attribute.name, error.message);
        return false;
      }
      passOverValue([&] {
        return passedOverText(text, attribute.name, where(0), heldBy(attribute) + ": " + error.message);
      });
    }
    return withinBound(error);
  }
  /// Only what the value stands in for, for a value that its attribute's
  /// property does not take (JSON's of another type than the first). False
  /// with the fault of a number beyond the bound of a drawing, which no
  /// view can hold; any other text that is no value of the view is passed
  /// over in the drawing.
  template <typename Where>
  bool standIn(const Attribute& attribute, Role role, ValueTarget target, std::string_view text,
               ValueSyntax::ValueError& error, Where where) {
    if (role == Role::None) return true;
    ValueSyntax::ValueError not_drawn;
    if (!_other_tools.set(role, target, text, not_drawn)) {
      if (not_drawn.beyond_bound || _rules.stand_ins_given) {
        error = not_drawn;
        return false;
      }
      _not_drawn.add([&] {
        return passedOverText(text, attribute.name, where(0) + ", which stands in for a view",
                              not_drawn.message);
      });
    }
    if (_other_tools.shapeNamesNoGlyph())
      _no_glyph.add([&] { return quoted(text) + " of \"" + shown(attribute.name) + "\" at " + where(0); });
    return true;
  }

  /// Sets the view's share that the role stands for, of a value the reader
  /// knows to be one (positions given as pairs): false with the fault of a
  /// text that is none.
  bool setRole(Role role, ValueTarget target, std::string_view text, ValueSyntax::ValueError& error) {
    return _other_tools.set(role, target, text, error);
  }

  /// Counts a value that a format passes over, for one warning: one of
  /// another kind than its attribute's (GML, JSON). describe() gives, for
  /// the first only, the value and its place.
  template <typename Describe>
  void passOverValue(Describe describe) {
    _values_passed_over.add(describe);
  }
  /// The description of a value for passOverValue and for the warnings:
  /// "\"4.5\" of \"count\" at 3:19, as ...".
  static std::string passedOverText(std::string_view text, std::string_view name, const std::string& where,
                                    const std::string& why);

  /// What the values of an attribute's property are: "\"count\" holds integers".
  static std::string heldBy(const Attribute& attribute);

  /// What was passed over, as warnings to the builder; once the file is read.
  void finish();

private:
  Attribute* add(std::string name, bool of_nodes, bool of_edges);
  bool setProperty(PropertyColumn& column, ValueTarget target, std::string_view text, ValueSyntax::ValueError& error) {
    return _builder.setValue(column, target, text, error);
  }
  bool withinBound(ValueSyntax::ValueError& error) const;
  bool hasAttribute(const std::string& name, bool of_nodes) const;
  std::string passedOverName(std::string_view name, bool of_nodes, const std::string& why) const;

  GraphBuilder& _builder;
  AttributeRules _rules;
  OtherToolKeys _other_tools;
  // Pointers into it stay valid as attributes are added.
  std::deque<Attribute> _attributes;
  std::vector<std::pair<vlm::View, bool>> _given_otherwise;
  // Where meet() found the last attribute: the elements of a file repeat their attributes in one order.
  size_t _next = 0;
  PassedOver _values_passed_over{"value", "values"};
  PassedOver _not_drawn{"value", "values", "passed over in the drawing"};
  PassedOver _no_glyph{"node shape that names no glyph", "node shapes that name no glyph"};
};

#endif
