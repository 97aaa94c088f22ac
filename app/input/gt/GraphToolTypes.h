#ifndef GRAPHTOOLTYPES_H
#define GRAPHTOOLTYPES_H

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "input/drawing/AttributeTable.h"
#include "input/drawing/PropertyColumn.h"

/// The value types of graph-tool's property maps, as its binary files
/// number them and its GraphML names them, and the kind of property each
/// becomes. A vector or a Python object has no property kind of its own:
/// it is kept as the text graph-tool's GraphML writes of it.
namespace graph_tool_types {

enum class Form : uint8_t { Scalar, Text, Vector, Object };

struct Type {
  /// graph-tool's name ("vector<double>").
  const char* name;
  /// The attr.type its GraphML writer gives it ("vector_float").
  const char* graphml;
  ValueKind kind;
  Form form;
  /// Bytes of one value or one item of a vector; 0 for strings.
  uint8_t width;
  /// What one value or one item of a vector is.
  ValueKind item;
};

/// By the number a .gt file gives the type; nullptr beyond the last.
const Type* ofNumber(uint8_t number);
/// By a GraphML attr.type that graph-tool writes and GraphML itself has
/// not: "short", the vectors, "python_object" (and "python::object");
/// nullptr for another.
const Type* ofGraphmlOnly(std::string_view attr_type);

/// How graph-tool's files are read, in either format: a value that its
/// property does not read (graph-tool's inf, a 64-bit integer beyond the
/// host's 32 bits) is passed over with a warning rather than refused.
constexpr AttributeRules graph_tool_rules{nullptr, true, false};

/// Whether a type's values are kept as their text: vectors and objects.
inline bool keptAsText(const Type& type) { return type.form == Form::Vector || type.form == Form::Object; }

}  // namespace graph_tool_types

#endif
