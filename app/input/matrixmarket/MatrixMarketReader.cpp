/*
 * Turns a Matrix Market text into nodes and edges, one line at a time. The first line gives the
 * format, field and symmetry, the next line with words that is not a comment gives the sizes, and
 * the lines after it are entries or an array's numbers. The order matters: the size line is judged
 * by the format, and entries and cells by both. Nodes are made as far as the edges so far need
 * them. At the end the reader checks that the matrix is complete and makes the nodes that no edge
 * reached.
 */
#include "MatrixMarketReader.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "strings/AsciiText.h"

using ValueSyntax::ValueError;

namespace {

constexpr std::string_view banner = "%%matrixmarket";

template <typename Value>
struct Word {
  const char* name;
  Value value;
};

std::string number(uint64_t value) { return std::to_string(value); }

// The whole text must be digits. For an unsigned value from_chars takes no sign and no leading
// blank, and the pointer check refuses a rest, so "12" is read while "-1", "+1" and "12x" fail. A
// number beyond 64 bits fails through ec. The value may have been written even when the result is
// false, as 12 is for "12x".
bool wholeNumber(std::string_view text, uint64_t& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// Leaves the value as it was when no word matches.
template <typename Value, size_t N>
bool wordOf(std::string_view text, const Word<Value> (&words)[N], Value& value) {
  for (const Word<Value>& word : words)
    if (ascii_text::sameIgnoringCase(text, word.name)) {
      value = word.value;
      return true;
    }
  return false;
}

}  // namespace

MatrixMarketReader::MatrixMarketReader(GraphBuilder& builder) : LineFormatReader(builder), _nodes(builder), _table(builder) {}

MatrixMarketReader::~MatrixMarketReader() = default;

bool MatrixMarketReader::startsFile(std::string_view head) {
  // A UTF-8 byte order mark may stand before the banner. substr cuts its count to the text's
  // length, so a head shorter than 3 bytes is no problem.
  if (head.substr(0, 3) == "\xEF\xBB\xBF") head.remove_prefix(3);
  return ascii_text::startsIgnoringCase(head, banner);
}

bool MatrixMarketReader::readLine(InputError& error) {
  // Comes before the test for comments: the banner starts with "%" itself and would be skipped as
  // one.
  if (!_header_read) return readHeader(error);
  const std::string_view line = lines().text();
  if (!line.empty() && line.front() == '%') return true;
  splitFields(line, FieldSeparator::Blanks, _fields);
  if (_fields.empty()) return true;
  if (!_size_read) return readSize(error);
  return _array ? readCell(error) : readEntry(error);
}

bool MatrixMarketReader::readHeader(InputError& error) {
  _header_read = true;
  splitFields(lines().text(), FieldSeparator::Blanks, _fields);
  static constexpr Word<bool> formats[] = {{"coordinate", false}, {"array", true}};
  static constexpr Word<Field> fields[] = {
      {"pattern", Field::Pattern}, {"integer", Field::Integer}, {"real", Field::Real}, {"double", Field::Real}};
  static constexpr Word<Symmetry> symmetries[] = {{"general", Symmetry::General},
                                                  {"symmetric", Symmetry::Symmetric},
                                                  {"skew-symmetric", Symmetry::SkewSymmetric},
                                                  {"hermitian", Symmetry::Hermitian}};
  // The empty view at the line's end still lies within the line, so the error can be placed where
  // the missing word belongs.
  if (_fields.size() < 5)
    return fail(error, lines().text().substr(lines().text().size()),
                "the first line is \"%%MatrixMarket matrix FORMAT FIELD SYMMETRY\"");
  if (!ascii_text::sameIgnoringCase(_fields[1], "matrix"))
    return fail(error, _fields[1], "the file holds a " + quoted(_fields[1]) + ", not a matrix");
  if (!wordOf(_fields[2], formats, _array))
    return fail(error, _fields[2], "the format " + quoted(_fields[2]) + " is neither coordinate nor array");
  // Known to the format but not read, so it gets a message of its own before the table would call
  // it an unknown word.
  if (ascii_text::sameIgnoringCase(_fields[3], "complex"))
    return fail(error, _fields[3], "a complex matrix is not read: an edge's weight is one number");
  if (!wordOf(_fields[3], fields, _field))
    return fail(error, _fields[3], "the field " + quoted(_fields[3]) + " is none of pattern, integer, real or double");
  if (_array && _field == Field::Pattern) return fail(error, _fields[3], "an array holds numbers, not a pattern");
  // With complex matrices refused above, a hermitian one has no imaginary parts left and is
  // handled as a symmetric one.
  if (!wordOf(_fields[4], symmetries, _symmetry))
    return fail(error, _fields[4],
                "the symmetry " + quoted(_fields[4]) + " is none of general, symmetric, skew-symmetric or hermitian");
  if (_fields.size() > 5) return fail(error, _fields[5], "unexpected text after the symmetry");
  // A general matrix's entry goes from its row to its column; a symmetric one's both ways.
  _builder.views().hints().edges_directed = _symmetry == Symmetry::General;
  // A pattern has no numbers, so _weight stays null and its edges get no weight. The same happens
  // after the warning below: a refused attribute does not stop the reading.
  if (_field != Field::Pattern) {
    std::string problem;
    _weight = _table.declare("weight", false, true, _field == Field::Integer ? ValueKind::Integer : ValueKind::Double,
                             problem);
    if (!_weight) _builder.warn("the edge attribute \"weight\" is passed over: it " + problem);
    _table.chooseStandIns(ToolConventions());
  }
  return true;
}

bool MatrixMarketReader::readSize(InputError& error) {
  _size_read = true;
  // An array's size line has no count of entries; _entries stays 0 and finish goes by the cell
  // reached instead.
  const size_t count = _array ? 2 : 3;
  if (_fields.size() != count)
    return fail(error, _fields.size() > count ? _fields[count] : lines().text().substr(lines().text().size()),
                _array ? "the size line is \"ROWS COLUMNS\"" : "the size line is \"ROWS COLUMNS ENTRIES\"");
  const char* names[] = {"rows", "columns", "entries"};
  uint64_t* values[] = {&_rows, &_columns, &_entries};
  for (size_t i = 0; i < count; ++i)
    if (!wholeNumber(_fields[i], *values[i]))
      return fail(error, _fields[i], std::string("the number of ") + names[i] + " " + quoted(_fields[i]) +
                                         " is no whole number");
  // Kept for finish, which makes the remaining nodes when this line is no longer the current one.
  _size_at = lines().placeOf(_fields[0]);
  // nodeOfColumn depends on this, so it is set before the first entry. With 3 rows and 2 columns,
  // column 2 is node 5.
  _two_mode = _rows != _columns;
  if (_symmetry != Symmetry::General && _two_mode)
    return fail(error, _fields[0], "a symmetric matrix is square, not of " + number(_rows) + " rows and " +
                                       number(_columns) + " columns");
  _cell_row = firstRow(1);
  while (_cell_column <= _columns && _cell_row > _rows) _cell_row = firstRow(++_cell_column);
  // Divides instead of multiplying, as rows times columns could overflow 64 bits. With 8192
  // columns, up to 8192 rows pass. The full rectangle counts, even where one triangle is stored.
  if (_array && (_columns != 0 && _rows > array_cells / _columns))
    return fail(error, _fields[0], "an array of " + number(_rows) + " rows and " + number(_columns) +
                                       " columns holds more than the " + number(array_cells) + " cells read");
  return true;
}

bool MatrixMarketReader::readEntry(InputError& error) {
  const size_t count = _field == Field::Pattern ? 2 : 3;
  if (_fields.size() != count)
    return fail(error, _fields.size() > count ? _fields[count] : lines().text().substr(lines().text().size()),
                _field == Field::Pattern ? "an entry of a pattern is \"ROW COLUMN\"" : "an entry is \"ROW COLUMN VALUE\"");
  // Tested before counting, so the entry that is one too many is the one reported.
  if (_read == _entries)
    return fail(error, _fields[0], "the matrix holds more than its " + number(_entries) + " entries");
  ++_read;
  uint64_t row = 0, column = 0;
  if (!index(_fields[0], _rows, "row", row, error) || !index(_fields[1], _columns, "column", column, error))
    return false;
  // Both ends must exist before the edge is added. In a square matrix the entry "2 5" needs nodes
  // 1 to 5; in a two-mode one the column's node lies beyond all rows and decides.
  if (!makeNodes(std::max(row, nodeOfColumn(column)), lines().placeOf(_fields[0]), error)) return false;
  return addEdge(row, column, count == 3 ? _fields[2] : std::string_view(), error);
}

// An array's numbers run down each column; a symmetric one keeps the lower
// triangle, a skew-symmetric one without its diagonal.
uint64_t MatrixMarketReader::firstRow(uint64_t column) const {
  // In column 2, a general matrix starts at row 1, a symmetric or hermitian one at row 2 and a
  // skew-symmetric one at row 3.
  if (_symmetry == Symmetry::General) return 1;
  return _symmetry == Symmetry::SkewSymmetric ? column + 1 : column;
}

// Goes down the column, then to the next column that has a stored cell. In a skew-symmetric array
// of 3 rows the cells are (2,1), (3,1) and (3,2); column 3 would start at row 4, so the loop
// passes it and stops at column 4, which means that the array is full.
void MatrixMarketReader::nextCell() {
  if (++_cell_row <= _rows) return;
  do {
    _cell_row = firstRow(++_cell_column);
  } while (_cell_column <= _columns && _cell_row > _rows);
}

bool MatrixMarketReader::readCell(InputError& error) {
  if (_fields.size() != 1) return fail(error, _fields[1], "an array holds one number on each line");
  if (_cell_column > _columns)
    return fail(error, _fields[0], "the array holds more than its " + number(_rows) + " rows of " +
                                       number(_columns) + " columns");
  // The cell is copied before the step to the next one. The step must come before the return for a
  // zero, or the numbers after it would land in the wrong cells.
  const uint64_t row = _cell_row, column = _cell_column;
  nextCell();
  double value = 0;
  ValueError value_error;
  // Parsed here to find zeros; addEdge gets the text again, so that the table reads it by the
  // attribute's own kind.
  if (!ValueSyntax::parseDouble(_fields[0], value, value_error))
    return fail(error, _fields[0], "the number " + quoted(_fields[0]) + ": " + value_error.message);
  if (value == 0) return true;
  if (!makeNodes(std::max(row, nodeOfColumn(column)), lines().placeOf(_fields[0]), error)) return false;
  return addEdge(row, column, _fields[0], error);
}

bool MatrixMarketReader::index(std::string_view field, uint64_t bound, const char* what, uint64_t& value,
                               InputError& error) {
  // Refusing 0 also keeps addEdge's subtraction of 1 from wrapping around.
  if (!wholeNumber(field, value) || value == 0)
    return fail(error, field, std::string("the ") + what + " " + quoted(field) + " is no number from 1");
  if (value > bound)
    return fail(error, field, std::string("the ") + what + " " + number(value) + " is beyond the matrix's " +
                                  number(bound) + " " + what + "s");
  return true;
}

// Rows and columns count from 1, the graph's nodes from 0: with 3 rows and 2 columns, row 1 and
// column 2 join nodes 0 and 4. The nodes must have been made before.
bool MatrixMarketReader::addEdge(uint64_t row, uint64_t column, std::string_view value, InputError& error) {
  const vlm::edge e =
      _builder.addEdge(vlm::node(uint32_t(row - 1)), vlm::node(uint32_t(nodeOfColumn(column) - 1)));
  if (!_weight || value.empty()) return true;
  ValueError value_error;
  // The value must be a view into the current line, as its offset there places errors. In "2 5
  // 1.5" it is 4.
  const size_t from = size_t(value.data() - lines().text().data());
  if (_table.set(*_weight, e, value, value_error, [&](size_t offset) { return placeText(lines().placeAt(from + offset)); }))
    return true;
  error = {lines().placeAt(from + value_error.offset), value_error.message};
  return false;
}

bool MatrixMarketReader::makeNodes(uint64_t count, InputPosition at, InputError& error) {
  std::string problem;
  if (_nodes.makeUpTo(count, bytesRead(), problem)) return true;
  error = {at, "the matrix's " + problem};
  return false;
}

bool MatrixMarketReader::finish(InputError& error) {
  _table.finish();
  if (!_size_read) return failAtEnd(error, _header_read ? "the file ends before the matrix's size line" : "the file is empty");
  // An array is complete when the next cell lies past the last column, a coordinate matrix when
  // its count of entries is reached.
  if (_array ? _cell_column <= _columns : _read < _entries)
    return failAtEnd(error, _array ? "the array ends before its " + number(_rows) + " rows of " + number(_columns) +
                                         " columns are given"
                                   : "the matrix holds " + number(_read) + " of its " + number(_entries) + " entries");
  // Rows and columns without an edge are nodes too: 3 rows and 2 columns give 5 nodes, even with
  // no entry.
  return makeNodes(_two_mode ? _rows + _columns : _rows, _size_at, error);
}
