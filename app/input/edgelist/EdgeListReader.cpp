/*
 * Reads an edge list line by line, with a fast way for lines of just two numbers and a general one
 * for the rest. The fast way gathers number pairs in _run and makes their edges together; the
 * general one splits the line into fields and hands what follows the ends to EdgeData. A run is
 * always emptied before a line takes the general way, so edges keep the order of their lines. A
 * comment on the first line can set the direction, the column names and whether targets form a
 * second set of nodes.
 */
#include "EdgeListReader.h"

#include <string>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "strings/AsciiText.h"

namespace {

using ascii_text::startsIgnoringCase;

// SNAP's first comment says whether the graph is directed.
constexpr std::string_view snap_directed = "# directed";
constexpr std::string_view snap_undirected = "# undirected";

// KONECT's first line: the network's structure, then the kind of its weights.
struct KonectStructure {
  std::string_view word;
  bool directed;
  bool two_sets;
};
constexpr KonectStructure konect_structures[] = {{"sym", false, false}, {"asym", true, false}, {"bip", false, true}};
constexpr std::string_view konect_weights[] = {"unweighted", "multiunweighted", "positive", "posweighted", "signed",
                                              "multisigned", "weighted", "multiweighted", "dynamic",
                                              "multiposweighted"};

std::string_view firstLine(std::string_view head) {
  return head.substr(0, head.find_first_of("\r\n"));
}

const KonectStructure* konectStructure(std::string_view line) {
  std::vector<std::string_view> words;
  splitFields(line, FieldSeparator::Blanks, words);
  // "% asym positive" matches, and so does a line with more words after it; unlike SNAP's
  // comments, the words must match in letter case.
  if (words.size() < 3 || words[0] != "%") return nullptr;
  for (const KonectStructure& structure : konect_structures)
    if (words[1] == structure.word)
      for (std::string_view weights : konect_weights)
        if (words[2] == weights) return &structure;
  return nullptr;
}

// The lines most edge lists are made of: two numbers, each in its one
// spelling, between blanks, and nothing more.
bool twoNumbers(std::string_view line, uint64_t& source, uint64_t& target) {
  size_t i = 0;
  uint64_t* numbers[] = {&source, &target};
  for (uint64_t* number : numbers) {
    while (i < line.size() && ascii_text::isLineBlank(line[i])) ++i;
    const size_t from = i;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') ++i;
    if (!NamedNodes::numberOf(line.substr(from, i - from), *number)) return false;
  }
  while (i < line.size() && ascii_text::isLineBlank(line[i])) ++i;
  // "3 7" passes, but "3 7 0.5" stops at the 0 and fails, which sends the line to the general way
  // with its weight.
  return i == line.size();
}

// How many such lines are made into edges at once.
constexpr size_t run_length = 64;

bool isComment(std::string_view line) {
  size_t first = 0;
  while (first < line.size() && ascii_text::isLineBlank(line[first])) ++first;
  return first < line.size() && (line[first] == '#' || line[first] == '%');
}

}  // namespace

EdgeListReader::EdgeListReader(GraphBuilder& builder) : LineFormatReader(builder), _nodes(builder, [this] { return bytesRead(); }) {}

EdgeListReader::~EdgeListReader() = default;

bool EdgeListReader::startsFile(std::string_view head) {
  const std::string_view line = firstLine(head);
  return startsIgnoringCase(line, snap_directed) || startsIgnoringCase(line, snap_undirected) ||
         konectStructure(line) != nullptr;
}

// readLine() and finish() use _data without a check, so this has to run before them.
void EdgeListReader::start() { _data = std::make_unique<EdgeData>(_builder, lines()); }

bool EdgeListReader::readLine(InputError& error) {
  const std::string_view line = lines().text();
  if (isComment(line)) {
    if (_before_edges) readComment(line);
    return true;
  }
  uint64_t source_number = 0, target_number = 0;
  // makeRun() looks both ends up in the same way, so a file with two sets, whose targets need
  // namedInSecondSet(), never enters a run.
  if (!_two_sets && twoNumbers(line, source_number, target_number)) {
    startEdges();
    _nodes.prefetch(source_number);
    _nodes.prefetch(target_number);
    _run.push_back({source_number, target_number});
    if (_run.size() == run_length) makeRun();
    return true;
  }
  makeRun();
  splitFields(line, FieldSeparator::Blanks, _fields);
  if (_fields.empty()) return true;
  startEdges();
  const vlm::node source = _nodes.named(_fields[0]);
  // A name alone on its line gives a node without an edge.
  if (_fields.size() == 1) return true;
  const vlm::node target = _two_sets ? _nodes.namedInSecondSet(_fields[1]) : _nodes.named(_fields[1]);
  const vlm::edge e = _builder.addEdge(source, target);
  return _data->set(e, _fields.data() + 2, _fields.size() - 2, error);
}

void EdgeListReader::startEdges() {
  // Runs once, at the first line that is neither blank nor a comment, when _konect is settled. In
  // a KONECT file "1 2 5 1000" then gives the edge weight 5 and time 1000; elsewhere 1000 is
  // beyond the named columns.
  if (!_before_edges) return;
  _before_edges = false;
  _data->nameColumns(_konect ? std::vector<const char*>{"weight", "time"} : std::vector<const char*>{"weight"});
  _run.reserve(run_length);
}

// The run's slots were asked for as its lines came: their waits overlap.
void EdgeListReader::makeRun() {
  for (const NumberPair& pair : _run) {
    // Looked up in its own statement because C++ leaves the order of call arguments open; inside
    // the call, the target might be looked up before the source.
    const vlm::node source = _nodes.numbered(pair.source);
    _builder.addEdge(source, _nodes.numbered(pair.target));
  }
  _run.clear();
}

bool EdgeListReader::finish(InputError&) {
  // The last run is usually shorter than run_length and still waiting, and its nodes have to be
  // looked up before _nodes.finish().
  makeRun();
  _nodes.finish();
  _builder.views().hints().edges_directed = _directed;
  _data->finish();
  return true;
}

// The first comment may say how SNAP or KONECT made the graph.
void EdgeListReader::readComment(std::string_view line) {
  // Later comments are ignored even if they look like a header.
  if (lines().number() != 1) return;
  if (startsIgnoringCase(line, snap_directed)) _directed = true;
  if (startsIgnoringCase(line, snap_undirected)) _directed = false;
  // "% bip weighted" leaves the edges undirected and turns on two sets, which also turns off the
  // fast way.
  if (const KonectStructure* structure = konectStructure(line)) {
    _konect = true;
    _directed = structure->directed;
    _two_sets = structure->two_sets;
  }
}
