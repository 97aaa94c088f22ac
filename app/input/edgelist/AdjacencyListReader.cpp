/*
 * Makes each line a node with its outgoing edges, as soon as the line is read.
 */
#include "AdjacencyListReader.h"

#include "input/drawing/GraphBuilder.h"

// Without a "#", find() gives npos and substr() keeps the whole line.
std::string_view withoutComment(std::string_view line) { return line.substr(0, line.find('#')); }

bool AdjacencyListReader::readLine(InputError&) {
  splitFields(withoutComment(lines().text()), FieldSeparator::Blanks, _fields);
  if (_fields.empty()) return true;
  const vlm::node source = _nodes.named(_fields[0]);
  for (size_t i = 1; i < _fields.size(); ++i) _builder.addEdge(source, _nodes.named(_fields[i]));
  return true;
}

bool AdjacencyListReader::finish(InputError&) {
  _nodes.finish();
  return true;
}
