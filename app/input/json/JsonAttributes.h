#ifndef JSONATTRIBUTES_H
#define JSONATTRIBUTES_H

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "input/drawing/AttributeTable.h"
#include "input/drawing/InputError.h"
#include "JsonElement.h"

class GraphBuilder;
class JsonPlaces;

/// The attributes of JSON elements as graph properties, element by
/// element: each member that holds a string, a number, true or false is a
/// property of its name, of the class of its first value (a string a
/// StringProperty, a number a DoubleProperty, true or false an
/// IntegerProperty of 1 or 0), and where the form says so, other tools'
/// plain names stand in for the view properties as in GraphML.
class JsonAttributes {
public:
  explicit JsonAttributes(GraphBuilder& builder);

  /// Other tools' plain names (x and y, size, color, label, pos...) stand
  /// in for the view properties, colours written as CSS writes them.
  void standIn(bool y_down);

  /// The names of members that are not attributes.
  using Excluded = std::initializer_list<std::string_view>;

  /// Sets the properties of the node or edge from the members of object
  /// but the excluded; false with the fault, at the value that has it.
  bool set(ValueTarget target, const JsonElement& element, const JsonValue& object, Excluded excluded,
           JsonPlaces& places, InputError& error);

  /// What was passed over, for the user, once the file is read.
  void warn() { _table.finish(); }

private:
  using Role = AttributeTable::Role;

  // One attribute name of nodes or of edges, declared to the table once its
  // first value tells its kind; an array only stands in.
  struct Attribute {
    std::string name;
    AttributeTable::Attribute* declared = nullptr;
    AttributeTable::Attribute* stand_in = nullptr;
    JsonValue::Kind first_kind = JsonValue::Kind::Null;
  };
  // The attributes of the last element: most elements of a file name the
  // same members in the same order, which then need no look-up.
  struct Shape {
    std::vector<std::string> names;
    std::vector<Attribute*> attributes;
    std::vector<Role> roles;
  };
  struct Domain {
    bool of_nodes;
    std::unordered_map<std::string, Attribute> attributes;
    Shape shape;
  };

  void takeShape(Domain& domain);
  Attribute& attribute(Domain& domain, const std::string& name);
  const AttributeTable::Attribute& declared(bool of_nodes, Attribute& attribute, JsonValue::Kind kind);
  bool setMember(Attribute& attribute, Role role, ValueTarget target, const JsonElement& json,
                 const JsonValue& value, JsonPlaces& places, InputError& error);
  bool standInList(Attribute& attribute, Role role, ValueTarget target, const JsonElement& json,
                   const JsonValue& list, JsonPlaces& places, InputError& error);

  AttributeTable _table;
  bool _stand_in = false;
  Domain _nodes{true, {}, {}};
  Domain _edges{false, {}, {}};
  // The members of the element at hand that may be attributes.
  std::vector<const JsonValue*> _members;
  std::vector<std::string_view> _member_names;
  std::string _list_text;
};

#endif
