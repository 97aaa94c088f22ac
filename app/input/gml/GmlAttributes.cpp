#include "GmlAttributes.h"

#include <string>

#include "input/drawing/MessageText.h"

using ValueSyntax::ValueError;

namespace {

ValueKind kindOfToken(GmlToken::Kind kind) {
  if (kind == GmlToken::Kind::Integer) return ValueKind::Integer;
  if (kind == GmlToken::Kind::Real) return ValueKind::Double;
  return ValueKind::String;
}

}  // namespace

GmlAttributes::GmlAttributes(GraphBuilder& builder) : _table(builder, {"graphics give", true}) {}

bool GmlAttributes::isReserved(std::string_view key, bool of_nodes) {
  return of_nodes ? key == "id" : key == "source" || key == "target";
}

void GmlAttributes::choose(const GmlElement& first, bool of_nodes, bool written_by_igraph) {
  // The conventions stay set for later calls, so the nodes have to be chosen before the edges for
  // igraph's to reach both.
  if (of_nodes && written_by_igraph) _conventions = igraph_conventions;
  _table.chooseStandIns(
      of_nodes,
      [&](const std::string& name) { return !isReserved(name, of_nodes) && first.find(GmlBlock::Element, name); },
      _conventions);
}

bool GmlAttributes::apply(ValueTarget target, const GmlElement& element, InputError& error) {
  const bool of_nodes = target.ofNodes();
  for (const GmlElement::Entry& entry : element.entries()) {
    if (entry.block != GmlBlock::Element) continue;
    const std::string_view name = element.key(entry);
    if (isReserved(name, of_nodes)) continue;
    const AttributeTable::Attribute& attribute = _table.meet(name, of_nodes, kindOfToken(entry.kind));
    // Within a string, escapes part the offsets of the text from its columns.
    auto at = [&entry](size_t offset) {
      // A fault 2 bytes into a number at column 10 is placed at column 12; one in a string stays
      // at the string's own column.
      return InputPosition{entry.at.line, entry.at.column + (entry.kind == GmlToken::Kind::String ? 0 : int64_t(offset))};
    };
    ValueError fault;
    if (!_table.set(attribute, target, element.text(entry), fault, [&](size_t offset) { return placeText(at(offset)); })) {
      error = {at(fault.offset), fault.message};
      return false;
    }
  }
  return true;
}
