/*
 * Builds a graph from blocks of lines, each a node line with a count and then that many edge
 * lines. _left counts the edge lines still due and alone decides how readLine() takes the next
 * line: at 0 it goes to readNode(), which sets the count anew, else it becomes an edge from _node.
 * finish() fails when the text ends inside a block.
 */
#include "MultilineAdjacencyListReader.h"

#include <charconv>

#include "AdjacencyListReader.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"

MultilineAdjacencyListReader::MultilineAdjacencyListReader(GraphBuilder& builder)
    : LineFormatReader(builder), _nodes(builder, [this] { return bytesRead(); }) {}

MultilineAdjacencyListReader::~MultilineAdjacencyListReader() = default;

void MultilineAdjacencyListReader::start() { _data = std::make_unique<EdgeData>(_builder, lines()); }

bool MultilineAdjacencyListReader::readLine(InputError& error) {
  const std::string_view line = withoutComment(lines().text());
  splitFields(line, FieldSeparator::Blanks, _fields);
  if (_fields.empty()) return true;
  if (_left == 0) return readNode(error);
  --_left;
  const vlm::edge e = _builder.addEdge(_node, _nodes.named(_fields[0]));
  // A dict may hold blanks, so the split can break it into several fields; it is taken whole from
  // the line instead, from the second field's first character on.
  if (_fields.size() == 1) return true;
  // The dict ends where the comment starts.
  const std::string_view dict = line.substr(size_t(_fields[1].data() - line.data()));
  return _data->set(e, &dict, 1, error);
}

bool MultilineAdjacencyListReader::readNode(InputError& error) {
  if (_fields.size() != 2)
    return fail(error, _fields.size() == 1 ? lines().text().substr(lines().text().size()) : _fields[2],
                "expected a node and the number of its neighbours, and nothing after them");
  const std::string_view count = _fields[1];
  const auto read = std::from_chars(count.data(), count.data() + count.size(), _count);
  // The second test refuses digits with something after them, such as "3x".
  if (read.ec != std::errc() || read.ptr != count.data() + count.size())
    return fail(error, count, "the number of the node's neighbours " + quoted(count) + " is no whole number");
  _node = _nodes.named(_fields[0]);
  _node_name = std::string(_fields[0]);
  // After a count of 0 the next line is again a node's.
  _left = _count;
  _count_at = lines().placeOf(count);
  return true;
}

bool MultilineAdjacencyListReader::finish(InputError& error) {
  _nodes.finish();
  _data->finish();
  if (_left == 0) return true;
  // With 3 neighbours declared and _left still 1, the message says that the file ends after 2.
  error = {_count_at, "the node " + quoted(_node_name) + " has " + std::to_string(_count) +
                          " neighbours, but the file ends after " + std::to_string(_count - _left)};
  return false;
}
