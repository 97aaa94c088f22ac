#include "YfilesDrawing.h"

#include <cmath>
#include <string>
#include <vector>

#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>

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

// GenericNode configurations, by the start of their name: the first row
// that starts the configuration gives its glyph.
const Mapping configurations[] = {
    {"com.yworks.flowchart.start", "2D - Circle"},
    {"com.yworks.flowchart.terminator", "2D - Rounded Box"},
    {"com.yworks.flowchart.decision", "2D - Diamond"},
    {"com.yworks.flowchart.preparation", "2D - Hexagone"},
    {"com.yworks.flowchart.delay", "2D - Rounded Box"},
    {"com.yworks.flowchart.cloud", "2D - Circle"},
    {"com.yworks.flowchart.sequentialData", "2D - Circle"},
    {"com.yworks.flowchart.onPageReference", "2D - Circle"},
    {"com.yworks.flowchart.offPageReference", "2D - Pentagone"},
    {"com.yworks.flowchart.dataBase", "3D - Cylinder"},
    {"com.yworks.flowchart.directData", "3D - Cylinder"},
    {"com.yworks.flowchart.", "2D - Square"},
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

char folded(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Whether a shape name is the table's name in lower case without '_' and '-'.
bool sameShape(std::string_view shape, const char* name) {
  for (const char c : shape) {
    if (c == '_' || c == '-') continue;
    if (*name == '\0' || folded(c) != *name) return false;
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

int glyphOfConfiguration(std::string_view configuration) {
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
  if (!(std::fabs(centre_x) <= 1e36 && std::fabs(centre_y) <= 1e36)) return false;
  centre = drawnPoint(float(centre_x), float(centre_y));
  return true;
}

const char* const centre_beyond_bound = "the centre of this box lies beyond -1e+36 to 1e+36";

}  // namespace YfilesDrawing
