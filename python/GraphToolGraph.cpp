#include "GraphToolGraph.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <type_traits>
#include <cstdint>
#include <string>
#include <vector>

#include "NumericArray.h"
#include "input/gt/GraphToolTypes.h"

namespace py = pybind11;
using graph_tool_types::Form;
using graph_tool_types::Type;

namespace {

// The type of a map by graph-tool's name of it ("vector<int32_t>").
const Type* typeNamed(const std::string& name) {
  for (uint8_t number = 0; const Type* type = graph_tool_types::ofNumber(number); ++number)
    if (name == type->name) return type;
  return nullptr;
}

// The texts graph-tool's GraphML writer makes: numbers as C's %.17g,
// booleans 1 and 0, a vector's items joined by ", " (",\ " within a
// string item), an object's pickle in base64.
void appendNumber(double value, std::string& out) {
  char digits[32];
  const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 17);
  out.append(digits, written.ptr);
}

void appendInteger(long long value, std::string& out) {
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, written.ptr);
}

void appendItemText(std::string_view item, std::string& out) {
  size_t from = 0;
  for (size_t at; (at = item.find(", ", from)) != std::string_view::npos; from = at + 2) {
    out.append(item.data() + from, at - from);
    out += ",\\ ";
  }
  out.append(item.data() + from, item.size() - from);
}

// A long double with the 21 digits that keep it, as graph-tool writes it.
void appendLongDouble(long double value, std::string& out) {
  char digits[48];
  const auto written = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 21);
  out.append(digits, written.ptr);
}

template <typename Number>
void appendScalar(Number value, ValueKind item, std::string& out) {
  if (item == ValueKind::Boolean)
    out += value != 0 ? '1' : '0';
  else if (item == ValueKind::Integer)
    appendInteger((long long)value, out);
  else if constexpr (std::is_same_v<Number, long double>)
    appendLongDouble(value, out);
  else
    appendNumber(double(value), out);
}

// One value of the type's width at a place of an array's memory.
template <typename Number>
void appendStored(const char* at, ValueKind item, std::string& out) {
  Number value;
  std::memcpy(&value, at, sizeof value);
  appendScalar(value, item, out);
}

void appendStoredOf(const Type& type, const char* at, std::string& out) {
  switch (type.width) {
    case 1: return appendStored<uint8_t>(at, type.item, out);
    case 2: return appendStored<int16_t>(at, type.item, out);
    case 4: return appendStored<int32_t>(at, type.item, out);
    case 8:
      if (type.item == ValueKind::Double) return appendStored<double>(at, type.item, out);
      return appendStored<int64_t>(at, type.item, out);
    default: return appendStored<long double>(at, type.item, out);
  }
}

std::string utf8Of(PyObject* text) {
  Py_ssize_t size = 0;
  const char* bytes = PyUnicode_AsUTF8AndSize(text, &size);
  if (!bytes) throw py::error_already_set();
  return std::string(bytes, size_t(size));
}

// The text of one value of a map that is not of scalars, as Python holds
// it: a string, a vector (a sequence of numbers or strings) or any object.
std::string valueText(py::handle value, const Type& type) {
  std::string text;
  if (type.form == Form::Object) {
    const py::object pickled = py::module_::import("pickle").attr("dumps")(value, -1);
    const py::object encoded = py::module_::import("binascii").attr("b2a_base64")(pickled, py::arg("newline") = false);
    return encoded.cast<std::string>();
  }
  if (type.form == Form::Text) return utf8Of(value.ptr());
  bool first = true;
  for (py::handle item : value) {
    if (!first) text += ", ";
    first = false;
    if (type.item == ValueKind::String)
      appendItemText(utf8Of(item.ptr()), text);
    else if (type.item == ValueKind::Double && type.width == 16)
      appendLongDouble(item.cast<double>(), text);
    else if (type.item == ValueKind::Double)
      appendNumber(item.cast<double>(), text);
    else
      appendScalar(item.cast<long long>(), type.item, text);
  }
  return text;
}

// Node or edge numbers in the order graph-tool walks them, and each one's
// index in the property maps' storage.
struct Elements {
  std::vector<uint32_t> indexes;
  size_t range = 0;
};

#if defined(__GLIBCXX__) && !defined(_GLIBCXX_DEBUG)
// graph-tool keeps a map of strings or vectors as one C++ vector of them,
// built by the same standard library: read in place, with no Python
// object for a value.
template <typename Item>
void vectorTexts(uintptr_t data, const Type& type, const Elements& elements, std::vector<std::string>& texts) {
  const auto* values = reinterpret_cast<const std::vector<Item>*>(data);
  for (size_t i = 0; i < elements.indexes.size(); ++i) {
    const std::vector<Item>& items = values[elements.indexes[i]];
    std::string& text = texts[i];
    for (size_t k = 0; k < items.size(); ++k) {
      if (k) text += ", ";
      appendScalar(items[k], type.item, text);
    }
  }
}

bool textsInPlace(py::handle map, const Type& type, const Elements& elements, std::vector<std::string>& texts) {
  if (type.form != Form::Text && type.form != Form::Vector) return false;
  // As graph-tool's own arrays do: the storage holds every index.
  map.attr("resize")(elements.range);
  const uintptr_t data = map.attr("data_ptr")().cast<uintptr_t>();
  if (type.form == Form::Text) {
    const auto* values = reinterpret_cast<const std::string*>(data);
    for (size_t i = 0; i < elements.indexes.size(); ++i) texts[i] = values[elements.indexes[i]];
  } else if (type.item == ValueKind::String) {
    const auto* values = reinterpret_cast<const std::vector<std::string>*>(data);
    for (size_t i = 0; i < elements.indexes.size(); ++i) {
      const std::vector<std::string>& items = values[elements.indexes[i]];
      for (size_t k = 0; k < items.size(); ++k) {
        if (k) texts[i] += ", ";
        appendItemText(items[k], texts[i]);
      }
    }
  } else if (type.width == 1) {
    vectorTexts<uint8_t>(data, type, elements, texts);
  } else if (type.width == 2) {
    vectorTexts<int16_t>(data, type, elements, texts);
  } else if (type.width == 4) {
    vectorTexts<int32_t>(data, type, elements, texts);
  } else if (type.width == 8) {
    if (type.item == ValueKind::Double)
      vectorTexts<double>(data, type, elements, texts);
    else
      vectorTexts<int64_t>(data, type, elements, texts);
  } else {
    vectorTexts<long double>(data, type, elements, texts);
  }
  // The first value as graph-tool gives it to Python must read alike.
  const py::iterator first = py::iter(map);
  return first == py::iterator::sentinel() || valueText(*first, type) == texts.front();
}
#else
bool textsInPlace(py::handle, const Type&, const Elements&, std::vector<std::string>&) { return false; }
#endif

// Each element's text of one property map.
std::vector<std::string> textsOf(py::handle map, const Type& type, const Elements& elements) {
  std::vector<std::string> texts(elements.indexes.size());
  if (texts.empty()) return texts;
  if (type.form == Form::Scalar) {
    // Its array, each value read as its type holds it.
    const py::object array = map.attr("a");
    Py_buffer view;
    if (PyObject_GetBuffer(array.ptr(), &view, PyBUF_RECORDS_RO) != 0) throw py::error_already_set();
    const bool fits = view.ndim == 1 && size_t(view.itemsize) == type.width && size_t(view.shape[0]) >= elements.range;
    if (fits)
      for (size_t i = 0; i < texts.size(); ++i)
        appendStoredOf(type, static_cast<const char*>(view.buf) + Py_ssize_t(elements.indexes[i]) * view.strides[0],
                       texts[i]);
    PyBuffer_Release(&view);
    if (!fits) throw py::value_error("the property map's values are no array of " + std::string(type.name));
    return texts;
  }
  if (textsInPlace(map, type, elements, texts)) return texts;
  // Each value through Python: objects, and any map not read in place.
  size_t i = 0;
  for (py::handle value : map) {
    if (i == texts.size()) break;
    texts[i++] = valueText(value, type);
  }
  return texts;
}

Elements verticesOf(py::handle graph) {
  Elements vertices;
  NumericArray indexes;
  if (!indexes.read(graph.attr("get_vertices")().ptr())) throw py::error_already_set();
  vertices.range = graph.attr("num_vertices")(true).cast<size_t>();
  for (size_t i = 0; i < indexes.rows(); ++i) vertices.indexes.push_back(uint32_t(indexes.at(i, 0)));
  return vertices;
}

// The edges as graph-tool walks them (its GraphML's order), their ends by
// node number.
Elements edgesOf(py::handle graph, const Elements& vertices, std::vector<std::pair<uint32_t, uint32_t>>& ends) {
  std::vector<uint32_t> number_of(vertices.range, 0);
  for (size_t i = 0; i < vertices.indexes.size(); ++i) number_of[vertices.indexes[i]] = uint32_t(i);
  NumericArray rows;
  if (!rows.read(graph.attr("get_edges")(py::make_tuple(graph.attr("edge_index"))).ptr()))
    throw py::error_already_set();
  Elements edges;
  edges.range = graph.attr("edge_index_range").cast<size_t>();
  for (size_t i = 0; i < rows.rows(); ++i) {
    ends.emplace_back(number_of[size_t(rows.at(i, 0))], number_of[size_t(rows.at(i, 1))]);
    edges.indexes.push_back(uint32_t(rows.at(i, 2)));
  }
  return edges;
}

// pos given as an N x 2 array: the text of a vector<double> of x and y.
std::vector<std::string> positionTexts(py::handle pos, size_t nodes) {
  NumericArray pairs;
  if (!pairs.readAny(pos.ptr()) || pairs.width() != 2 || pairs.rows() != nodes) {
    if (PyErr_Occurred()) throw py::error_already_set();
    throw py::value_error("pos: expected a vertex property map or " + std::to_string(nodes) +
                          " pairs of numbers, one for each vertex");
  }
  std::vector<std::string> texts(nodes);
  for (size_t i = 0; i < nodes; ++i) {
    appendNumber(pairs.at(i, 0), texts[i]);
    texts[i] += ", ";
    appendNumber(pairs.at(i, 1), texts[i]);
  }
  return texts;
}

bool isPropertyMap(py::handle object) { return py::hasattr(object, "value_type") && py::hasattr(object, "key_type"); }

struct MapEntry {
  std::string name;
  bool of_nodes;
  // None for positions given as an array, which come as their texts.
  py::object map;
  std::vector<std::string> texts;
};

// The vertex and edge maps in the order graph-tool's GraphML declares
// them: by name, a vertex and an edge map of one name as the graph holds
// them; pos, when given, for the graph's own.
std::vector<MapEntry> mapsOf(py::handle graph, py::handle pos, size_t nodes) {
  std::vector<MapEntry> maps;
  bool pos_given = !pos.is_none();
  for (auto item : py::reinterpret_borrow<py::dict>(graph.attr("properties").attr("copy")())) {
    const py::tuple key = py::reinterpret_borrow<py::tuple>(item.first);
    const std::string kind = key[0].cast<std::string>();
    if (kind != "v" && kind != "e") continue;
    MapEntry entry{key[1].cast<std::string>(), kind == "v", py::reinterpret_borrow<py::object>(item.second), {}};
    if (entry.of_nodes && entry.name == "pos" && pos_given) continue;
    maps.push_back(std::move(entry));
  }
  if (pos_given && isPropertyMap(pos))
    maps.push_back(MapEntry{"pos", true, py::reinterpret_borrow<py::object>(pos), {}});
  else if (pos_given)
    maps.push_back(MapEntry{"pos", true, py::none(), positionTexts(pos, nodes)});
  std::stable_sort(maps.begin(), maps.end(), [](const MapEntry& a, const MapEntry& b) { return a.name < b.name; });
  return maps;
}

}  // namespace

namespace GraphToolGraph {

bool isGraphTool(py::handle graph) {
  const py::object module = py::getattr(py::type::handle_of(graph), "__module__", py::none());
  return py::isinstance<py::str>(module) && module.cast<std::string>().rfind("graph_tool", 0) == 0 &&
         py::hasattr(graph, "get_vertices") && py::hasattr(graph, "properties");
}

ObjectGraph fromGraphTool(py::handle graph, py::handle pos) {
  ObjectGraph made;
  made.conventions = graph_tool_conventions;
  made.rules = graph_tool_types::graph_tool_rules;
  const Elements vertices = verticesOf(graph);
  const Elements edges = edgesOf(graph, vertices, made.edges);
  made.nodes = vertices.indexes.size();
  for (MapEntry& entry : mapsOf(graph, pos, made.nodes)) {
    if (entry.map.is_none()) {
      made.columns.push_back(std::make_unique<AttributeColumn>(entry.name, true, std::move(entry.texts), ValueKind::String));
      continue;
    }
    const std::string value_type = entry.map.attr("value_type")().cast<std::string>();
    const Type* type = typeNamed(value_type);
    if (!type) throw py::value_error("the property map " + entry.name + " holds " + value_type +
                                     ", which graph-tool's GraphML has no type for");
    made.columns.push_back(std::make_unique<AttributeColumn>(
        entry.name, entry.of_nodes, textsOf(entry.map, *type, entry.of_nodes ? vertices : edges), type->kind));
  }
  // Vertices and edges by graph-tool's indexes, which a filter leaves as they are.
  auto vertex_indexes = std::make_shared<std::vector<uint32_t>>(vertices.indexes);
  auto edge_indexes = std::make_shared<std::vector<uint32_t>>(edges.indexes);
  made.described = [vertex_indexes, edge_indexes](bool of_nodes, size_t i) {
    return ObjectGraph::numbered(of_nodes, of_nodes ? (*vertex_indexes)[i] : (*edge_indexes)[i]);
  };
  return made;
}

}  // namespace GraphToolGraph
