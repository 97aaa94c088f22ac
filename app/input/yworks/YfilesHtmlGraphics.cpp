/*
 * Turns the XML events inside a claimed data element into views of nodes and edges. begin() picks
 * a role from the key and resets what belongs to one data element; startElement() and endElement()
 * then keep a stack of frames in step with the open elements, and the frame on top decides how a
 * child is read. Style markup becomes objects in one store, addressed by index. end() applies a
 * style at once, or queues it if it refers to a shared object, and finish() works through that
 * queue, so it has to come after the last data element.
 */
#include "YfilesHtmlGraphics.h"

#include <cstring>
#include <string_view>

#include "input/xml/AttributeValues.h"
#include "input/drawing/ColorNames.h"
#include "input/drawing/DrawingViews.h"
#include "input/drawing/GraphBuilder.h"
#include "input/drawing/InputBounds.h"
#include "input/graphml/GraphmlKeys.h"
#include "input/drawing/ValueSyntax.h"
#include "input/xml/XmlEventReader.h"
#include "YfilesDrawing.h"

using Slot = YfilesStyleObjects::Slot;
using ValueSyntax::ValueError;

namespace {

// The namespaces of yFiles' common markup, of every version: the y:attr.uri
// of keys, y:RectD, y:Label, y:SharedData, x:Key, x:List...
constexpr std::string_view common_namespaces = "http://www.yworks.com/xml/yfiles-common/";

bool isCommon(std::string_view uri) { return uri.substr(0, common_namespaces.size()) == common_namespaces; }
bool isCommon(const XmlName& name, const char* local) { return name.local() == local && isCommon(name.uri()); }

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A colour as yFiles for HTML writes it: #AARRGGBB, alpha first, or #RRGGBB.
bool parseArgbColor(std::string_view text, vlm::Color& color, ValueError& error) {
  vlm::Color read;
  if (!ValueSyntax::parseColor(text, read, error)) return false;
  // Nine characters are '#' and eight digits, which parseColor() takes with alpha last, so the
  // channels move round by one: #80FF0000 is read as R=80, G=FF, B=00, A=00 and becomes R=FF,
  // G=00, B=00, A=80. Shorter forms carry no alpha and stay as read.
  color = ValueSyntax::trimmed(text).size() == 9 ? vlm::Color(read.getG(), read.getB(), read.getA(), read.getR())
                                                   : read;
  return true;
}

// The key of a markup reference "{y:GraphMLReference 1}"; false for any
// other markup extension, which is not read.
bool referenceKey(std::string_view text, std::string& key) {
  // Follows "{y:GraphMLReference 1}": the braces go, the name up to the first blank has to end in
  // GraphMLReference whatever its prefix, and the rest, "1", is the key. "ResourceKey=1" gives the
  // same key. Without a blank there is no key and the answer is false, with the caller's string
  // untouched.
  if (text.size() < 2 || text.front() != '{' || text.back() != '}') return false;
  text = ValueSyntax::trimmed(text.substr(1, text.size() - 2));
  const size_t blank = text.find_first_of(" \t\r\n");
  if (blank == std::string_view::npos || !endsWith(text.substr(0, blank), "GraphMLReference")) return false;
  std::string_view rest = ValueSyntax::trimmed(text.substr(blank));
  constexpr std::string_view named = "ResourceKey=";
  if (rest.substr(0, named.size()) == named) rest.remove_prefix(named.size());
  key.assign(rest.data(), rest.size());
  return true;
}

// The x:Key under which an element of y:SharedData is shared; empty without one.
std::string sharedKey(const XmlAttributes& attributes) {
  std::string key;
  attributes.forEach([&key](const XmlName& name, std::string_view value) {
    if (name.local() == "Key" && isCommon(name.uri())) key.assign(value.data(), value.size());
  });
  return key;
}

}  // namespace

YfilesHtmlGraphics::YfilesHtmlGraphics(XmlEventReader& xml, GraphBuilder& builder)
    : _xml(xml), _builder(builder), _views(builder.views()) {}

// Every key of yFiles' markup: those not read are passed over. A key with
// an attr.type holds plain values, which stay properties.
bool YfilesHtmlGraphics::claims(const GraphmlKey& key) {
  // Ownership is decided by the namespace of the attr.uri attribute's name, not by its value, so a
  // key with a value that roleOf() does not know is claimed too and its content skipped.
  if (!key.type.empty()) return false;
  for (const auto& attribute : key.attributes) {
    const XmlName name(attribute.first.c_str());
    if (name.local() == "attr.uri" && isCommon(name.uri())) return true;
  }
  return false;
}

// Finds the role by the end of the attr.uri value, which leaves the version in the URI out of the
// comparison. The result is remembered by the key's address, so a key must stay where it is as
// long as data refers to it.
YfilesHtmlGraphics::Role YfilesHtmlGraphics::roleOf(const GraphmlKey& key) {
  for (const auto& known : _roles)
    if (known.first == &key) return known.second;
  struct Ending {
    const char* uri_end;
    Role role;
  };
  // No ending here is the end of another, so one URI matches at most one of them and their order
  // does not matter. Keep that so when adding one, since the loop below lets the last match win.
  static const Ending endings[] = {
      {"NodeGeometry", Role::NodeGeometry}, {"NodeStyle", Role::NodeStyle}, {"NodeLabels", Role::NodeLabels},
      {"EdgeGeometry", Role::EdgeBends},    {"EdgeBends", Role::EdgeBends}, {"EdgeStyle", Role::EdgeStyle},
      {"SharedData", Role::SharedData},
  };
  Role role = Role::Other;
  for (const auto& attribute : key.attributes)
    if (XmlName(attribute.first.c_str()).local() == "attr.uri")
      for (const Ending& ending : endings)
        if (endsWith(attribute.second, ending.uri_end)) role = ending.role;
  _roles.emplace_back(&key, role);
  return role;
}

// Resets the state of one data element. The label's text and style are not reset here but in
// startLabel(), before anything reads them.
void YfilesHtmlGraphics::begin(const GraphmlKey& key, const GraphmlDataOwner& owner) {
  _owner = owner;
  _role = roleOf(key);
  const bool on_node = _role == Role::NodeGeometry || _role == Role::NodeStyle || _role == Role::NodeLabels;
  const bool on_edge = _role == Role::EdgeBends || _role == Role::EdgeStyle;
  // The views are set through owner.node or owner.edge according to the role, so a role that does
  // not fit the kind of owner is turned into Other, which skips the whole content.
  if ((on_node && owner.kind != GraphmlDataOwner::Kind::Node) || (on_edge && owner.kind != GraphmlDataOwner::Kind::Edge))
    _role = Role::Other;
  _open.clear();
  // The bottom frame stands for the data element itself, so back() has a parent to give for the
  // outermost element inside it.
  _open.push_back(Open{Frame::Top});
  // The mark and the queue's length let end() tell which objects this data element added and
  // whether a style of it was queued.
  _mark = _objects.mark();
  _waiting_before = _waiting.size();
  _style = Value();
  _bends.clear();
  _rect_read = false;
  _label_read = false;
}

void YfilesHtmlGraphics::startElement(const XmlName& name, const XmlAttributes& attributes) {
  AttributeValues values(_xml, name, attributes);
  const Open parent = _open.back();
  // One frame is pushed for each element, skipped ones included, because endElement() pops one
  // without looking at the name.
  _open.push_back(opened(name, values, parent));
}

void YfilesHtmlGraphics::endElement(const XmlName&) {
  const Frame closed = _open.back().frame;
  _open.pop_back();
  // The label is finished when its own element closes, as its text and its Label.Style are
  // children and have been read by then.
  if (closed == Frame::Label) endLabel();
}

void YfilesHtmlGraphics::characters(std::string_view text) {
  if (_open.back().frame != Frame::LabelText) return;
  // A label's text may come in parts between its child elements.
  _label_text.append(text);
  // The limit applies to the sum of the parts, so it is tested after each one is appended.
  if (_label_text.size() > input_bounds::value_bytes) _xml.fail(input_bounds::valueTooLong("this label"));
}

void YfilesHtmlGraphics::end() {
  // A data element without a style leaves _style empty, for which the apply methods do nothing.
  if (_role == Role::NodeStyle || _role == Role::EdgeStyle) applyOrWait(_role, _style);
  // Bends are handed over as one list, in the order of the file; an edge whose data holds none
  // gets an empty list.
  if (_role == Role::EdgeBends) _views.setEdge<vlm::View::Layout>(_owner.edge, _bends);
  // Objects in place are done with, unless a style waits for them.
  if (_role != Role::SharedData && _waiting.size() == _waiting_before) _objects.dropFrom(_mark);
}

void YfilesHtmlGraphics::finish() {
  for (const Waiting& waiting : _waiting) apply(waiting.role, waiting.owner, waiting.style);
  _waiting.clear();
  // Missing keys are noted when a lookup fails, so the count is right only after the queue has
  // been applied.
  if (_objects.missing() > 0)
    _builder.warn("styles refer to " + std::to_string(_objects.missing()) +
                  " keys that the y:SharedData of the file does not hold; what those would give is passed over");
}

// Reading the markup

YfilesHtmlGraphics::Open YfilesHtmlGraphics::opened(const XmlName& name, AttributeValues& values,
                                                    const Open& parent) {
  // Gives the frame of a new element from its parent's frame, reading what its attributes hold on
  // the way. Skip passes from parent to child, so a whole subtree is passed over once its root is.
  switch (parent.frame) {
    case Frame::Top:
      if (_role == Role::NodeStyle || _role == Role::EdgeStyle) return openedValue(name, values, parent);
      if (_role == Role::SharedData) return Open{isCommon(name, "SharedData") ? Frame::Shared : Frame::Skip};
      return _role == Role::Other ? Open{Frame::Skip} : openedInSearch(name, values);
    case Frame::Search:
      return openedInSearch(name, values);
    case Frame::Label:
      return openedInLabel(name);
    case Frame::Object: {
      // A property element, Type.property, holds the value of that property.
      const std::string_view local = name.local();
      // The part after the last dot names the property: "ShapeNodeStyle.fill" gives the slot of
      // "fill". A child without a dot, or with a property that has no slot, is skipped with all it
      // contains.
      const size_t dot = local.rfind('.');
      const Slot slot = dot == std::string_view::npos ? YfilesStyleObjects::slot_count
                                                      : YfilesStyleObjects::slotOf(local.substr(dot + 1));
      if (slot == YfilesStyleObjects::slot_count) return Open{Frame::Skip};
      return Open{Frame::Property, parent.object, slot};
    }
    case Frame::Property:
    case Frame::LabelStyle:
    case Frame::Shared:
      return openedValue(name, values, parent);
    case Frame::Skip:
    case Frame::LabelText:
      return Open{Frame::Skip};
  }
  return Open{Frame::Skip};
}

// Boxes, bends and labels may stand inside lists and other wrappers.
YfilesHtmlGraphics::Open YfilesHtmlGraphics::openedInSearch(const XmlName& name, AttributeValues& values) {
  if (_role == Role::NodeGeometry && isCommon(name, "RectD")) {
    readRect(values);
    return Open{Frame::Skip};
  }
  if (_role == Role::EdgeBends && isCommon(name, "Bend")) {
    readBend(values);
    return Open{Frame::Skip};
  }
  if (_role == Role::NodeLabels && isCommon(name, "Label")) return startLabel(values);
  // An element that is not the one sought is searched in turn, so the depth at which a box, bend
  // or label stands does not matter.
  return Open{Frame::Search};
}

YfilesHtmlGraphics::Open YfilesHtmlGraphics::openedInLabel(const XmlName& name) {
  if (isCommon(name, "Label.Text")) return Open{Frame::LabelText};
  if (isCommon(name, "Label.Style")) return Open{Frame::LabelStyle};
  return Open{Frame::Skip};
}

// An object, or a reference to a shared one, where a value belongs.
YfilesHtmlGraphics::Open YfilesHtmlGraphics::openedValue(const XmlName& name, AttributeValues& values,
                                                         const Open& parent) {
  // The reference is stored unresolved, by key, as the shared object may come later in the file.
  // Its empty share key means that a reference directly inside y:SharedData is not shared itself.
  if (isCommon(name, "GraphMLReference")) {
    Value reference;
    reference.kind = Value::Kind::Reference;
    if (const char* key = values.find("ResourceKey")) reference.key = key;
    assign(parent, reference, std::string());
    return Open{Frame::Skip};
  }
  // A dotted name is a property element, not an object, so where a value is expected it is
  // skipped.
  if (name.local().find('.') != std::string_view::npos) return Open{Frame::Skip};
  // A list of values, such as a gradient's stops, gives each of them; a
  // shared one is an object of its own, whose items are its stops.
  if (parent.frame == Frame::Property && isCommon(name, "List")) return parent;
  if (parent.frame == Frame::Shared && isCommon(name, "List")) {
    YfilesStyleObjects::Object list;
    list.list = true;
    Value made;
    made.kind = Value::Kind::Object;
    made.object = _objects.add(std::move(list));
    assign(parent, made, sharedKey(values.all()));
    // The list's items are assigned as gradient stops of the new object, which appends them to its
    // stops.
    return Open{Frame::Property, made.object, YfilesStyleObjects::GradientStops};
  }
  YfilesStyleObjects::Object object = objectOf(name, values);
  if (_xml.failed()) return Open{Frame::Skip};
  Value made;
  made.kind = Value::Kind::Object;
  // The object is stored before its child elements are read; they reach it through the index in
  // the returned frame, which stays right as nested objects are added behind it.
  made.object = _objects.add(std::move(object));
  assign(parent, made, parent.frame == Frame::Shared ? sharedKey(values.all()) : std::string());
  return Open{Frame::Object, made.object};
}

// Every property of an object may be written as an attribute, as well as
// a property element: a colour, or a reference to a shared object.
YfilesStyleObjects::Object YfilesHtmlGraphics::objectOf(const XmlName& name, AttributeValues& values) {
  YfilesStyleObjects::Object object;
  for (int slot = 0; slot < YfilesStyleObjects::slot_count; ++slot)
    object.slots[slot] = valueOf(values, YfilesStyleObjects::propertyOf(Slot(slot)));
  object.has_thickness = values.read("thickness", ValueSyntax::parseFloat, object.thickness);
  object.has_font_size = values.read("fontSize", ValueSyntax::parseFloat, object.font_size);
  const std::string_view local = name.local();
  if (local == "GradientStop") values.read("offset", ValueSyntax::parseFloat, object.offset);
  const char* shape = values.find("shape");
  // Without a shape, a shape style draws a rectangle; the flowchart style
  // and others of the demos name theirs by a type.
  const char* type = values.find("type");
  // A shape goes before a type. A name the tables lack gives -1, which applyNodeStyle() takes as
  // no glyph to set.
  if (shape || local == "ShapeNodeStyle")
    object.glyph = YfilesDrawing::glyphOfShape(shape ? shape : "rectangle");
  else if (type)
    object.glyph = YfilesDrawing::glyphOfFlowchartType(type);
  // Looked up for each object, node styles and pens included; those that are no edge style get -1,
  // and applyEdgeStyle() then leaves the edge's shape alone.
  object.edge_shape = YfilesDrawing::edgeShapeOfKind(local);
  return object;
}

// A colour (#AARRGGBB, #RRGGBB or an SVG colour name such as BLACK) or a
// reference in an attribute; nothing for other forms.
YfilesHtmlGraphics::Value YfilesHtmlGraphics::valueOf(AttributeValues& values, const char* name) {
  Value value;
  const char* found = values.find(name);
  if (!found) return value;
  const std::string_view text = ValueSyntax::trimmed(found);
  // The '#' decides first, so a malformed colour is handed to the parser and its error handling
  // instead of being passed over like an unknown form.
  if (!text.empty() && text.front() == '#') {
    if (values.read(name, parseArgbColor, value.color)) value.kind = Value::Kind::Color;
  } else if (colorOfName(text, value.color)) {
    value.kind = Value::Kind::Color;
  } else if (referenceKey(text, value.key)) {
    value.kind = Value::Kind::Reference;
  }
  return value;
}

void YfilesHtmlGraphics::assign(const Open& parent, const Value& value, const std::string& key) {
  switch (parent.frame) {
    case Frame::Top:
      _style = value;
      return;
    case Frame::Property:
      // Stops add up, while another slot keeps the last value given. Attributes are read when the
      // object opens, so a property element overrides the attribute of the same name.
      if (parent.slot == YfilesStyleObjects::GradientStops)
        _objects.at(parent.object).stops.push_back(value);
      else
        _objects.at(parent.object).slots[parent.slot] = value;
      return;
    case Frame::LabelStyle:
      _label_style = value;
      return;
    case Frame::Shared:
      if (!key.empty() && value.kind == Value::Kind::Object) _objects.share(key, value.object);
      return;
    default:
      return;
  }
}

void YfilesHtmlGraphics::readRect(AttributeValues& values) {
  // The first box counts; later ones in the same data element are ignored.
  if (_rect_read) return;
  _rect_read = true;
  float x = 0, y = 0, width = 0, height = 0;
  values.require("X", ValueSyntax::parseDrawingNumber, x);
  values.require("Y", ValueSyntax::parseDrawingNumber, y);
  values.require("Width", ValueSyntax::parseDrawingNumber, width);
  values.require("Height", ValueSyntax::parseDrawingNumber, height);
  if (_xml.failed()) return;
  vlm::Coord centre;
  // With X=10, Y=20, Width=30 and Height=40 the centre is at x = 10 + 15 = 25 and y = -(20 + 20) =
  // -40.
  if (!YfilesDrawing::drawnCentre(x, y, width, height, centre)) return _xml.fail(YfilesDrawing::centre_beyond_bound);
  _views.setNode<vlm::View::Layout>(_owner.node, centre);
  _views.setNode<vlm::View::Size>(_owner.node, vlm::Size(width, height, 1));
}

void YfilesHtmlGraphics::readBend(AttributeValues& values) {
  vlm::Coord location;
  // A bend without a readable Location adds no point.
  if (!values.require("Location", ValueSyntax::parseCoord, location)) return;
  _bends.push_back(YfilesDrawing::drawnPoint(location.getX(), location.getY()));
}

// The style may be an attribute, a reference to a shared one, as well as
// the property element Label.Style.
YfilesHtmlGraphics::Open YfilesHtmlGraphics::startLabel(AttributeValues& values) {
  // The first label counts. Skipping a later one as a whole also keeps its text and style from
  // replacing those already read.
  if (_label_read) return Open{Frame::Skip};
  _label_read = true;
  _label_text.clear();
  // Assigning here also clears the style left by the label of an earlier node. A Label.Style
  // element comes later and replaces this value.
  _label_style = valueOf(values, "Style");
  return Open{Frame::Label};
}

void YfilesHtmlGraphics::endLabel() {
  const std::string_view text = ValueSyntax::trimmed(_label_text);
  // Blank text sets no label, but the style is still applied.
  if (!text.empty()) _views.setNode<vlm::View::Label>(_owner.node, std::string(text));
  applyOrWait(Role::NodeLabels, _label_style);
}

// Styles

void YfilesHtmlGraphics::applyOrWait(Role role, const Value& style) {
  // The test goes through nested slots and stops too, so a style written in place waits as a whole
  // if just its stroke, say, is a reference.
  if (_objects.refersToShared(style))
    _waiting.push_back(Waiting{role, _owner, style});
  else
    apply(role, _owner, style);
}

void YfilesHtmlGraphics::apply(Role role, const GraphmlDataOwner& owner, const Value& style) {
  if (role == Role::NodeStyle) applyNodeStyle(owner.node, style);
  if (role == Role::EdgeStyle) applyEdgeStyle(owner.edge, style);
  if (role == Role::NodeLabels) applyLabelStyle(owner.node, style);
}

void YfilesHtmlGraphics::applyNodeStyle(vlm::node n, const Value& style) {
  const YfilesStyleObjects::Object* object = _objects.objectOf(style);
  // There is no object if the style is absent, is a plain colour or names a key that is not
  // shared.
  if (!object) return;
  vlm::Color color;
  if (_objects.colorOf(object->slots[YfilesStyleObjects::Fill], color)) _views.setNode<vlm::View::Color>(n, color);
  const Value& stroke = object->slots[YfilesStyleObjects::Stroke];
  // A stroke may be a plain colour or a pen object. Both can give the border colour, but a width
  // needs the object: stroke="#FF0000" sets the colour and leaves the width alone.
  if (_objects.colorOf(stroke, color)) _views.setNode<vlm::View::BorderColor>(n, color);
  const YfilesStyleObjects::Object* pen = _objects.objectOf(stroke);
  if (pen && pen->has_thickness) _views.setNode<vlm::View::BorderWidth>(n, double(pen->thickness));
  if (object->glyph >= 0) _views.setNode<vlm::View::Shape>(n, object->glyph);
}

void YfilesHtmlGraphics::applyEdgeStyle(vlm::edge e, const Value& style) {
  const YfilesStyleObjects::Object* object = _objects.objectOf(style);
  if (!object) return;
  vlm::Color color;
  const Value& stroke = object->slots[YfilesStyleObjects::Stroke];
  if (_objects.colorOf(stroke, color)) _views.setEdge<vlm::View::Color>(e, color);
  const YfilesStyleObjects::Object* pen = _objects.objectOf(stroke);
  // Unlike a node's border width, the thickness is not set on the edge but collected among the
  // hints for the drawing.
  if (pen && pen->has_thickness) _views.hints().edge_widths.push_back(pen->thickness);
  if (object->edge_shape >= 0) _views.setEdge<vlm::View::Shape>(e, object->edge_shape);
}

void YfilesHtmlGraphics::applyLabelStyle(vlm::node n, const Value& style) {
  const YfilesStyleObjects::Object* object = _objects.objectOf(style);
  if (!object) return;
  vlm::Color color;
  if (_objects.colorOf(object->slots[YfilesStyleObjects::TextFill], color))
    _views.setNode<vlm::View::LabelColor>(n, color);
  // The size of a font object goes before a fontSize written on the style itself; if neither is
  // there, no size is added to the hints.
  const YfilesStyleObjects::Object* font = _objects.objectOf(object->slots[YfilesStyleObjects::Font]);
  if (font && font->has_font_size)
    _views.hints().label_font_sizes.push_back(font->font_size);
  else if (object->has_font_size)
    _views.hints().label_font_sizes.push_back(object->font_size);
}
