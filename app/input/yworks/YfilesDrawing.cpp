#include "YfilesDrawing.h"

#include <cmath>
#include <string>
#include <vector>

#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>

#include "strings/AsciiText.h"
#include "input/drawing/ValueSyntax.h"

namespace YfilesDrawing {

namespace {

struct Mapping {
  const char* name;
  const char* host_name;
};

// Node shapes, by their name in lower case without '_' and '-'.
const Mapping node_shapes[] = {
    {"rectangle", "2D - Square"},
    {"roundrectangle", "2D - Rounded Box"},
    {"pill", "2D - Rounded Box"},
    {"ellipse", "2D - Circle"},
    {"triangle", "2D - Triangle"},
    {"triangle2", "2D - Triangle"},
    {"diamond", "2D - Diamond"},
    {"hexagon", "2D - Hexagone"},
    {"hexagon2", "2D - Hexagone"},
    {"octagon", "2D - Hexagone"},
    {"parallelogram", "2D - Square"},
    {"parallelogram2", "2D - Square"},
    {"shearedrectangle", "2D - Square"},
    {"shearedrectangle2", "2D - Square"},
    {"trapezoid", "2D - Square"},
    {"trapezoid2", "2D - Square"},
    {"trapez", "2D - Square"},
    {"trapez2", "2D - Square"},
    {"fatarrow", "2D - Square"},
    {"fatarrow2", "2D - Square"},
    {"rectangle3d", "3D - Cube"},
    {"star5", "2D - Star"},
    {"star6", "2D - Star"},
    {"star8", "2D - Star"},
};

// The shapes of flowcharts, by their name in lower case without '_' and
// '-': yEd's GenericNode configurations "com.yworks.flowchart.<type>" and
// the type of yFiles for HTML's flowchart style.
const Mapping flowchart_types[] = {
    {"start1", "2D - Circle"},
    {"start2", "2D - Circle"},
    {"terminator", "2D - Rounded Box"},
    {"decision", "2D - Diamond"},
    {"preparation", "2D - Hexagone"},
    {"delay", "2D - Rounded Box"},
    {"cloud", "2D - Circle"},
    {"sequentialdata", "2D - Circle"},
    {"onpagereference", "2D - Circle"},
    {"offpagereference", "2D - Pentagone"},
    {"database", "3D - Cylinder"},
    {"directdata", "3D - Cylinder"},
    {"process", "2D - Square"},
    {"predefinedprocess", "2D - Square"},
    {"data", "2D - Square"},
    {"document", "2D - Square"},
    {"storeddata", "2D - Square"},
    {"internalstorage", "2D - Square"},
    {"manualinput", "2D - Square"},
    {"manualoperation", "2D - Square"},
    {"card", "2D - Square"},
    {"papertype", "2D - Square"},
    {"display", "2D - Square"},
    {"looplimit", "2D - Square"},
    {"looplimitend", "2D - Square"},
    {"usermessage", "2D - Square"},
    {"networkmessage", "2D - Square"},
    {"annotation", "2D - Square"},
};

// yEd's flowchart configurations, before those of the table below.
constexpr std::string_view flowchart_configuration = "com.yworks.flowchart.";
// A flowchart shape that the table lacks.
constexpr const char* other_flowchart_shape = "2D - Square";

// Other GenericNode configurations, by the start of their name: the first
// row that starts the configuration gives its glyph.
const Mapping configurations[] = {
    {"com.yworks.entityRelationship.relationship", "2D - Diamond"},
    {"com.yworks.entityRelationship.attribute", "2D - Circle"},
    {"com.yworks.entityRelationship.", "2D - Square"},
    {"com.yworks.bpmn.Activity", "2D - Rounded Box"},
    {"com.yworks.bpmn.Event", "2D - Circle"},
    {"com.yworks.bpmn.Gateway", "2D - Diamond"},
    {"com.yworks.bpmn.Conversation", "2D - Hexagone"},
    {"com.yworks.bpmn.", "2D - Square"},
    {"BevelNode", "2D - Rounded Box"},
    {"ShinyPlateNode", "2D - Rounded Box"},
};

// Edge realizers of yEd and edge styles of yFiles for HTML.
const Mapping edge_kinds[] = {
    {"PolyLineEdge", "Polyline"},
    {"GenericEdge", "Polyline"},
    {"BezierEdge", "Bezier Curve"},
    {"SplineEdge", "Catmull-Rom Spline"},
    {"ArcEdge", "Bezier Curve"},
    {"QuadCurveEdge", "Bezier Curve"},
    {"PolylineEdgeStyle", "Polyline"},
    {"BezierEdgeStyle", "Bezier Curve"},
    {"ArcEdgeStyle", "Bezier Curve"},
};

// The host's numbers of a table's names, in the table's order, found once.
template <size_t N>
std::vector<int> hostNumbers(const Mapping (&table)[N], int (*number)(const std::string&)) {
  std::vector<int> numbers;
  for (const Mapping& row : table) numbers.push_back(number(row.host_name));
  return numbers;
}

int glyphNumber(const std::string& name) { return vlm::GlyphManager::getInst().glyphId(name); }

// Whether a shape name is the table's name in lower case without '_' and '-'.
bool sameShape(std::string_view shape, const char* name) {
  for (const char c : shape) {
    if (c == '_' || c == '-') continue;
    if (*name == '\0' || ascii_text::lower(c) != *name) return false;
    ++name;
  }
  return *name == '\0';
}

}  // namespace

int glyphOfShape(std::string_view shape) {
  static const std::vector<int> glyphs = hostNumbers(node_shapes, glyphNumber);
  for (size_t i = 0; i < glyphs.size(); ++i)
    if (sameShape(shape, node_shapes[i].name)) return glyphs[i];
  return -1;
}

int glyphOfFlowchartType(std::string_view type) {
  static const std::vector<int> glyphs = hostNumbers(flowchart_types, glyphNumber);
  for (size_t i = 0; i < glyphs.size(); ++i)
    if (sameShape(type, flowchart_types[i].name)) return glyphs[i];
  return -1;
}

int glyphOfConfiguration(std::string_view configuration) {
  if (configuration.substr(0, flowchart_configuration.size()) == flowchart_configuration) {
    const int glyph = glyphOfFlowchartType(configuration.substr(flowchart_configuration.size()));
    static const int other = glyphNumber(other_flowchart_shape);
    return glyph >= 0 ? glyph : other;
  }
  static const std::vector<int> glyphs = hostNumbers(configurations, glyphNumber);
  for (size_t i = 0; i < glyphs.size(); ++i)
    if (configuration.substr(0, std::char_traits<char>::length(configurations[i].name)) == configurations[i].name)
      return glyphs[i];
  return -1;
}

int edgeShapeOfKind(std::string_view element) {
  static const std::vector<int> shapes = hostNumbers(edge_kinds, vlm::GlGraphStaticData::edgeShapeId);
  for (size_t i = 0; i < shapes.size(); ++i)
    if (element == edge_kinds[i].name) return shapes[i];
  return -1;
}

vlm::Coord drawnPoint(float x, float y) { return vlm::Coord(x, -y, 0); }

bool drawnCentre(float x, float y, float width, float height, vlm::Coord& centre) {
  const double centre_x = double(x) + 0.5 * double(width), centre_y = double(y) + 0.5 * double(height);
  const double bound = ValueSyntax::drawing_bound.magnitude;
  if (!(std::fabs(centre_x) <= bound && std::fabs(centre_y) <= bound)) return false;
  centre = drawnPoint(float(centre_x), float(centre_y));
  return true;
}

const char* const centre_beyond_bound = "the centre of this box lies beyond -1e+36 to 1e+36";

}  // namespace YfilesDrawing
