#include "PajekReader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "PajekDrawing.h"
#include "strings/AsciiText.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/ValueSyntax.h"
#include "input/text/TextInput.h"

namespace {

// Vertices that no line names cost memory that no byte of the file pays
// for: a file may declare this many of them, and a few more for each of its bytes.
constexpr uint64_t free_vertices = uint64_t(1) << 16;
constexpr uint64_t vertices_per_byte = 4;

// The section lines a Pajek file starts with.
constexpr const char* first_sections[] = {"*vertices", "*network", "*arcs", "*edges", "*arcslist", "*edgeslist"};

bool startsWithSection(std::string_view line) {
  for (const char* section : first_sections) {
    const std::string_view name = section;
    if (!ascii_text::startsIgnoringCase(line, name)) continue;
    // The name must end here, at a blank, a line break or the end of the text: *arcsx is no
    // section, though it starts with *arcs.
    if (line.size() == name.size() || line[name.size()] == ' ' || line[name.size()] == '\t' ||
        line[name.size()] == '\r' || line[name.size()] == '\n')
      return true;
  }
  return false;
}

bool wholeNumber(std::string_view text, uint64_t& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits: from_chars takes no sign for an unsigned number, stops early at
  // 12a, and reports a number beyond 64 bits as an error.
  return !text.empty() && result.ec == std::errc() && result.ptr == text.data() + text.size();
}

std::string number(uint64_t value) { return std::to_string(value); }

// "1 row", "2 rows".
std::string counted(uint64_t value, const std::string& thing) {
  return number(value) + " " + thing + (value == 1 ? "" : "s");
}

std::string verticesBeyondBound(uint64_t count) {
  return "the network's " + number(count) + " vertices are more than a file of this size may hold without their lines";
}

}  // namespace

PajekReader::PajekReader(GraphBuilder& builder) : _builder(builder) {}

// Defined here because the header only declares TextInput and PajekDrawing, and unique_ptr needs
// the complete types to delete them.
PajekReader::~PajekReader() = default;

bool PajekReader::startsFile(std::string_view head) {
  for (;;) {
    while (!head.empty() && (head.front() == ' ' || head.front() == '\t' || head.front() == '\r' ||
                             head.front() == '\n'))
      head.remove_prefix(1);
    if (head.empty() || head.front() != '%') return startsWithSection(head);
    const size_t end = head.find_first_of("\r\n");
    head.remove_prefix(end == std::string_view::npos ? head.size() : end);
  }
}

bool PajekReader::read(ByteSource& text, InputError& error) {
  _error = &error;
  _input = std::make_unique<TextInput>(text);
  _drawing = std::make_unique<PajekDrawing>(_builder);
  PajekLines lines(*_input);
  while (!_second_network && lines.next(_line, error))
    if (!readLine() || !replayQueue(false)) return false;
  if (!_second_network && !error.message.empty()) return false;
  return finish();
}

bool PajekReader::readLine() {
  const TextField& first = _line[0];
  if (!first.quoted && first.text()[0] == '*') return startSection();
  if (_section == Section::None)
    return fail(first.at, "a line before any section: a network starts with *Vertices, *Arcs or *Edges");
  if (_section == Section::Passed) return true;
  uint64_t highest = 0;
  InputPosition highest_at = first.at;
  if (!highestVertex(_section, highest, highest_at)) return false;
  if (_waiting.empty() && (highest <= _made || highest <= verticesAllowed())) {
    if (!makeVertices(highest, highest_at)) return false;
    return readInSection(_section);
  }
  return waitLine(highest, highest_at);
}

// A line waits until the file read so far may hold the vertices it names,
// unless no file of this size ever may.
bool PajekReader::waitLine(uint64_t highest, InputPosition highest_at) {
  if (highest > mostVerticesAllowed()) return makeVertices(highest, highest_at);
  const size_t bytes = _waiting.keep(_line, uint8_t(_section), _cell);
  _waiting_bytes += bytes;
  std::string problem;
  if (!_builder.holdForLater(bytes, problem)) return fail(_line.at, problem);
  if (_section == Section::Matrix) _cell += _line.count;
  if (highest > _waiting_needs) {
    _waiting_needs = highest;
    _waiting_needs_at = highest_at;
  }
  return true;
}

bool PajekReader::readInSection(Section section) {
  switch (section) {
    case Section::Vertices: return readVertex();
    case Section::Arcs: return readArc();
    case Section::Arcslist: return readArcList();
    case Section::Matrix: return readMatrix();
    default: return true;
  }
}

// The highest vertex number the line names, each number checked; a
// matrix's cells name theirs as they are read.
bool PajekReader::highestVertex(Section section, uint64_t& highest, InputPosition& at) {
  if (section == Section::Matrix) return true;
  if (section == Section::Arcs && _line.count < 2) return fail(_line.at, "an arc or an edge names two vertices");
  const size_t named = section == Section::Vertices ? 1 : section == Section::Arcs ? 2 : _line.count;
  for (size_t i = 0; i < named; ++i) {
    uint64_t vertex = 0;
    if (!numberOf(_line[i], vertex)) return false;
    if (vertex <= highest) continue;
    highest = vertex;
    at = _line[i].at;
  }
  return true;
}

// The waiting lines, in their order, once the file read so far may hold
// the vertices they name; at the end of the file, or never.
bool PajekReader::replayQueue(bool at_end) {
  if (_waiting.empty() || (_waiting_needs > verticesAllowed() && !at_end)) return true;
  if (!makeVertices(_waiting_needs, _waiting_needs_at)) return false;
  const uint64_t cell = _cell;
  const bool replayed = _waiting.replay(
      [this](TextFieldLine& line, uint8_t section, uint64_t at_cell) { return replayLine(line, Section(section), at_cell); });
  _builder.letGo(_waiting_bytes);
  _waiting_bytes = 0;
  _waiting_needs = 0;
  _cell = cell;
  return replayed;
}

bool PajekReader::replayLine(TextFieldLine& line, Section section, uint64_t cell) {
  std::swap(_line, line);
  _cell = cell;
  const bool read = readInSection(section);
  std::swap(_line, line);
  return read;
}

bool PajekReader::startSection() {
  if (!endMatrix(_line.at, false)) return false;
  const std::string name = ascii_text::lowered(_line[0].text());
  if (name == "*network") {
    if (_network_started) _second_network = true;
    _network_started = true;
    _section = Section::None;
    return true;
  }
  if (name == "*vertices") {
    // A partition's or a vector's own count of vertices.
    if (_section == Section::Passed) return true;
    if (_declared >= 0) return fail(_line.at, "a second *Vertices in the network");
    uint64_t count = 0, first_mode = 0;
    if (_line.count < 2 || !wholeNumber(_line[1].text(), count))
      return fail(_line.count < 2 ? _line.at : _line[1].at, "*Vertices is followed by the number of vertices");
    if (_line.count > 2 && (!wholeNumber(_line[2].text(), first_mode) || first_mode > count))
      return fail(_line[2].at, "the vertices of the first mode are a number from 0 to " + number(count));
    if (count < _made)
      return fail(_line[1].at, "the network has " + number(count) + " vertices, but vertex " + number(_made) +
                                   " is named before");
    // Checked before any line waits for them.
    if (count > mostVerticesAllowed()) return fail(_line[1].at, verticesBeyondBound(count));
    _declared = static_cast<int64_t>(count);
    _declared_at = _line[1].at;
    _first_mode = static_cast<int64_t>(first_mode);
    _network_started = true;
    _section = Section::Vertices;
    return true;
  }
  _network_started = true;
  // Arcs have a direction and edges none: a network of both has directed edges.
  std::optional<bool>& directed = _builder.views().hints().edges_directed;
  if (name.rfind("*arcs", 0) == 0 || name.rfind("*edges", 0) == 0)
    directed = directed.value_or(false) || name == "*arcs" || name == "*arcslist";
  if (name == "*arcs" || name == "*edges") {
    _section = Section::Arcs;
  } else if (name == "*arcslist" || name == "*edgeslist") {
    _section = Section::Arcslist;
  } else if (name == "*matrix") {
    if (_declared < 0) return fail(_line.at, "a *Matrix without *Vertices before it");
    _section = Section::Matrix;
    _cell = 0;
  } else {
    _section = Section::Passed;
    ++_passed_sections;
  }
  return true;
}

bool PajekReader::readVertex() {
  vlm::node n;
  if (!vertexOf(_line[0], n)) return false;
  // Grows to the highest vertex that has a line, as vertex lines may come in any order and leave
  // some out.
  if (_has_line.size() <= n.id) _has_line.resize(size_t(n.id) + 1, false);
  if (_has_line[n.id]) return fail(_line[0].at, "a second line of vertex " + number(uint64_t(n.id) + 1));
  _has_line[n.id] = true;
  return _drawing->applyVertex(n, _line, *_error);
}

bool PajekReader::readArc() {
  vlm::node source, target;
  if (!vertexOf(_line[0], source) || !vertexOf(_line[1], target)) return false;
  return _drawing->applyArc(_builder.addEdge(source, target), _line, 2, *_error);
}

bool PajekReader::readArcList() {
  vlm::node source;
  if (!vertexOf(_line[0], source)) return false;
  for (size_t i = 1; i < _line.count; ++i) {
    vlm::node target;
    if (!vertexOf(_line[i], target)) return false;
    _builder.addEdge(source, target);
  }
  return true;
}

// The numbers of a matrix run on from line to line, row by row: N rows of
// N, or for a two-mode network a row for each vertex of the first mode and
// a column for each of the second.
bool PajekReader::readMatrix() {
  const uint64_t first = static_cast<uint64_t>(_first_mode);
  const MatrixShape shape = matrixShape();
  const uint64_t rows = shape.rows, columns = shape.columns;
  for (size_t i = 0; i < _line.count; ++i, ++_cell) {
    const TextField& word = _line[i];
    if (_cell >= shape.cells())
      return fail(word.at, "the matrix holds more than its " + number(rows) + " rows of " + number(columns) +
                               " numbers");
    double weight = 0;
    ValueSyntax::ValueError value_error;
    if (!ValueSyntax::parseDouble(word.text(), weight, value_error))
      return fail(word.at, "the number " + quoted(word.text()) + ": " + value_error.message);
    if (weight == 0) continue;
    const uint64_t source = _cell / columns + 1, target = (first > 0 ? first : 0) + _cell % columns + 1;
    if (!makeVertices(std::max(source, target), word.at)) return false;
    const vlm::edge e = _builder.addEdge(vlm::node(uint32_t(source - 1)), vlm::node(uint32_t(target - 1)));
    if (!_drawing->setWeight(e, word, *_error)) return false;
  }
  return true;
}

bool PajekReader::numberOf(const TextField& word, uint64_t& vertex) {
  if (word.quoted || !wholeNumber(word.text(), vertex))
    return fail(word.at, "expected the number of a vertex, not " + quoted(word.text()));
  if (vertex == 0) return fail(word.at, "vertices are numbered from 1");
  if (_declared >= 0 && vertex > static_cast<uint64_t>(_declared))
    return fail(word.at, "the network has " + number(static_cast<uint64_t>(_declared)) + " vertices; there is no vertex " +
                             number(vertex));
  return true;
}

// The node of a vertex that readLine() has made.
bool PajekReader::vertexOf(const TextField& word, vlm::node& n) {
  uint64_t vertex = 0;
  if (!numberOf(word, vertex) || !makeVertices(vertex, word.at)) return false;
  n = vlm::node(static_cast<uint32_t>(vertex - 1));
  return true;
}

// Never shrinks as the file is read, so a queued line may pass later: after 1000 bytes it is 65536
// + 4 * 1000 = 69536.
uint64_t PajekReader::verticesAllowed() const { return free_vertices + vertices_per_byte * _input->offset(); }

// As many as the whole file may hold, when its size is known.
uint64_t PajekReader::mostVerticesAllowed() const {
  const uint64_t size = _builder.inputBytes();
  return size > 0 ? free_vertices + vertices_per_byte * size : UINT64_MAX;
}

// N rows of N, or for a two-mode network a row for each vertex of the
// first mode and a column for each of the second.
PajekReader::MatrixShape PajekReader::matrixShape() const {
  const uint64_t declared = static_cast<uint64_t>(std::max<int64_t>(_declared, 0));
  const uint64_t first = static_cast<uint64_t>(_first_mode);
  return first > 0 ? MatrixShape{first, declared - first} : MatrixShape{declared, declared};
}

// A matrix holds all its numbers: one cut short is a file cut short, not
// a smaller network.
bool PajekReader::endMatrix(InputPosition at, bool file_ends) {
  if (_section != Section::Matrix) return true;
  const MatrixShape shape = matrixShape();
  if (_cell >= shape.cells()) return true;
  const uint64_t rows = _cell / shape.columns, rest = _cell % shape.columns;
  const std::string given = rest ? counted(rows, "row") + " and " + counted(rest, "number") : number(rows);
  return fail(at, std::string(file_ends ? "the file ends after " + given + " of the matrix's "
                                        : "the matrix ends after " + given + " of its ") +
                      number(shape.rows) + " rows of " + number(shape.columns) + " numbers");
}

// The vertices up to that number, in number order.
bool PajekReader::makeVertices(uint64_t count, InputPosition at) {
  if (count <= _made) return true;
  if (count > verticesAllowed()) return fail(at, verticesBeyondBound(count));
  for (; _made < count; ++_made) _builder.addNode();
  return true;
}

bool PajekReader::finish() {
  if (!endMatrix(_input->here(), true)) return false;
  // Vertices the whole file may not hold, found only where it ends when its
  // size was not known beforehand.
  const uint64_t declared = _declared >= 0 ? static_cast<uint64_t>(_declared) : 0;
  const uint64_t needed = std::max(declared, _waiting_needs);
  if (needed > verticesAllowed())
    return fail(_input->here(), std::string(_second_network ? "the network" : "the file") + " ends here: " +
                                    verticesBeyondBound(needed) + " (" +
                                    placeText(declared >= _waiting_needs ? _declared_at : _waiting_needs_at) + ")");
  if (!replayQueue(true)) return false;
  if (_declared >= 0 && !makeVertices(static_cast<uint64_t>(_declared), _declared_at)) return false;
  std::string problem;
  if (!_builder.requirementsMet(problem)) return fail(_input->here(), problem);
  if (_passed_sections > 0)
    _builder.warn(std::to_string(_passed_sections) + (_passed_sections == 1 ? " section" : " sections") +
                  " of the file passed over (partitions, vectors and others): only the network is read");
  if (_second_network) _builder.warn("the file holds more than one network; only the first is read");
  _builder.warnIfAny(_input->encodingWarning());
  _drawing->finish();
  return true;
}

// Writes to the error that read() was given, so it may be called only once read() has set _error.
bool PajekReader::fail(InputPosition at, const std::string& message) {
  *_error = {at, message};
  return false;
}
