/*
 * Builds a graph from lists of neighbours: a header line sets the node that the lines after it
 * start their edges from, so what a line means rests on the last header, kept in _node.
 */
#include "LglReader.h"

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"

LglReader::LglReader(GraphBuilder& builder) : LineFormatReader(builder), _nodes(builder, [this] { return bytesRead(); }) {}

LglReader::~LglReader() = default;

void LglReader::start() {
  _data = std::make_unique<EdgeData>(_builder, lines());
  _data->nameColumns({"weight"});
}

bool LglReader::readLine(InputError& error) {
  const std::string_view line = lines().text();
  splitFields(line, FieldSeparator::Blanks, _fields);
  if (_fields.empty()) return true;
  if (_fields[0].front() == '#') {
    // Both "#a" and "# a" leave "a" as the first field: the mark is cut off its field or, standing
    // alone, dropped as one.
    if (_fields[0].size() > 1) _fields[0].remove_prefix(1);
    else _fields.erase(_fields.begin());
    // A bare "#" leaves no field at all, so its error is placed at the line's end.
    if (_fields.size() != 1)
      return fail(error, _fields.empty() ? line.substr(line.size()) : _fields[1],
                  "a line \"# NODE\" names one node, and nothing after it");
    _node = _nodes.named(_fields[0]);
    return true;
  }
  if (!_node.isValid()) return fail(error, _fields[0], "a neighbour before any line \"# NODE\" names its node");
  const vlm::edge e = _builder.addEdge(_node, _nodes.named(_fields[0]));
  return _data->set(e, _fields.data() + 1, _fields.size() - 1, error);
}

bool LglReader::finish(InputError&) {
  _nodes.finish();
  _data->finish();
  return true;
}
