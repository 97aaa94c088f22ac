/*
 * A fixed table describes the value types of graph-tool and is looked up in two ways: by row index
 * for the binary format, and by attr.type for the names that GraphML itself lacks. Both lookups
 * hand out pointers to static constants, so callers can keep them without owning anything, and
 * both answer nullptr for a type they do not find.
 */
#include "GraphToolTypes.h"

#include <iterator>

namespace graph_tool_types {

namespace {

// In the order of graph-tool's value_types(), which numbers them in its files.
const Type types[] = {
    {"bool", "boolean", ValueKind::Boolean, Form::Scalar, 1, ValueKind::Boolean},
    {"int16_t", "short", ValueKind::Integer, Form::Scalar, 2, ValueKind::Integer},
    {"int32_t", "int", ValueKind::Integer, Form::Scalar, 4, ValueKind::Integer},
    {"int64_t", "long", ValueKind::Integer, Form::Scalar, 8, ValueKind::Integer},
    {"double", "float", ValueKind::Double, Form::Scalar, 8, ValueKind::Double},
    {"long double", "double", ValueKind::Double, Form::Scalar, 16, ValueKind::Double},
    {"string", "string", ValueKind::String, Form::Text, 0, ValueKind::String},
    {"vector<bool>", "vector_boolean", ValueKind::String, Form::Vector, 1, ValueKind::Boolean},
    {"vector<int16_t>", "vector_short", ValueKind::String, Form::Vector, 2, ValueKind::Integer},
    {"vector<int32_t>", "vector_int", ValueKind::String, Form::Vector, 4, ValueKind::Integer},
    {"vector<int64_t>", "vector_long", ValueKind::String, Form::Vector, 8, ValueKind::Integer},
    {"vector<double>", "vector_float", ValueKind::String, Form::Vector, 8, ValueKind::Double},
    {"vector<long double>", "vector_double", ValueKind::String, Form::Vector, 16, ValueKind::Double},
    {"vector<string>", "vector_string", ValueKind::String, Form::Vector, 0, ValueKind::String},
    {"python::object", "python_object", ValueKind::String, Form::Object, 0, ValueKind::String},
};

// The name graph-tool's own type table gives the object type, which a GraphML file may carry too.
const Type python_object_by_name{"python::object", "python::object", ValueKind::String, Form::Object, 0, ValueKind::String};

}  // namespace

// The number is the row index, so moving or inserting a row changes how files are read: 8 gives
// vector<int16_t>, 14 python::object, and 15 is already nullptr.
const Type* ofNumber(uint8_t number) { return number < std::size(types) ? &types[number] : nullptr; }

const Type* ofGraphmlOnly(std::string_view attr_type) {
  // "short" is a scalar, which the keptAsText() filter of the loop below would skip. The index 1
  // is tied to the int16_t row.
  if (attr_type == "short") return &types[1];
  // The filter keeps out names that GraphML has too: "double" is the attr.type of the long double
  // row here, yet gets nullptr.
  for (const Type& type : types)
    if (keptAsText(type) && attr_type == type.graphml) return &type;
  if (attr_type == python_object_by_name.graphml) return &python_object_by_name;
  return nullptr;
}

}  // namespace graph_tool_types
