/*
 * Turns the statements of a dot graph into nodes, edges and their views. Each statement reads its
 * attributes into a look kept per node, edge or cluster, then resolves the colour names under the
 * element's scheme and, for nodes and edges, writes the views from the whole look; a later
 * statement therefore changes what it names and leaves the rest. Clusters are drawn when their
 * subgraph ends, as a box node behind their members. What needs the finished graph waits for
 * endGraph: colour names still unknown, edge routes, and the font sizes and widths the scale goes
 * by.
 */
#include "DotDrawing.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <vlm/GlGraphStaticData.h>
#include <vlm/Graph.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "DotColors.h"
#include "DotGeometry.h"
#include "DotLabels.h"
#include "DotShapes.h"
#include "DotValues.h"
#include "input/drawing/DrawingViews.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/MessageText.h"

using ValueSyntax::ValueError;

namespace {

using DotValues::Role;
using DotValues::blank;
using DotValues::bold;
using DotValues::filled;
using DotValues::invisible;
using DotValues::largest_length;
using DotValues::rounded;

// Graphviz's defaults, in points where they are lengths.
constexpr double points_per_inch = 72;
// Node sizes stay in inches, as the file gives them, until drawNode multiplies them by 72: a
// default node is 54 by 36 points, a default point 3.6 points across.
constexpr float default_width = 0.75f, default_height = 0.5f, point_size = 0.05f;
constexpr float smallest_width = 0.01f, smallest_height = 0.02f;
constexpr float default_font_size = 14, smallest_font_size = 1;
constexpr float bold_width = 2, thinnest_line = 0.01f;
const vlm::Color black(0, 0, 0, 255);
const vlm::Color light_grey(211, 211, 211, 255);

// The room Graphviz leaves around a label: 0.11 by 0.055 inches on each
// side; an ellipse holds the label's box scaled by the square root of two.
constexpr double label_margin_x = 2 * 0.11 * points_per_inch, label_margin_y = 2 * 0.055 * points_per_inch;
// An estimate of a character's width and of a line's height, in font sizes.
constexpr double character_width = 0.5, line_height = 1.2;

// How many lines a label has, and the characters of its longest.
void measure(std::string_view text, int& lines, int& longest) {
  // Text without a line break is one line, empty text none: "ab\ncde" gives 2 lines and a longest
  // of 3. A break at the end counts one more, empty line.
  lines = text.empty() ? 0 : 1;
  longest = 0;
  int line = 0;
  for (char c : text) {
    if (c == '\n') {
      ++lines;
      line = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      // UTF-8 continuation bytes, 10xxxxxx, do not get here, so a two-byte "é" counts as one
      // character.
      longest = std::max(longest, ++line);
    }
  }
}

// Hiding is done by alpha alone, so the element keeps its place, its size and the rest of its
// colour.
vlm::Color unseen(vlm::Color color) {
  color.setA(0);
  return color;
}

// Goes by the prefix alone, in lower case: "cluster_0" and "clusters" pass, "Cluster" and "clust"
// do not.
bool isCluster(std::string_view name) { return name.substr(0, 7) == "cluster"; }

// The same roles that readValue reads as colours; the two lists have to agree for reading() to
// leave colours out of the values it keeps.
bool isColor(Role role) {
  return role == Role::Color || role == Role::FillColor || role == Role::FontColor || role == Role::PenColor ||
         role == Role::BgColor;
}

// The turn a glyph takes. Graphviz fits a polygon turned by its
// orientation into the node's box: a triangle or a pentagon turned upside
// down is the glyph turned, any other orientation keeps the glyph upright
// in the box.
double glyphTurn(ShapeNames::Glyph glyph, float shape_turn, float orientation) {
  double turn = shape_turn;
  // Sign and whole turns make no difference: 180, -180 and 540 all count as upside down, and the
  // small tolerance allows for rounding.
  const bool upside_down = std::fabs(std::fmod(std::fabs(double(orientation)), 360) - 180) < 1e-6;
  if (upside_down && (glyph == ShapeNames::Glyph::Triangle || glyph == ShapeNames::Glyph::Pentagon)) turn += 180;
  turn = std::fmod(turn, 360);
  // fmod keeps the sign of its first operand, so a negative turn is brought round to its positive
  // equal: -90 becomes 270.
  return turn < 0 ? turn + 360 : turn;
}

}  // namespace

DotDrawing::DotDrawing(GraphBuilder& builder) : _builder(builder), _views(builder.views()) {
  // Word 0 is the empty text. As a colour's name it means there is no name to resolve; as a scheme
  // it is the empty one, which DotColors reads as X11.
  _words.emplace_back();
}

DotDrawing::~DotDrawing() = default;

// The graph's name is copied because nodeLabel hands it on with each label it reads, long after
// this call.
bool DotDrawing::beginGraph(bool, bool directed, const DotText& name) {
  _graph_name = std::string(name.text);
  _builder.views().hints().edges_directed = directed;
  return true;
}

// A name seen before gives its existing node, with made false. After a failure made is true and
// the 0 returned is also the id of a real node, so the result alone does not show that the node is
// missing.
uint32_t DotDrawing::node(const DotText& name, bool& made) {
  vlm::node n = _builder.findNode(name.text);
  made = !n.isValid();
  if (made) {
    std::string problem;
    if (!_builder.addNode(name.text, n, problem)) {
      fail(name.start(), problem);
      return 0;
    }
  }
  return n.id;
}

uint32_t DotDrawing::edge(uint32_t tail, uint32_t head, const DotText&) {
  return _builder.addEdge(vlm::node(tail), vlm::node(head)).id;
}

// Gives equal texts the same number, the index of the text in _words, so that a look can hold a
// colour name or a scheme as an integer and resolveName can join the two into one key. Words are
// added and not removed, so a number stays good; the first new one is 1, as the constructor takes
// 0.
uint32_t DotDrawing::word(std::string_view text) {
  const auto found = _word_ids.find(std::string(text));
  if (found != _word_ids.end()) return found->second;
  const auto id = uint32_t(_words.size());
  _words.emplace_back(text);
  _word_ids.emplace(_words.back(), id);
  return id;
}

// Finds an attribute's role by its name once, then by its id, which relies on an id standing for
// one name throughout a kind. Role::Unknown marks a slot not filled yet; Role::None is an answer,
// that the attribute is to be passed over, and is remembered like the others.
DotValues::Role DotDrawing::role(DotKind kind, const DotAttribute& attribute) {
  std::vector<Role>& roles = _roles[size_t(kind)];
  if (attribute.id < roles.size() && roles[attribute.id] != Role::Unknown) return roles[attribute.id];
  if (attribute.id >= roles.size()) roles.resize(attribute.id + 1, Role::Unknown);
  roles[attribute.id] = DotValues::roleOf(kind, attribute.name);
  return roles[attribute.id];
}

// The error's offset counts within the value's text; placeOf turns it into a place in the input,
// so that the message points at the faulty character and not just at the attribute.
bool DotDrawing::fault(const DotAttribute& attribute, const ValueError& error) {
  return fail(attribute.value.placeOf(error.offset), valueFault(attribute.value.text, attribute.name, error.message));
}

// A position given as points, as the text of those points, for the fault that text has.
const DotAttribute& DotDrawing::asText(const DotAttribute& attribute) {
  // An attribute that has its text is returned as it is. Otherwise the result is a copy held in
  // members, which the next call overwrites, so it has to be used before then.
  if (!attribute.points) return attribute;
  _points_text = DotGeometry::pointsText(attribute.points, attribute.point_count);
  _points_attribute = attribute;
  _points_attribute.value.text = _points_text;
  _points_attribute.points = nullptr;
  return _points_attribute;
}

// A default's value is read once, for every element that takes it.
const DotDrawing::Reading* DotDrawing::reading(Role role, const DotAttribute& attribute) {
  // The result points to _statement_reading, which the next call overwrites, or into
  // _default_readings, which may move when it grows: it has to be used before another attribute is
  // read. Null means that the fault is already reported.
  Reading* target = &_statement_reading;
  // An empty value gives the default back; there is nothing to read.
  if (blank(attribute.value.text)) {
    *target = Reading();
    // Callers test for blank text themselves and put the default back, so the result here just has
    // to be other than null. Leaving before the table of defaults keeps a blank default from
    // taking a slot there.
    return target;
  }
  // Number 0 means that the statement itself gave the value; defaults are numbered from 1 and have
  // a slot each, so entry 0 of the table stays unused.
  if (attribute.default_number != 0) {
    if (attribute.default_number >= _default_readings.size()) _default_readings.resize(attribute.default_number + 1);
    target = &_default_readings[attribute.default_number];
    if (target->ready) return target;
  }
  // A statement's value is often one of the few that statements gave in
  // that role (a shape, a width); colours, which drawings vary from element
  // to element, are read each time.
  KeptReadings& kept = _kept_readings[size_t(role)];
  // Defaults are left out as well, since their own slots already spare them a second reading.
  const bool statement = attribute.default_number == 0 && !isColor(role);
  if (statement)
    for (size_t i = 0; i < kept.count; ++i)
      if (kept.texts[i] == attribute.value.text) {
        *target = kept.readings[i];
        return target;
      }
  *target = Reading();
  // Compared after the reading to see whether this value was an unknown shape. Such a value must
  // not be kept: a hit above returns without readValue, which does the counting.
  const uint64_t unknown_shapes = _unknown_shapes.count();
  if (!readValue(role, attribute, *target)) return nullptr;
  target->ready = true;
  // A shape Graphviz does not know is counted each time it is read.
  if (statement && _unknown_shapes.count() == unknown_shapes) {
    // Free slots are filled first; after that next counts on and its remainder goes round the
    // slots, overwriting them in turn.
    const size_t at = kept.count < KeptReadings::size ? kept.count++ : kept.next++ % KeptReadings::size;
    kept.texts[at].assign(attribute.value.text.data(), attribute.value.text.size());
    kept.readings[at] = *target;
  }
  return target;
}

// Reads text that is not blank, as reading() has dealt with blank values. A colour is either
// settled here or left as the number of its name, to be looked up by resolveColor under the
// element's scheme; other values go through DotValues::read.
bool DotDrawing::readValue(Role role, const DotAttribute& attribute, Reading& value) {
  const std::string_view text = attribute.value.text;
  ValueError error;
  switch (role) {
    case Role::Color:
    case Role::FillColor:
    case Role::FontColor:
    case Role::PenColor:
    case Role::BgColor: {
      // The first colour of a list; one that the colour scheme decides is resolved once the scheme is known.
      std::string_view first = text.substr(0, std::min(text.find(':'), text.find(';')));
      value.color.given = true;
      // The cut is at the nearer separator: in "red;0.3:blue" the ';' at 3 comes before the ':' at
      // 7, which leaves "red". With neither, both searches give npos and the whole text is taken.
      if (DotColors::dependsOnScheme(first)) {
        value.color.name = word(first);
        return true;
      }
      // An empty scheme will do, since a colour that gets here does not depend on one. Its name is
      // left at 0, which tells resolveColor that there is nothing to look up.
      return DotColors::firstOfList(text, "", value.color.color, error) || fault(attribute, error);
    }
    case Role::ColorScheme:
      // The scheme's name is not checked here; it matters once a colour name is resolved under it.
      value.integer = int(word(text));
      return true;
    default:
      break;
  }
  DotValues::Value read;
  if (!DotValues::read(role, text, read, error)) return fault(attribute, error);
  value.number = read.number;
  value.integer = read.integer;
  value.style = read.style;
  value.line_width = read.line_width;
  value.shape = read.shape;
  // Graphviz draws a shape it does not know as a box.
  if (read.unknown_shape)
    _unknown_shapes.add([text] {
      std::string_view name = text;
      while (!name.empty() && (name.back() == ' ' || name.back() == '\t')) name.remove_suffix(1);
      while (!name.empty() && (name.front() == ' ' || name.front() == '\t')) name.remove_prefix(1);
      return quoted(name);
    });
  return true;
}

// An attribute of a node or a cluster; an empty value gives the default back.
bool DotDrawing::readLook(Role role, const DotAttribute& attribute, const Reading& value, Look& look, Given& given) {
  // A reset puts back the mark for "not given", which drawNode and drawCluster replace by the
  // default: -1 for sizes, widths and counts, where 0 is a value of its own, a null shape, an
  // unset colour. Sides, orientation and style go straight to their default values.
  const bool reset = blank(attribute.value.text);
  switch (role) {
    case Role::Width: look.width = reset ? -1 : value.number; break;
    case Role::Height: look.height = reset ? -1 : value.number; break;
    case Role::PenWidth: look.pen_width = reset ? -1 : value.number; break;
    case Role::FontSize: look.font_size = reset ? -1 : value.number; break;
    case Role::Orientation: look.orientation = reset ? 0 : value.number; break;
    case Role::Sides: look.sides = int16_t(reset ? 4 : value.integer); break;
    // Capped because the field is an int8_t: 200 is stored as 127 instead of wrapping to a
    // negative number, which would read as not given. Drawing just asks whether the count is 0.
    case Role::Peripheries: look.peripheries = int8_t(reset ? -1 : std::min(value.integer, 127)); break;
    case Role::Regular: look.regular = !reset && value.integer; break;
    case Role::FixedSize: look.fixed_size = !reset && value.integer; break;
    case Role::Style:
      look.style = reset ? 0 : value.style;
      // This width belongs to the style and goes with it on a reset; it is held apart from
      // pen_width, over which it takes precedence when drawn.
      look.line_width = reset ? -1 : value.line_width;
      break;
    case Role::Shape:
      given.shape = true;
      look.shape = reset ? nullptr : value.shape;
      break;
    case Role::Color:
      look.color = reset ? ColorSpec() : value.color;
      // The attribute is noted so that resolveColor can report an unknown name where it was
      // written. The pointer serves for the current statement, as Given lives no longer than that.
      given.color = &attribute;
      break;
    case Role::FillColor:
      look.fill = reset ? ColorSpec() : value.color;
      given.fill = &attribute;
      break;
    case Role::FontColor:
      look.font = reset ? ColorSpec() : value.color;
      given.font = &attribute;
      break;
    case Role::ColorScheme:
      look.scheme = reset ? 0 : uint32_t(value.integer);
      given.scheme = &attribute;
      break;
    case Role::Label: given.label = &attribute; break;
    default: break;
  }
  return true;
}

bool DotDrawing::readNode(const DotAttribute& attribute, vlm::node n, Look& look, Given& given) {
  const Role r = role(DotKind::Node, attribute);
  if (r == Role::None) return true;
  if (r == Role::Pos) {
    float x = 0, y = 0;
    // Points already read as numbers are tried first. If they do not make a node's position,
    // asText spells them out, so that the text parser finds the fault and its place.
    if (!(attribute.points && DotGeometry::nodePosOfPoints(attribute.points, attribute.point_count, x, y))) {
      const DotAttribute& pos = asText(attribute);
      // A blank position leaves the layout as it stands.
      if (blank(pos.value.text)) return true;
      ValueError error;
      if (!DotGeometry::parseNodePos(pos.value.text, x, y, error)) return fault(pos, error);
    }
    _views.setNode<vlm::View::Layout>(n, vlm::Coord(x, y, 0));
    return true;
  }
  // Just noted here, because how a label is read depends on the shape, which a later attribute of
  // the same statement may still change. nodeStatement turns to it after both loops.
  if (r == Role::Label) {
    given.label = &attribute;
    return true;
  }
  const Reading* value = reading(r, attribute);
  return value && readLook(r, attribute, *value, look, given);
}

bool DotDrawing::readEdge(const DotAttribute& attribute, EdgeLook& look, Given& given) {
  const Role r = role(DotKind::Edge, attribute);
  if (r == Role::None) return true;
  const bool reset = blank(attribute.value.text);
  if (r == Role::Pos) {
    // A new pos replaces the old route even when it is blank: the edge then has no route, and
    // drawRoutes passes over it.
    look.route_count = 0;
    if (!(attribute.points && DotGeometry::edgePosOfPoints(attribute.points, attribute.point_count, _points))) {
      const DotAttribute& pos = asText(attribute);
      if (blank(pos.value.text)) return true;
      ValueError error;
      if (!DotGeometry::parseEdgePos(pos.value.text, _points, error)) return fault(pos, error);
    }
    // route counts coordinates, route_count points: if 8 floats are stored and 4 points follow,
    // route is 8 and route_count 4, and the array grows to 16. An index is kept, not a pointer,
    // because the array moves as it grows. A route replaced later stays in the array unused.
    look.route = uint32_t(_route_points.size());
    look.route_count = uint32_t(_points.size() / 2);
    _route_points.insert(_route_points.end(), _points.begin(), _points.end());
    return true;
  }
  const Reading* value = reading(r, attribute);
  if (!value) return false;
  switch (r) {
    case Role::Color:
      look.color = reset ? ColorSpec() : value->color;
      given.color = &attribute;
      break;
    case Role::ColorScheme:
      look.scheme = reset ? 0 : uint32_t(value->integer);
      given.scheme = &attribute;
      break;
    case Role::PenWidth: look.pen_width = reset ? -1 : value->number; break;
    case Role::Style:
      look.style = reset ? 0 : value->style;
      look.line_width = reset ? -1 : value->line_width;
      break;
    default: break;
  }
  return true;
}

bool DotDrawing::readCluster(const DotAttribute& attribute, Cluster& cluster, Given& given) {
  const Role r = role(DotKind::Graph, attribute);
  if (r == Role::None) return true;
  const bool reset = blank(attribute.value.text);
  if (r == Role::Bb) {
    // has_box decides whether graphStatement makes the box node; once that is made, drawCluster
    // goes by has_node.
    cluster.has_box = false;
    if (reset) return true;
    ValueError error;
    if (!DotGeometry::parseBox(attribute.value.text, cluster.box, error)) return fault(attribute, error);
    cluster.has_box = true;
    given.bb = &attribute;
    return true;
  }
  if (r == Role::Label) {
    // Text, pieces and the HTML flag are copied together, because the label is not read until
    // drawCluster, after this statement is over.
    cluster.label.assign(attribute.value.text.data(), attribute.value.text.size());
    cluster.label_pieces.assign(attribute.value.pieces, attribute.value.pieces + attribute.value.piece_count);
    cluster.label_html = attribute.value.html;
    given.label = &attribute;
    return true;
  }
  const Reading* value = reading(r, attribute);
  if (!value) return false;
  // The pen and background colours are a cluster's own and readLook does not handle them, so they
  // are taken before the attributes shared with nodes are passed on.
  if (r == Role::PenColor) {
    cluster.look.pen = reset ? ColorSpec() : value->color;
    given.pen = &attribute;
    return true;
  }
  if (r == Role::BgColor) {
    cluster.look.background = reset ? ColorSpec() : value->color;
    given.background = &attribute;
    return true;
  }
  return readLook(r, attribute, *value, cluster.look, given);
}

bool DotDrawing::resolveName(ColorSpec& color, uint32_t scheme, ValueError& error) {
  // The name fills the high half and the scheme the low: name 3 under scheme 2 is 0x300000002. One
  // name under two schemes thus has two entries.
  const uint64_t key = (uint64_t(color.name) << 32) | scheme;
  const auto known = _named_colors.find(key);
  if (known != _named_colors.end()) {
    color.color = known->second;
    return true;
  }
  // A failure is not remembered, so checkUnresolved can ask again for a name that failed before.
  if (!DotColors::resolve(_words[color.name], _words[scheme], color.color, error)) return false;
  _named_colors.emplace(key, color.color);
  return true;
}

// A colour given by a name of the scheme. A name the scheme does not know
// may be known by the scheme a later statement gives: it is a fault of the
// value, or of the scheme when the name came before it, only if it is still
// unknown once the graph is read.
void DotDrawing::resolveColor(ColorSpec& color, uint32_t scheme, const DotAttribute* given,
                              const DotAttribute* scheme_given, Unresolved where) {
  // Nothing to look up: the colour is not given, or readValue has settled it already.
  if (!color.given || color.name == 0) return;
  ValueError error;
  if (resolveName(color, scheme, error)) return;
  // Black holds the place until a later statement brings a name or scheme that resolves; if none
  // does, checkUnresolved fails the graph.
  color.color = vlm::Color(0, 0, 0, 255);
  const DotAttribute* at = given ? given : scheme_given;
  // With neither the name nor the scheme from this statement, the pair is the one that failed
  // earlier and was recorded then; recording it again would add nothing.
  if (!at) return;
  // The offset counts within the colour's text and means nothing in the scheme's, so the fault
  // goes to the start of the scheme.
  if (at != given) error.offset = 0;
  where.at = at->value.placeOf(error.offset);
  where.message = valueFault(at->value.text, at->name, error.message);
  _unresolved.push_back(std::move(where));
}

// Goes by what each element holds now, not by what it held when the entry was made: if the name or
// the scheme has since been replaced by one that resolves, the entry is dropped silently. The
// message and place are the recorded ones, and the earliest entry still unknown is reported.
bool DotDrawing::checkUnresolved() {
  for (const Unresolved& entry : _unresolved) {
    ColorSpec* color = nullptr;
    uint32_t scheme = 0;
    if (entry.kind == DotKind::Node) {
      Look& look = _nodes[entry.element];
      // The order has to match the field numbers nodeStatement records: 0 color, 1 fill, 2 font.
      ColorSpec* fields[] = {&look.color, &look.fill, &look.font};
      color = fields[entry.field];
      scheme = look.scheme;
    } else if (entry.kind == DotKind::Edge) {
      color = &_edges[entry.element].color;
      scheme = _edges[entry.element].scheme;
    } else {
      ClusterLook& look = _clusters[entry.element].look;
      ColorSpec* fields[] = {&look.color, &look.fill, &look.font, &look.pen, &look.background};
      color = fields[entry.field];
      scheme = look.scheme;
    }
    ValueError error;
    if (color->given && color->name != 0 && !resolveName(*color, scheme, error)) return fail(entry.at, entry.message);
  }
  return true;
}

bool DotDrawing::nodeStatement(uint32_t id, const DotText& name, DotAttributes defaults, DotAttributes attributes) {
  const vlm::node n(id);
  // The three tables share the node's id as index and grow together. Cluster boxes take ids from
  // the same graph, so ids may be skipped; their entries keep _label_drawn false, and giveHints
  // counts cluster labels separately.
  if (id >= _nodes.size()) {
    _nodes.resize(id + 1);
    _label_drawn.resize(id + 1, false);
    _label_extent.resize(id + 1);
  }
  Look& look = _nodes[id];
  // A node's first statement leaves it with a shape.
  const bool made = look.shape == nullptr;
  const bool was_point = look.shape && look.shape->has(DotShape::point);
  const bool was_record = look.shape && look.shape->has(DotShape::record);
  Given given;
  // Defaults come first so that the statement's own attributes override them.
  for (const DotAttribute& attribute : defaults)
    if (!readNode(attribute, n, look, given)) return false;
  for (const DotAttribute& attribute : attributes)
    if (!readNode(attribute, n, look, given)) return false;
  // Colours wait until both loops are done, since a colour may be written before the colorscheme
  // that decides it.
  resolveColor(look.color, look.scheme, given.color, given.scheme, {DotKind::Node, id, 0, {}, {}});
  resolveColor(look.fill, look.scheme, given.fill, given.scheme, {DotKind::Node, id, 1, {}, {}});
  resolveColor(look.font, look.scheme, given.font, given.scheme, {DotKind::Node, id, 2, {}, {}});
  // Null after a node's first statement without a shape and after a blank shape. It has to be
  // filled in before nodeLabel and drawNode, which both use the shape unchecked.
  if (!look.shape) look.shape = &DotShapes::ellipse();
  const bool is_point = look.shape->has(DotShape::point), is_record = look.shape->has(DotShape::record);
  // The label is also read on the first statement, so that a node without one gets its label view,
  // and when the shape turns into or out of a point or a record, which treat the same text
  // differently. A change from box to ellipse leaves the label alone.
  const bool label_given = given.label || made || is_point != was_point || is_record != was_record;
  if (label_given && !nodeLabel(n, name, look, given)) return false;
  drawNode(n, look);
  return true;
}

bool DotDrawing::nodeLabel(vlm::node n, const DotText& name, const Look& look, const Given& given) {
  DotText raw;
  // For a statement that changes the shape without giving a label: "{a|b}" set on a box is kept
  // raw, and is read again as record fields once the shape becomes a record.
  const auto kept = _raw_labels.find(n.id);
  if (given.label) {
    raw = given.label->value;
  } else if (kept != _raw_labels.end()) {
    raw = {kept->second.text, kept->second.html, kept->second.pieces.data(), kept->second.pieces.size()};
  }
  InputError problem;
  const bool record = look.shape->has(DotShape::record), point = look.shape->has(DotShape::point);
  if (!DotLabels::text(raw, {name.text, _graph_name, true}, record, _label, problem))
    return fail(problem.position, problem.message);
  // A label whose reading the shape decides is kept for a later change of shape.
  if (given.label) {
    const bool keep = point || (!raw.html && raw.text.find_first_of("{}|<>") != std::string_view::npos);
    if (keep)
      _raw_labels[n.id] = {std::string(raw.text), std::vector<DotPiece>(raw.pieces, raw.pieces + raw.piece_count),
                           raw.html};
    else if (kept != _raw_labels.end())
      _raw_labels.erase(kept);
  }
  // A point shows no label, but the raw text kept above brings it back if the shape changes.
  // Clearing before the measuring gives the point an extent of 0 by 0.
  if (point) _label.clear();
  int lines = 0, longest = 0;
  measure(_label, lines, longest);
  _label_drawn[n.id] = !_label.empty();
  _views.setNode<vlm::View::Label>(n, _label);
  // The label's extent, for the size of a node whose file gives none.
  const float font = look.font_size >= 0 ? std::max(look.font_size, smallest_font_size) : default_font_size;
  // At the default 14 points "hello world" has 11 characters on one line: 11 * 0.5 * 14 = 77 wide
  // and 1.2 * 14 = 16.8 high.
  _label_extent[n.id] = {float(longest * character_width * font), float(lines * line_height * font)};
  return true;
}

// Needs a shape in the look and the extent nodeLabel stored. It sets each of its views from the
// whole look, so it can run after every statement on the node.
void DotDrawing::drawNode(vlm::node n, const Look& look) {
  const DotShape& shape = *look.shape;
  const bool point = shape.has(DotShape::point);
  ShapeNames::Glyph glyph = shape.has(DotShape::by_sides) ? DotShapes::polygonGlyph(look.sides) : shape.glyph;
  // Comes after the choice by sides, so that a rounded style wins over the glyph found there.
  if ((look.style & rounded) && shape.has(DotShape::box_like)) glyph = ShapeNames::Glyph::RoundedBox;
  _views.setNode<vlm::View::Shape>(n, ShapeNames::glyphNumber(glyph));

  // The size: width and height in inches, as Graphviz has them.
  const bool width_given = look.width >= 0, height_given = look.height >= 0;
  double w = width_given ? std::max(look.width, smallest_width) : point ? point_size : default_width;
  double h = height_given ? std::max(look.height, smallest_height) : point ? point_size : default_height;
  w *= points_per_inch;
  h *= points_per_inch;
  // Such a shape takes the bare extent of its label, without margin and in place of any size
  // given.
  if (shape.has(DotShape::fits_label)) {
    w = _label_extent[n.id].first;
    h = _label_extent[n.id].second;
  } else if (point) {
    // A point is as wide as the smaller of its width and height.
    w = h = std::min(width_given ? w : INFINITY, height_given ? h : INFINITY);
    // With neither size given both operands are infinite, which leaves the default of 3.6 points.
    // A width of 0.2 alone makes the point 14.4 across.
    if (!std::isfinite(w)) w = h = point_size * points_per_inch;
  } else if (shape.has(DotShape::regular) || look.regular) {
    // Equal sides, from the larger size given or else the smaller default: a width of 1 alone
    // gives 72 by 72, no size at all 36 by 36.
    if (width_given || height_given)
      w = h = std::max(width_given ? w : 0, height_given ? h : 0);
    else
      w = h = std::min(w, h);
  }
  if (!width_given && !height_given && !look.fixed_size && !point && !shape.has(DotShape::fits_label)) {
    // A node the file gives no size grows to hold its label, as Graphviz grows it.
    const auto& extent = _label_extent[n.id];
    // The 77 by 16.8 of "hello world" need 92.84 by 24.72 with the margins, so a box becomes 92.84
    // by 36: the default height is enough. With the Circle glyph the need is about 131.3 by 35.
    double need_w = extent.first + label_margin_x, need_h = extent.second + label_margin_y;
    if (glyph == ShapeNames::Glyph::Circle) {
      need_w *= std::sqrt(2.0);
      need_h *= std::sqrt(2.0);
    }
    if (extent.first > 0) {
      w = std::max(w, need_w);
      h = std::max(h, need_h);
    }
    // Growing can leave the sides unequal; taking the larger makes them equal again and still
    // holds the label.
    if (shape.has(DotShape::regular) || look.regular) w = h = std::max(w, h);
  }
  _views.setNode<vlm::View::Rotation>(n, glyphTurn(glyph, shape.rotation, look.orientation));
  _views.setNode<vlm::View::Size>(n, vlm::Size(float(w), float(h), 1));

  const bool hidden = (look.style & invisible) != 0;
  const bool is_filled = (look.style & filled) || point;
  // fillcolor goes before color, then black for a point and light grey for the rest. A colour is
  // chosen even for a node that is not filled; the next line makes it transparent.
  vlm::Color fill = look.fill.given ? look.fill.color : look.color.given ? look.color.color : point ? black : light_grey;
  if (!is_filled || hidden) fill = unseen(fill);
  // Without a count of its own the node goes by its shape. The number of outlines is not drawn,
  // just whether there is a border.
  const int peripheries = look.peripheries >= 0 ? look.peripheries : shape.has(DotShape::no_border) ? 0 : 1;
  vlm::Color border = look.color.given ? look.color.color : black;
  if (peripheries == 0 || hidden) border = unseen(border);
  vlm::Color font = look.font.given ? look.font.color : black;
  if (hidden) font = unseen(font);
  // The style's own width goes before penwidth, then 2 for bold, then 1. drawCluster and giveHints
  // repeat this order, so a change here belongs there too.
  const double width = look.line_width >= 0 ? look.line_width : look.pen_width >= 0 ? look.pen_width
                                                                 : (look.style & bold) ? bold_width : 1;
  _views.setNode<vlm::View::Color>(n, fill);
  _views.setNode<vlm::View::BorderColor>(n, border);
  _views.setNode<vlm::View::LabelColor>(n, font);
  _views.setNode<vlm::View::BorderWidth>(n, width);
  if (hidden && n.id < _label_drawn.size()) _label_drawn[n.id] = false;
}

// Takes the same steps as nodeStatement: defaults, own attributes, colours, drawing. The route is
// just stored, because its end nodes may still get other positions.
bool DotDrawing::edgeStatement(uint32_t id, DotAttributes defaults, DotAttributes, DotAttributes attributes) {
  const vlm::edge e(id);
  if (id >= _edges.size()) _edges.resize(id + 1);
  EdgeLook& look = _edges[id];
  Given given;
  for (const DotAttribute& attribute : defaults)
    if (!readEdge(attribute, look, given)) return false;
  for (const DotAttribute& attribute : attributes)
    if (!readEdge(attribute, look, given)) return false;
  resolveColor(look.color, look.scheme, given.color, given.scheme, {DotKind::Edge, id, 0, {}, {}});
  drawEdge(e, look);
  return true;
}

// An edge's width is not written to a view here; giveHints passes it on.
void DotDrawing::drawEdge(vlm::edge e, const EdgeLook& look) {
  vlm::Color color = look.color.given ? look.color.color : black;
  if (look.style & invisible) color = unseen(color);
  _views.setEdge<vlm::View::Color>(e, color);
}

// Only a cluster met for the first time gets an entry in _clusters, and the lack of one is how
// graphStatement and endSubgraph know other subgraphs. The inherited attributes are read as the
// cluster's first statement, so later ones override them.
bool DotDrawing::beginSubgraph(uint32_t subgraph, const DotText& name, bool made, DotAttributes inherited) {
  if (!made || !isCluster(name.text)) return true;
  Cluster& cluster = _clusters[subgraph];
  cluster.name = std::string(name.text);
  return graphStatement(subgraph, inherited);
}

bool DotDrawing::graphStatement(uint32_t subgraph, DotAttributes attributes) {
  const auto found = _clusters.find(subgraph);
  if (found == _clusters.end()) return true;
  Cluster& cluster = found->second;
  ClusterLook& look = cluster.look;
  Given given;
  for (const DotAttribute& attribute : attributes)
    if (!readCluster(attribute, cluster, given)) return false;
  // The index in this list is the field number recorded with an unresolved colour, so
  // checkUnresolved has to list the five in the same order.
  ColorSpec* fields[] = {&look.color, &look.fill, &look.font, &look.pen, &look.background};
  const DotAttribute* givens[] = {given.color, given.fill, given.font, given.pen, given.background};
  for (int field = 0; field < 5; ++field)
    resolveColor(*fields[field], look.scheme, givens[field], given.scheme, {DotKind::Graph, subgraph, field, {}, {}});
  // The box is a node made as soon as its place is known: before the
  // cluster's members, so that it is drawn behind them.
  if (cluster.has_box && !cluster.has_node) {
    cluster.node = _builder.addUnnamedNode();
    cluster.has_node = true;
  }
  return true;
}

// Drawing waits for the end of the subgraph because statements after the one with bb may still
// change the look or the label.
bool DotDrawing::endSubgraph(uint32_t subgraph) {
  const auto found = _clusters.find(subgraph);
  return found == _clusters.end() || drawCluster(found->second);
}

// As Graphviz draws a cluster: color for both pen and fill, pencolor and
// fillcolor for each, bgcolor filling a cluster that has no fill.
bool DotDrawing::drawCluster(Cluster& cluster) {
  // No box was given, so there is no node to draw on, and the label is not read either.
  if (!cluster.has_node) return true;
  const vlm::node n = cluster.node;
  const ClusterLook& look = cluster.look;
  const float* box = cluster.box;
  // The box holds two opposite corners: 0,0,100,50 gives a centre of 50,25 and a size of 100 by
  // 50. fabs keeps the size positive whichever corner comes first.
  _views.setNode<vlm::View::Layout>(n, vlm::Coord((box[0] + box[2]) / 2, (box[1] + box[3]) / 2, 0));
  _views.setNode<vlm::View::Size>(n, vlm::Size(std::fabs(box[2] - box[0]), std::fabs(box[3] - box[1]), 1));
  const ShapeNames::Glyph glyph = (look.style & rounded) ? ShapeNames::Glyph::RoundedBox : ShapeNames::Glyph::Square;
  _views.setNode<vlm::View::Shape>(n, ShapeNames::glyphNumber(glyph));
  bool is_filled = (look.style & filled) != 0;
  const ColorSpec* fill = look.color.given ? &look.color : nullptr;
  const ColorSpec* pen = fill;
  if (look.pen.given) pen = &look.pen;
  if (look.fill.given) fill = &look.fill;
  // bgcolor steps in when the cluster is not filled or has no colour to fill with. With bgcolor
  // yellow and color red, an unfilled cluster is yellow with a red border, one of style filled is
  // red all over.
  if ((!is_filled || !fill) && look.background.given) {
    fill = &look.background;
    is_filled = true;
  }
  const bool hidden = (look.style & invisible) != 0;
  vlm::Color fill_color = fill ? fill->color : light_grey;
  if (!is_filled || hidden) fill_color = unseen(fill_color);
  vlm::Color pen_color = pen ? pen->color : black;
  // Only a count of 0 takes the border away; the -1 of a count not given leaves it.
  if (look.peripheries == 0 || hidden) pen_color = unseen(pen_color);
  vlm::Color font = look.font.given ? look.font.color : black;
  if (hidden) font = unseen(font);
  _views.setNode<vlm::View::Color>(n, fill_color);
  _views.setNode<vlm::View::BorderColor>(n, pen_color);
  _views.setNode<vlm::View::LabelColor>(n, font);
  _views.setNode<vlm::View::BorderWidth>(n, double(look.line_width >= 0 ? look.line_width
                                                    : look.pen_width >= 0 ? look.pen_width
                                                    : (look.style & bold) ? bold_width : 1));
  InputError problem;
  const DotText label{cluster.label, cluster.label_html, cluster.label_pieces.data(), cluster.label_pieces.size()};
  if (!DotLabels::text(label, {{}, cluster.name, false}, false, _label, problem))
    return fail(problem.position, problem.message);
  _views.setNode<vlm::View::Label>(n, _label);
  return true;
}

// Colours are checked first because they can fail the graph. The warning about shapes comes last,
// so it is given just for a graph that was read to the end.
bool DotDrawing::endGraph() {
  if (!checkUnresolved()) return false;
  drawRoutes();
  giveHints();
  _unknown_shapes.warn(_builder, ", drawn as boxes, as Graphviz draws them");
  return true;
}

// Routes are drawn once every node stands where it stands: they run from
// one centre to the other.
void DotDrawing::drawRoutes() {
  vlm::Graph& graph = _builder.graph();
  const vlm::LayoutProperty* layout = _views.property<vlm::View::Layout>();
  const vlm::SizeProperty* sizes = _views.property<vlm::View::Size>();
  // Within a thousandth of the drawing's size, and half a point at most.
  double x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  // The bounds take in cluster boxes too, as they are nodes like the others. The loop relies on
  // node ids running from 0 without gaps.
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i) {
    const vlm::Coord& c = layout->getNodeValue(vlm::node(i));
    const vlm::Size& s = sizes->getNodeValue(vlm::node(i));
    x0 = std::min(x0, double(c.getX() - s.getW() / 2));
    x1 = std::max(x1, double(c.getX() + s.getW() / 2));
    y0 = std::min(y0, double(c.getY() - s.getH() / 2));
    y1 = std::max(y1, double(c.getY() + s.getH() / 2));
  }
  // Without nodes the bounds stay infinite and x1 > x0 is false, which avoids reckoning with
  // infinities.
  const double extent = x1 > x0 ? std::hypot(x1 - x0, y1 - y0) : 0;
  // A drawing of 30 by 40 has a diagonal of 50 and a tolerance of 0.05; from a diagonal of 500 on
  // it stays at 0.5. The lower bound keeps it above zero when the extent is 0.
  const double tolerance = std::min(0.5, std::max(1e-3 * extent, 1e-6));
  const int curve = vlm::GlGraphStaticData::edgeShapeId("Bezier Curve");
  const int polyline = vlm::GlGraphStaticData::edgeShapeId("Polyline");
  for (uint32_t i = 0; i < _edges.size(); ++i) {
    const EdgeLook& look = _edges[i];
    // An edge without a route keeps the shape and bends it has.
    if (look.route_count == 0) continue;
    const vlm::edge e(i);
    const auto& ends = graph.ends(e);
    DotGeometry::DrawnRoute route =
        DotGeometry::drawnRoute(_route_points.data() + look.route, look.route_count, layout->getNodeValue(ends.first),
                                layout->getNodeValue(ends.second), tolerance);
    _views.setEdge<vlm::View::Shape>(e, route.curved ? curve : polyline);
    if (!route.bends.empty()) _views.setEdge<vlm::View::Layout>(e, std::move(route.bends));
  }
}

// Graphviz's font sizes and pen widths are the label sizes and edge widths
// the scale goes by; each at least Graphviz's smallest font and the
// thinnest line a picture shows, so that the scale stays in bounds.
void DotDrawing::giveHints() {
  // The sizes and widths are appended to the hints, so this is to run once per graph.
  DrawingHints& hints = _views.hints();
  auto font = [](float size) { return size >= 0 ? std::max(size, smallest_font_size) : default_font_size; };
  for (uint32_t i = 0; i < _label_drawn.size(); ++i)
    if (_label_drawn[i]) hints.label_font_sizes.push_back(font(_nodes[i].font_size));
  for (const auto& entry : _clusters)
    if (entry.second.has_node && !entry.second.label.empty())
      hints.label_font_sizes.push_back(font(entry.second.look.font_size));
  for (const EdgeLook& look : _edges) {
    // An invisible edge is left out, so that a width nobody sees does not affect the scale.
    if (look.style & invisible) continue;
    const float width = look.line_width >= 0 ? look.line_width : look.pen_width >= 0 ? look.pen_width
                                                                 : (look.style & bold) ? bold_width : 1;
    // A penwidth of 0 is passed on as 0.01.
    hints.edge_widths.push_back(std::max(width, thinnest_line));
  }
}
