/*
 * Turns a Python mapping into an ObjectGraph whose columns carry the attribute names that the
 * reader of such graphs knows. All keys are checked first; then positions fix the number of nodes,
 * edges are checked against that number, and the views are checked against both counts. Numeric
 * input goes through NumericArray, and other values are kept as Python objects. What does not fit
 * is thrown as a ValueError that names the key or the edge.
 */
#include "PlainGraph.h"

#include "NumericArray.h"

namespace py = pybind11;
using PythonValues::NumberStyle;

namespace {

// A key of the mapping, the elements it describes and the attribute it is;
// numbers_name, when there is one, is the attribute its values are when
// they are numbers (glyph numbers are our own shape view's, not a name).
struct PlainKey {
  const char* key;
  bool of_nodes;
  const char* name;
  const char* numbers_name;
};

// Columns are made in the order of this table, not of the caller's mapping. The same list serves
// the check for unknown keys and the message that names the known ones, so a new view needs an
// entry only here.
const PlainKey plain_keys[] = {
    {"sizes", true, "size", nullptr},
    {"colors", true, "color", nullptr},
    {"labels", true, "label", nullptr},
    {"shapes", true, "shape", "viewShape"},
    {"label_colors", true, "viewLabelColor", nullptr},
    {"border_colors", true, "viewBorderColor", nullptr},
    {"border_widths", true, "viewBorderWidth", nullptr},
    {"rotations", true, "viewRotation", nullptr},
    {"edge_colors", false, "color", nullptr},
    {"edge_shapes", false, "viewShape", nullptr},
    {"bends", false, "viewLayout", nullptr},
};

std::string known() {
  std::string keys = "positions, edges";
  for (const PlainKey& key : plain_keys) keys += std::string(", ") + key.key;
  return keys;
}

// Numbers from a numpy array or a list alike.
bool numbersOf(py::handle values, NumericArray& numbers) {
  // A false result with no Python error means the values are not numeric, which the caller may
  // still accept as texts; a pending error is thrown on at once, not mistaken for that case.
  if (numbers.readAny(values.ptr())) return true;
  if (PyErr_Occurred()) throw py::error_already_set();
  return false;
}

// Three sizes for four nodes give "sizes: 3 values for 4 nodes".
void checkCount(const char* key, size_t count, size_t wanted, const char* of) {
  if (count != wanted)
    throw py::value_error(std::string(key) + ": " + std::to_string(count) + " values for " + std::to_string(wanted) +
                          " " + of);
}

void readPositions(py::handle values, ObjectGraph& made) {
  NumericArray pairs;
  if (!numbersOf(values, pairs) || pairs.width() != 2)
    throw py::value_error("positions: expected N pairs of numbers, an N x 2 array or a list of (x, y)");
  // The positions alone decide how many nodes there are, so they must be read before the edges and
  // the views.
  made.nodes = pairs.rows();
  made.positions = std::make_unique<PositionColumn>(pairs, NumberStyle::Python);
}

void readEdges(py::handle values, ObjectGraph& made) {
  NumericArray pairs;
  // An empty list has no pairs whose width could be checked, so it is taken as no edges before the
  // test below could refuse it.
  if (py::len(values) == 0) return;
  // Integers are required, so an end such as 1.5 is refused and not cut down to node 1.
  if (!numbersOf(values, pairs) || pairs.width() != 2 || !pairs.integers())
    throw py::value_error("edges: expected M pairs of node numbers, an M x 2 array or a list of (source, target)");
  made.edges.reserve(pairs.rows());
  for (size_t i = 0; i < pairs.rows(); ++i) {
    const double ends[2] = {pairs.at(i, 0), pairs.at(i, 1)};
    // The range is checked while the ends are still doubles, because a negative or too large one
    // would not survive the cast to uint32_t. With 3 nodes, 0 to 2 pass, while -1 and 3 throw.
    for (double end : ends)
      if (end < 0 || end >= double(made.nodes))
        throw py::value_error("edge " + std::to_string(i) + ": the node " + std::to_string((long long)end) +
                              " is none of the " + std::to_string(made.nodes) + " nodes");
    made.edges.emplace_back(uint32_t(ends[0]), uint32_t(ends[1]));
  }
}

void readView(const PlainKey& key, py::handle values, ObjectGraph& made) {
  // For edge views the count is that of the edges already read, so without edges only an empty
  // sequence fits.
  const size_t wanted = key.of_nodes ? made.nodes : made.edges.size();
  const char* of = key.of_nodes ? "nodes" : "edges";
  NumericArray numbers;
  // Bends are sequences of pairs of their own length: objects, never one array.
  if (std::string(key.name) != "viewLayout" && numbersOf(values, numbers)) {
    checkCount(key.key, numbers.rows(), wanted, of);
    // Two numbers for each node are split into two columns: [[10, 20], [30, 40]] gives the widths
    // 10 and 30 and the heights 20 and 40. One number for each node stays a single "size" column.
    if (std::string(key.key) == "sizes" && numbers.width() == 2) {
      made.columns.push_back(std::make_unique<AttributeColumn>("width", true, numbers.column(0), NumberStyle::Python));
      made.columns.push_back(std::make_unique<AttributeColumn>("height", true, numbers.column(1), NumberStyle::Python));
      return;
    }
    // Only shapes have a second name: [1, 2] becomes "viewShape", while a list of shape names goes
    // on below as "shape".
    const char* name = key.numbers_name && numbers.width() == 1 ? key.numbers_name : key.name;
    made.columns.push_back(std::make_unique<AttributeColumn>(name, key.of_nodes, std::move(numbers), NumberStyle::Python));
    return;
  }
  // Texts (names, labels) or a mix: each value as an object.
  const py::list items(py::reinterpret_borrow<py::object>(values));
  checkCount(key.key, items.size(), wanted, of);
  std::vector<PyObject*> slots(items.size());
  // The slots are borrowed pointers that the list keeps alive, which is why the list itself is
  // handed to the column with them.
  for (size_t i = 0; i < slots.size(); ++i) slots[i] = items[i].ptr();
  made.columns.push_back(
      std::make_unique<AttributeColumn>(key.name, key.of_nodes, std::move(slots), items.ptr(), NumberStyle::Python));
}

}  // namespace

namespace PlainGraph {

ObjectGraph fromPlainData(py::handle data, py::handle pos) {
  ObjectGraph made;
  made.colour_texts = true;
  made.rules.stand_ins_given = true;
  const py::dict given(py::reinterpret_borrow<py::object>(data));
  // Every key is checked before any data are read, so a misspelt one is an error and not a view
  // silently left out. Keys are compared by their str() text.
  for (auto item : given) {
    const std::string key = py::str(item.first);
    bool found = key == "positions" || key == "edges";
    for (const PlainKey& plain : plain_keys) found = found || key == plain.key;
    if (!found) throw py::value_error("the plain data have no key " + key + "; known are " + known());
  }
  // The pos argument wins over "positions" in the mapping, which is then not read at all.
  if (!pos.is_none())
    readPositions(pos, made);
  else if (given.contains("positions"))
    readPositions(given["positions"], made);
  else
    throw py::value_error("plain data need positions: an N x 2 array or a list of (x, y)");
  if (given.contains("edges")) readEdges(given["edges"], made);
  // A view given as None counts as not given.
  for (const PlainKey& key : plain_keys)
    if (given.contains(key.key) && !given[key.key].is_none()) readView(key, given[key.key], made);
  made.described = ObjectGraph::numbered;
  return made;
}

}  // namespace PlainGraph
