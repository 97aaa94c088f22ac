/*
 * Turns each line that isn't blank into nodes and edges as it is read. The first such line settles
 * the separator for the whole text and declares the attribute that holds the interactions. Fields
 * are views into the current line, so they are used up before readLine() returns.
 */
#include "SifReader.h"

#include <string>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "strings/AsciiText.h"

SifReader::SifReader(GraphBuilder& builder) : LineFormatReader(builder), _nodes(builder, [this] { return bytesRead(); }), _table(builder) {}

SifReader::~SifReader() = default;

bool SifReader::readLine(InputError& error) {
  const std::string_view line = lines().text();
  if (line.find_first_not_of(" \t") == std::string_view::npos) return true;
  if (!_separator_known) {
    _separator_known = true;
    _separator = line.find('\t') == std::string_view::npos ? FieldSeparator::Blanks : FieldSeparator::Tab;
    std::string problem;
    _interaction = _table.declare("interaction", false, true, ValueKind::String, problem);
    // Without the attribute the edges are still made; the loop below just sets no value on them.
    if (!_interaction) _builder.warn("the edge attribute \"interaction\" is passed over: it " + problem);
    _table.chooseStandIns(ToolConventions());
  }
  splitFields(line, _separator, _fields);
  // Tabs at the end of a line part no field.
  if (_separator == FieldSeparator::Tab)
    for (std::string_view& field : _fields) field = ValueSyntax::trimmed(field);
  while (!_fields.empty() && _fields.back().empty()) _fields.pop_back();
  // Only gaps inside the line are left by now: with tabs, "a", "", "b" fails here.
  for (std::string_view field : _fields)
    if (field.empty()) return fail(error, field, "an empty name between two tabs");
  // Named before the fields are counted, so that a line of one name still gives its node.
  const vlm::node source = _nodes.named(_fields[0]);
  if (_fields.size() == 1) return true;
  // The empty view at the line's end makes the error point to where the target should stand.
  if (_fields.size() == 2)
    return fail(error, line.substr(line.size()), "the interaction " + quoted(_fields[1]) + " has no target after it");
  // A line "a pp b c" gives the edges a to b and a to c, both with the value pp.
  for (size_t i = 2; i < _fields.size(); ++i) {
    const vlm::edge e = _builder.addEdge(source, _nodes.named(_fields[i]));
    if (!_interaction) continue;
    ValueSyntax::ValueError value_error;
    const InputPosition at = lines().placeOf(_fields[1]);
    if (!_table.set(*_interaction, e, _fields[1], value_error, [&](size_t) { return placeText(at); })) {
      error = {at, value_error.message};
      return false;
    }
  }
  return true;
}

bool SifReader::finish(InputError&) {
  _nodes.finish();
  _table.finish();
  return true;
}
