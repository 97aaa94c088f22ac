#include "GmlAttributes.h"

#include <type_traits>

#include <vlm/ViewProperties.h>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/PropertyKinds.h"
#include "input/text/TextInput.h"

using ValueSyntax::ValueError;

namespace {

ValueKind kindOfToken(GmlToken::Kind kind) {
  if (kind == GmlToken::Kind::Integer) return ValueKind::Integer;
  if (kind == GmlToken::Kind::Real) return ValueKind::Double;
  return ValueKind::String;
}

// What the values of a property of that kind are, for a message.
const char* valuesOf(ValueKind kind) {
  switch (kind) {
    case ValueKind::Integer:
    case ValueKind::Boolean: return "integers";
    case ValueKind::Double: return "numbers";
    case ValueKind::String: return "texts";
    default: return "values of its class";
  }
}

std::string place(InputPosition at) { return std::to_string(at.line) + ":" + std::to_string(at.column); }

}  // namespace

GmlAttributes::GmlAttributes(GraphBuilder& builder, TextInput& input) : _builder(builder), _input(input) {}

bool GmlAttributes::isReserved(std::string_view key, bool of_nodes) {
  return of_nodes ? key == "id" : key == "source" || key == "target";
}

void GmlAttributes::choose(const GmlElement& first, bool of_nodes, bool written_by_igraph) {
  _other_tools.chooseFor(
      of_nodes,
      [&](const std::string& name) { return !isReserved(name, of_nodes) && first.find(GmlBlock::Element, name); },
      _builder.views());
  if (!of_nodes || !written_by_igraph) return;
  _other_tools.setYDown(true);
  // Asked after chooseFor, on whose choice of keys it depends.
  if (_other_tools.hasSquareSize()) _builder.views().hints().sizes_in_picture_units = true;
}

bool GmlAttributes::apply(vlm::node n, const GmlElement& element, InputError& error) {
  return applyTo(n, true, element, error);
}

bool GmlAttributes::apply(vlm::edge e, const GmlElement& element, InputError& error) {
  return applyTo(e, false, element, error);
}

template <typename Element>
bool GmlAttributes::applyTo(Element element, bool of_nodes, const GmlElement& values, InputError& error) {
  for (const GmlElement::Entry& entry : values.entries()) {
    if (entry.block != GmlBlock::Element) continue;
    const std::string_view name = values.key(entry);
    if (isReserved(name, of_nodes)) continue;
    // The reference points into _known, which may move when a new key is added, so it must not be
    // kept beyond this entry.
    Known& key = known(name, of_nodes, entry.kind);
    if (!key.column) continue;
    const std::string_view text = values.text(entry);
    ValueError fault;
    if (key.role != OtherToolKeys::Role::None) {
      bool set;
      if constexpr (std::is_same_v<Element, vlm::node>)
        set = _other_tools.set(key.role, &element, text, fault);
      else
        set = _other_tools.set(key.role, element, text, fault);
      if (!set) {
        // A fault at offset 3 of a number at 12:8 is reported at 12:11. For a string the place of
        // the value itself is given, as offsets in its text need not match columns of the file.
        const int64_t shift = entry.kind == GmlToken::Kind::String ? 0 : static_cast<int64_t>(fault.offset);
        error = {{entry.at.line, entry.at.column + shift}, valueFault(text, name, fault.message)};
        return false;
      }
    }
    // An integer reads as a real; a value that its key's type does not read is passed over.
    if (!_builder.setValue(*key.column, element, text, fault)) {
      passOver(values, entry,
               "\"" + shown(name) + "\" holds " + valuesOf(key.column->kind()) + ": " + fault.message);
      continue;
    }
    std::string problem;
    if (!_builder.valuesWithinBound(_input.offset(), problem)) {
      error = {entry.at, problem};
      return false;
    }
  }
  return true;
}

// Searches in a circle from the last hit and adds the key if it is new. `kind` matters only then:
// a key first seen with 2.5 is real from there on. After an addition _next is the size, which the
// modulo turns into 0, where the next element's first key usually lies.
GmlAttributes::Known& GmlAttributes::known(std::string_view name, bool of_nodes, GmlToken::Kind kind) {
  for (size_t i = 0; i < _known.size(); ++i) {
    const size_t at = (_next + i) % _known.size();
    if (_known[at].of_nodes == of_nodes && _known[at].name == name) {
      _next = at + 1;
      return _known[at];
    }
  }
  std::string key(name);
  PropertyColumn* column = columnFor(key, kind);
  // Needs the key's text, so it comes before the move below.
  const OtherToolKeys::Role role = column ? _other_tools.roleOf(key, of_nodes) : OtherToolKeys::Role::None;
  _known.push_back(Known{std::move(key), of_nodes, column, role});
  _next = _known.size();
  return _known.back();
}

// The property of the key's name; none, with a warning, where the name is
// a view property's, which graphics give, or the graph's of another class.
PropertyColumn* GmlAttributes::columnFor(const std::string& name, GmlToken::Kind kind) {
  ValueKind view_kind;
  if (PropertyKinds::viewKind(name, view_kind)) {
    _builder.warn("the key \"" + shown(name) + "\" is passed over: it names a view property, which graphics give");
    return nullptr;
  }
  const ValueKind wanted = _builder.kinds().kindFor(name, kindOfToken(kind));
  // An existing property is taken whatever its kind, so nodes and edges share one of the same
  // name, and values it cannot read are passed over one by one.
  if (PropertyColumn* earlier = _builder.existingColumn(name)) return earlier;
  std::string problem;
  PropertyColumn* column = _builder.column(name, wanted, problem);
  if (!column) _builder.warn("the key \"" + shown(name) + "\" is passed over: it " + problem);
  return column;
}

void GmlAttributes::passOver(const GmlElement& values, const GmlElement::Entry& entry, const std::string& why) {
  // Only the first case is put into words; the rest just raise the count.
  if (_passed_over++ == 0)
    _first_passed_over = "the value " + quoted(values.text(entry)) + " at " + place(entry.at) + ", as " + why;
}

void GmlAttributes::finish() {
  if (_passed_over == 0) return;
  _builder.warn(std::to_string(_passed_over) + (_passed_over == 1 ? " value" : " values") +
                " passed over, the first " + _first_passed_over);
}
