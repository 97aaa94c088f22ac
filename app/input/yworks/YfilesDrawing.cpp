/*
 * Translates the node shape, configuration and edge names of yEd and yFiles into the host's glyph
 * and edge shape numbers, and boxes into centres with y negated. The name lookups give -1 for a
 * name without a row, which a caller must test for before using the number; only names under the
 * flowchart prefix fall back on a glyph instead. Node shapes and flowchart types match whatever
 * their case and dashes, other configurations by their start, and edge kinds only exactly.
 */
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

using ShapeNames::Comparison;
using ShapeNames::Glyph;

// Pairs an edge kind with the name the host knows its shape by; the number behind that name is
// asked for at run time.
struct Mapping {
  const char* name;
  const char* host_name;
};

// Node shapes, by their name in lower case without '_' and '-'.
constexpr ShapeNames::Name node_shape_names[] = {
    {"rectangle", Glyph::Square},
    {"roundrectangle", Glyph::RoundedBox},
    {"pill", Glyph::RoundedBox},
    {"ellipse", Glyph::Circle},
    {"triangle", Glyph::Triangle},
    {"triangle2", Glyph::Triangle},
    {"diamond", Glyph::Diamond},
    {"hexagon", Glyph::Hexagon},
    {"hexagon2", Glyph::Hexagon},
    {"octagon", Glyph::Hexagon},
    {"parallelogram", Glyph::Square},
    {"parallelogram2", Glyph::Square},
    {"shearedrectangle", Glyph::Square},
    {"shearedrectangle2", Glyph::Square},
    {"trapezoid", Glyph::Square},
    {"trapezoid2", Glyph::Square},
    {"trapez", Glyph::Square},
    {"trapez2", Glyph::Square},
    {"fatarrow", Glyph::Square},
    {"fatarrow2", Glyph::Square},
    {"rectangle3d", Glyph::Cube},
    {"star5", Glyph::Star},
    {"star6", Glyph::Star},
    {"star8", Glyph::Star},
};

// The shapes of flowcharts, by their name in lower case without '_' and
// '-': yEd's GenericNode configurations "com.yworks.flowchart.<type>" and
// the type of yFiles for HTML's flowchart style.
constexpr ShapeNames::Name flowchart_type_names[] = {
    {"start1", Glyph::Circle},
    {"start2", Glyph::Circle},
    {"terminator", Glyph::RoundedBox},
    {"decision", Glyph::Diamond},
    {"preparation", Glyph::Hexagon},
    {"delay", Glyph::RoundedBox},
    {"cloud", Glyph::Circle},
    {"sequentialdata", Glyph::Circle},
    {"onpagereference", Glyph::Circle},
    {"offpagereference", Glyph::Pentagon},
    {"database", Glyph::Cylinder},
    {"directdata", Glyph::Cylinder},
    {"process", Glyph::Square},
    {"predefinedprocess", Glyph::Square},
    {"data", Glyph::Square},
    {"document", Glyph::Square},
    {"storeddata", Glyph::Square},
    {"internalstorage", Glyph::Square},
    {"manualinput", Glyph::Square},
    {"manualoperation", Glyph::Square},
    {"card", Glyph::Square},
    {"papertype", Glyph::Square},
    {"display", Glyph::Square},
    {"looplimit", Glyph::Square},
    {"looplimitend", Glyph::Square},
    {"usermessage", Glyph::Square},
    {"networkmessage", Glyph::Square},
    {"annotation", Glyph::Square},
};
constexpr ShapeNames::Dialect<ShapeNames::Name> flowchart_types(flowchart_type_names,
                                                                 Comparison::IgnoringCaseAndDashes);

// yEd's flowchart configurations, before those of the table below.
constexpr std::string_view flowchart_configuration = "com.yworks.flowchart.";
// A flowchart shape that the table lacks.
constexpr Glyph other_flowchart_shape = Glyph::Square;

// Other GenericNode configurations, by the start of their name: the first
// row that starts the configuration gives its glyph.
constexpr ShapeNames::Name configuration_names[] = {
    {"com.yworks.entityRelationship.relationship", Glyph::Diamond},
    {"com.yworks.entityRelationship.attribute", Glyph::Circle},
    {"com.yworks.entityRelationship.", Glyph::Square},
    {"com.yworks.bpmn.Activity", Glyph::RoundedBox},
    {"com.yworks.bpmn.Event", Glyph::Circle},
    {"com.yworks.bpmn.Gateway", Glyph::Diamond},
    {"com.yworks.bpmn.Conversation", Glyph::Hexagon},
    {"com.yworks.bpmn.", Glyph::Square},
    {"BevelNode", Glyph::RoundedBox},
    {"ShinyPlateNode", Glyph::RoundedBox},
};
// The order of the rows matters: were "com.yworks.bpmn." above "com.yworks.bpmn.Gateway", a
// gateway would become a Square instead of a Diamond.
constexpr ShapeNames::Dialect<ShapeNames::Name> configurations(configuration_names, Comparison::Start);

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
  // edgeShapeOfKind pairs these numbers with the rows by index, so each row must add exactly one.
  std::vector<int> numbers;
  for (const Mapping& row : table) numbers.push_back(number(row.host_name));
  return numbers;
}

}  // namespace

const ShapeNames::Dialect<ShapeNames::Name> node_shapes(node_shape_names, Comparison::IgnoringCaseAndDashes);

// "Round-Rectangle" meets the row "roundrectangle" and gives the number of RoundedBox.
int glyphOfShape(std::string_view shape) { return ShapeNames::glyphOf(node_shapes, shape).value_or(-1); }

int glyphOfFlowchartType(std::string_view type) { return ShapeNames::glyphOf(flowchart_types, type).value_or(-1); }

int glyphOfConfiguration(std::string_view configuration) {
  // The prefix must match in case too, though the type after it need not. A configuration shorter
  // than the prefix is simply unequal, as substr cuts the count to what is there.
  if (configuration.substr(0, flowchart_configuration.size()) == flowchart_configuration) {
    const int glyph = glyphOfFlowchartType(configuration.substr(flowchart_configuration.size()));
    // An unknown flowchart type ends here as a Square and does not go on to the other
    // configurations.
    return glyph >= 0 ? glyph : ShapeNames::glyphNumber(other_flowchart_shape);
  }
  return ShapeNames::glyphOf(configurations, configuration).value_or(-1);
}

int edgeShapeOfKind(std::string_view element) {
  // The host is asked at the first call, not during static initialisation, and its answers are
  // kept for the rest of the run.
  static const std::vector<int> shapes = hostNumbers(edge_kinds, vlm::GlGraphStaticData::edgeShapeId);
  for (size_t i = 0; i < shapes.size(); ++i)
    if (element == edge_kinds[i].name) return shapes[i];
  return -1;
}

vlm::Coord drawnPoint(float x, float y) { return vlm::Coord(x, -y, 0); }

// A box at 10, 20 of 30 by 40 has its centre at 25, 40 and is drawn at 25, -40. On false the
// centre is left as it was.
bool drawnCentre(float x, float y, float width, float height, vlm::Coord& centre) {
  // Computed in double, so that the sum is neither rounded to float nor overflows before the bound
  // is tested.
  const double centre_x = double(x) + 0.5 * double(width), centre_y = double(y) + 0.5 * double(height);
  const double bound = ValueSyntax::drawing_bound.magnitude;
  // Written as a negated test so that a NaN, for which each comparison is false, is refused as
  // well.
  if (!(std::fabs(centre_x) <= bound && std::fabs(centre_y) <= bound)) return false;
  centre = drawnPoint(float(centre_x), float(centre_y));
  return true;
}

// The limits are spelled out here, apart from the drawing_bound that drawnCentre tests, so the two
// must be changed together.
const char* const centre_beyond_bound = "the centre of this box lies beyond -1e+36 to 1e+36";

}  // namespace YfilesDrawing
