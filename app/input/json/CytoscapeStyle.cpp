/*
 * Gathers a document's style while its elements are read, then turns it into view values in one
 * pass. Rules, bypasses and class members wait unapplied, since mappers need the data of the
 * finished graph. apply() goes from the defaults through the rules to the bypasses, and each step
 * overwrites the one before it through set(). Paired node properties collect in _looks and edge
 * widths in _edge_widths until writeLooks() hands them over. What cannot be read ends as a
 * warning, not as an error.
 */
#include "CytoscapeStyle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <vlm/Graph.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"
#include "input/drawing/ValueSyntax.h"
#include "JsonElement.h"

using Property = CytoscapeProperty;

namespace {

// The width of an edge that none is given.
const float no_width = std::numeric_limits<float>::quiet_NaN();

// The bits of a look that a declaration has set.
enum LookPart : uint8_t { Fill = 1, FillOpacity = 2, Border = 4, BorderOpacity = 8, Width = 16, Height = 32 };

constexpr LookPart partOf(Property property) {
  switch (property) {
    case Property::BackgroundColor: return Fill;
    case Property::BackgroundOpacity: return FillOpacity;
    case Property::BorderColor: return Border;
    case Property::BorderOpacity: return BorderOpacity;
    case Property::Width: return Width;
    case Property::Height: return Height;
    // No bit for a property that set() sends straight to the views, so or-ing the result into a
    // look changes nothing.
    default: return LookPart(0);
  }
}

vlm::Color withOpacity(const vlm::Color& color, float opacity) {
  // The opacity scales the colour's own alpha instead of replacing it: an alpha of 200 at 0.5
  // becomes 100. The clamp holds the product within 0 to 255, so that the cast cannot wrap.
  return vlm::Color(color.getR(), color.getG(), color.getB(),
                    static_cast<uint8_t>(std::lround(color.getA() * std::clamp(opacity, 0.0f, 1.0f))));
}

// The text of a number as JavaScript shows it: the shortest that reads back.
std::string numberText(double value) {
  // The shortest text of a double takes at most 24 characters, as -2.2250738585072014e-308 does,
  // so the buffer suffices and the error code needs no test. to_chars writes no closing zero,
  // hence the end taken from written.ptr.
  char text[32];
  const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

}  // namespace

// The data of one element for the mappers: the graph's properties of the
// fields' names, which its reader made of the elements' data.
class CytoscapeStyle::Data : public CytoscapeData {
public:
  Data(vlm::Graph& graph, bool of_nodes) : _graph(graph), _of_nodes(of_nodes) {}
  void at(uint32_t id) { _id = id; }

  bool text(std::string_view field, std::string& value) const override {
    auto found = _properties.find(field);
    // A field is looked up in the graph once for each Data object and then remembered, even when
    // the result is null; a null fails the three casts below and gives false. The map is mutable
    // because text() is const.
    if (found == _properties.end())
      found = _properties.emplace(std::string(field), _graph.getProperty(std::string(field))).first;
    const vlm::PropertyInterface* property = found->second;
    if (auto* strings = dynamic_cast<const vlm::StringProperty*>(property)) {
      value = _of_nodes ? strings->getNodeValue(vlm::node(_id)) : strings->getEdgeValue(vlm::edge(_id));
      return true;
    }
    if (auto* numbers = dynamic_cast<const vlm::DoubleProperty*>(property)) {
      value = numberText(_of_nodes ? numbers->getNodeValue(vlm::node(_id)) : numbers->getEdgeValue(vlm::edge(_id)));
      return true;
    }
    if (auto* integers = dynamic_cast<const vlm::IntegerProperty*>(property)) {
      value = std::to_string(_of_nodes ? integers->getNodeValue(vlm::node(_id)) : integers->getEdgeValue(vlm::edge(_id)));
      return true;
    }
    return false;
  }

private:
  vlm::Graph& _graph;
  bool _of_nodes;
  uint32_t _id = 0;
  mutable std::map<std::string, const vlm::PropertyInterface*, std::less<>> _properties;
};

void CytoscapeStyle::addRule(const JsonElement& rule) {
  const JsonValue* selector = rule.member(rule.root(), "selector");
  const JsonValue* style = rule.member(rule.root(), "style");
  if (!style) style = rule.member(rule.root(), "css");
  Rule read;
  // The order of the && keeps a missing selector or style from being dereferenced. A rule that
  // fails one of the tests is dropped whole, with its declarations unread.
  const bool plain = selector && selector->kind == JsonValue::Kind::String && style &&
                     style->kind == JsonValue::Kind::Object && read.selector.parse(rule.text(*selector));
  if (!plain) {
    _rules_passed_over.add([&] {
      return quoted(selector && selector->kind == JsonValue::Kind::String ? rule.text(*selector) : "");
    });
    return;
  }
  readDeclarations(rule, *style, read.declarations);
  _rules.push_back(std::move(read));
}

void CytoscapeStyle::addBypass(bool of_node, uint32_t id, const JsonElement& element, const JsonValue& style) {
  if (style.kind != JsonValue::Kind::Object) return notRead(describedKind(style.kind), "style");
  // Kept apart from the rules under the element's id, so that apply() can lay it over them
  // whatever order the document gives them in.
  Bypass bypass{of_node, id, {}};
  readDeclarations(element, style, bypass.declarations);
  _bypasses.push_back(std::move(bypass));
}

// The properties of a style object that the drawing reads, for nodes and for edges.
void CytoscapeStyle::readDeclarations(const JsonElement& element, const JsonValue& style,
                                      Declarations& declarations) {
  element.forEachChild(style, [&](const JsonValue& member) {
    const std::string_view name = element.nameOf(member);
    const bool is_number = member.kind == JsonValue::Kind::Number;
    const bool is_text = is_number || member.kind == JsonValue::Kind::String;
    // A name is tried for nodes and for edges in turn, as each kind has its own properties and its
    // own list: a width can add one declaration to both.
    for (const bool of_nodes : {true, false}) {
      Property property;
      if (!CytoscapeDeclaration::propertyOf(name, of_nodes, property)) continue;
      CytoscapeDeclaration declaration;
      // This leaves the lambda and not only the loop, so a value is reported once and the style's
      // next member follows.
      if (!is_text || !declaration.parse(property, element.text(member), is_number))
        return notRead(is_text ? element.text(member) : std::string_view(describedKind(member.kind)), name);
      (of_nodes ? declarations.of_nodes : declarations.of_edges).push_back(std::move(declaration));
    }
  });
}

void CytoscapeStyle::notRead(std::string_view value, std::string_view property) {
  _values_not_read.add([&] { return quoted(value) + " of \"" + shown(property) + "\""; });
}

void CytoscapeStyle::addClasses(bool of_node, uint32_t id, const JsonElement& element, const JsonValue& classes) {
  auto add = [&](std::string_view names) {
    size_t start = 0;
    // i runs one past the last character, so that the end closes a name as a blank does. In "hub
    // big" the blank at 3 closes "hub", the one at 4 finds i equal to start and adds nothing, and
    // the end at 8 closes "big".
    for (size_t i = 0; i <= names.size(); ++i) {
      if (i < names.size() && names[i] != ' ' && names[i] != '\t' && names[i] != '\n' && names[i] != '\r') continue;
      if (i > start) {
        std::vector<uint32_t>& members = _classes[of_node ? 0 : 1][std::string(names.substr(start, i - start))];
        // Drops a repeat on one element, such as "hub hub". The list is sorted only when elements
        // come with rising ids, and the binary search in inClass depends on that.
        if (members.empty() || members.back() != id) members.push_back(id);
      }
      start = i + 1;
    }
  };
  if (classes.kind == JsonValue::Kind::String) return add(element.text(classes));
  if (classes.kind == JsonValue::Kind::Array)
    element.forEachChild(classes, [&](const JsonValue& item) {
      if (item.kind == JsonValue::Kind::String) add(element.text(item));
    });
}

bool CytoscapeStyle::inClass(bool of_nodes, const std::string& name, uint32_t id) const {
  const auto found = _classes[of_nodes ? 0 : 1].find(name);
  return found != _classes[of_nodes ? 0 : 1].end() && std::binary_search(found->second.begin(), found->second.end(), id);
}

// The elements of one kind that a selector of the list selects, in order.
std::vector<uint32_t> CytoscapeStyle::selected(const CytoscapeSelector::Simple& simple, bool of_nodes,
                                               GraphBuilder& builder) const {
  std::vector<uint32_t> ids;
  vlm::Graph& graph = builder.graph();
  if (!simple.id.empty()) {
    if (of_nodes) {
      const vlm::node n = builder.findNode(simple.id);
      if (n.isValid()) ids.push_back(n.id);
    } else if (auto* edge_ids = graph.getProperty<vlm::StringProperty>("id")) {
      // An edge's id is compared with that of each edge in the graph, and more than one may match.
      // The loop takes edge ids to run from 0 without gaps.
      for (uint32_t i = 0; i < graph.numberOfEdges(); ++i)
        if (edge_ids->getEdgeValue(vlm::edge(i)) == simple.id) ids.push_back(i);
    }
  } else if (!simple.classes.empty()) {
    // Starting from the first class's members spares a walk over all elements. For ".hub.big",
    // with hub on 1, 4, 7 and big on 4, 7, 9, ids starts as 1, 4, 7 and the filter below leaves 4,
    // 7.
    const auto found = _classes[of_nodes ? 0 : 1].find(simple.classes.front());
    if (found != _classes[of_nodes ? 0 : 1].end()) ids = found->second;
  } else {
    ids.resize(of_nodes ? graph.numberOfNodes() : graph.numberOfEdges());
    for (uint32_t i = 0; i < ids.size(); ++i) ids[i] = i;
  }
  // Filters all three kinds of start alike, so "#a.hub" selects nothing when a is not in hub. A
  // selector without classes loses nothing here.
  ids.erase(std::remove_if(ids.begin(), ids.end(),
                           [&](uint32_t id) {
                             for (const std::string& name : simple.classes)
                               if (!inClass(of_nodes, name, id)) return true;
                             return false;
                           }),
            ids.end());
  return ids;
}

void CytoscapeStyle::apply(GraphBuilder& builder) {
  // With neither a style array nor an element's own style, the views stay as the reader left them.
  if (_sheet || !_bypasses.empty()) {
    vlm::Graph& graph = builder.graph();
    // Must come before the defaults and the rules, as set() indexes _looks by node id.
    _looks.assign(graph.numberOfNodes(), Look());
    if (_sheet) giveDefaults(builder);
    // Made once for all rules, so that the properties found for one rule's mappers serve the next;
    // node and edge ids overlap, hence one object for each kind.
    Data node_data(graph, true), edge_data(graph, false);
    for (const Rule& rule : _rules)
      for (const CytoscapeSelector::Simple& simple : rule.selector.simples()) {
        if (simple.nodes)
          for (const uint32_t id : selected(simple, true, builder))
            applyDeclarations(rule.declarations.of_nodes, true, id, node_data, builder);
        if (simple.edges)
          for (const uint32_t id : selected(simple, false, builder))
            applyDeclarations(rule.declarations.of_edges, false, id, edge_data, builder);
      }
    for (const Bypass& bypass : _bypasses)
      applyDeclarations(bypass.of_node ? bypass.declarations.of_nodes : bypass.declarations.of_edges, bypass.of_node,
                        bypass.id, bypass.of_node ? node_data : edge_data, builder);
    writeLooks(builder);
  }
  // Reached even when nothing was applied: a style that is not an object adds no bypass, yet its
  // warning is still due.
  warn(builder);
}

// What Cytoscape.js draws where its style says nothing.
void CytoscapeStyle::giveDefaults(GraphBuilder& builder) {
  vlm::Graph& graph = builder.graph();
  // One value serves several calls, since set() takes from it only what the property needs: the
  // glyph for Shape, the text for Label, the color for TextColor, the number for BorderWidth. The
  // Label call replaces the label read from the data, so under a style array labels come from the
  // style.
  CytoscapeValue value;
  value.glyph = CytoscapeDeclaration::defaultGlyph();
  value.color = vlm::Color(0, 0, 0);
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i) {
    // With all bits set, writeLooks() writes each node from the initial values of Look, even one
    // that no rule selects.
    _looks[i].set = Fill | FillOpacity | Border | BorderOpacity | Width | Height;
    set(Property::Shape, value, true, i, builder);
    set(Property::Label, value, true, i, builder);
    set(Property::TextColor, value, true, i, builder);
    set(Property::BorderWidth, value, true, i, builder);
  }
  value.color = vlm::Color(153, 153, 153);
  value.number = 3;
  for (uint32_t i = 0; i < graph.numberOfEdges(); ++i) {
    set(Property::LineColor, value, false, i, builder);
    set(Property::Width, value, false, i, builder);
  }
}

void CytoscapeStyle::applyDeclarations(const std::vector<CytoscapeDeclaration>& declarations, bool of_node,
                                       uint32_t id, Data& data, GraphBuilder& builder) {
  if (declarations.empty()) return;
  // The mappers read the element chosen here, so this has to precede valueFor.
  data.at(id);
  CytoscapeValue value;
  // A declaration that yields no value for this element is skipped, and what an earlier one set
  // stays.
  for (const CytoscapeDeclaration& declaration : declarations)
    if (declaration.valueFor(data, value)) set(declaration.property(), value, of_node, id, builder);
}

// One property of one element: into its look when it goes with another,
// into the views otherwise.
void CytoscapeStyle::set(Property property, const CytoscapeValue& value, bool of_node, uint32_t id,
                         GraphBuilder& builder) {
  DrawingViews& views = builder.views();
  if (!of_node) {
    if (property == Property::LineColor) views.setEdge<vlm::View::Color>(vlm::edge(id), value.color);
    if (property == Property::Width) {
      // An edge given no width has none for the scale to go by.
      _edge_widths.resize(builder.graph().numberOfEdges(), no_width);
      // With three edges and a width of 2 on edge 1, the list is NaN, 2, NaN, and writeLooks()
      // passes on the 2 alone. Later calls find the list at full size, so the resize leaves
      // earlier widths alone.
      _edge_widths[id] = float(value.number);
    }
    return;
  }
  const vlm::node n(id);
  Look& look = _looks[id];
  look.set |= partOf(property);
  switch (property) {
    case Property::BackgroundColor: look.fill = value.color; break;
    case Property::BackgroundOpacity: look.fill_opacity = float(value.number); break;
    case Property::BorderColor: look.border = value.color; break;
    case Property::BorderOpacity: look.border_opacity = float(value.number); break;
    case Property::Width: look.width = float(value.number); break;
    case Property::Height: look.height = float(value.number); break;
    case Property::Shape: views.setNode<vlm::View::Shape>(n, value.glyph); break;
    case Property::Label: views.setNode<vlm::View::Label>(n, value.text); break;
    case Property::TextColor: views.setNode<vlm::View::LabelColor>(n, value.color); break;
    case Property::BorderWidth: views.setNode<vlm::View::BorderWidth>(n, value.number); break;
    case Property::LineColor: break;
  }
}

void CytoscapeStyle::writeLooks(GraphBuilder& builder) {
  DrawingViews& views = builder.views();
  for (uint32_t i = 0; i < _looks.size(); ++i) {
    const Look& look = _looks[i];
    const vlm::node n(i);
    // Either bit is enough to write a pair, and the other half then comes from the initial values
    // of Look: a bypass that gives only a width of 50 makes a size of 50 by 30. A node with
    // neither bit keeps the view it had.
    if (look.set & (Fill | FillOpacity)) views.setNode<vlm::View::Color>(n, withOpacity(look.fill, look.fill_opacity));
    if (look.set & (Border | BorderOpacity))
      views.setNode<vlm::View::BorderColor>(n, withOpacity(look.border, look.border_opacity));
    if (look.set & (Width | Height)) views.setNode<vlm::View::Size>(n, vlm::Size(look.width, look.height, 1));
  }
  for (const float width : _edge_widths)
    if (!std::isnan(width)) views.hints().edge_widths.push_back(width);
  _looks = {};
  // Emptied so that the same widths are not handed to the hints twice.
  _edge_widths = {};
}

void CytoscapeStyle::warn(GraphBuilder& builder) const {
  _rules_passed_over.warn(builder, ": selectors read are node, edge, #id and .class");
  _values_not_read.warn(builder);
}
