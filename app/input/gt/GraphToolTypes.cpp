#include "GraphToolTypes.h"

#include <iterator>

namespace graph_tool_types {

namespace {

// In the order of graph-tool's value_types(), which numbers them in its files.
const Type types[] = {
    {"bool", "boolean", ValueKind::Boolean, Form::Scalar, 1},
    {"int16_t", "short", ValueKind::Integer, Form::Scalar, 2},
    {"int32_t", "int", ValueKind::Integer, Form::Scalar, 4},
    {"int64_t", "long", ValueKind::Integer, Form::Scalar, 8},
    {"double", "float", ValueKind::Double, Form::Scalar, 8},
    {"long double", "double", ValueKind::Double, Form::Scalar, 16},
    {"string", "string", ValueKind::String, Form::Text, 0},
    {"vector<bool>", "vector_boolean", ValueKind::String, Form::Vector, 1},
    {"vector<int16_t>", "vector_short", ValueKind::String, Form::Vector, 2},
    {"vector<int32_t>", "vector_int", ValueKind::String, Form::Vector, 4},
    {"vector<int64_t>", "vector_long", ValueKind::String, Form::Vector, 8},
    {"vector<double>", "vector_float", ValueKind::String, Form::Vector, 8},
    {"vector<long double>", "vector_double", ValueKind::String, Form::Vector, 16},
    {"vector<string>", "vector_string", ValueKind::String, Form::Vector, 0},
    {"python::object", "python_object", ValueKind::String, Form::Object, 0},
};

// The name graph-tool's own type table gives the object type, which a GraphML file may carry too.
const Type python_object_by_name{"python::object", "python::object", ValueKind::String, Form::Object, 0};

}  // namespace

const Type* ofNumber(uint8_t number) { return number < std::size(types) ? &types[number] : nullptr; }

const Type* ofGraphmlOnly(std::string_view attr_type) {
  if (attr_type == "short") return &types[1];
  for (const Type& type : types)
    if (keptAsText(type) && attr_type == type.graphml) return &type;
  if (attr_type == python_object_by_name.graphml) return &python_object_by_name;
  return nullptr;
}

}  // namespace graph_tool_types
