#ifndef DRAWINGFIT_H
#define DRAWINGFIT_H

#include <string>
#include <vector>

#include <vlm/Vec3f.h>

class DrawingViews;

/// How a drawing of another tool is brought to the export's scale.
struct FitOptions {
  /// Chosen from the drawing; otherwise the factor is the user's.
  bool automatic = true;
  double factor = 1;
};

/// Brings a drawing that another tool made to the export's scale and
/// gives it what such a tool draws where the file leaves something out.
/// The export writes every label 1.5 units high and every edge 0.5 units
/// wide, so the scale decides how labels and edges compare with nodes:
///  - a file that gives label font sizes and edge widths (yEd, yFiles) is
///    scaled by the geometric mean of the factor that makes its font 1.5
///    units and the one that makes its edges 0.5 units wide, so that both
///    are off from the tool's picture by the same ratio, the smaller one;
///  - a file that gives node sizes is scaled so that its median node is
///    node_diameter units across;
///  - a layout without sizes (networkx, igraph) is scaled so that the median
///    distance from a node to its nearest neighbour is three node
///    diameters, and every node is node_diameter units across;
///  - a layout whose sizes are relative (sigma.js) is scaled as one without
///    sizes, and its sizes so that the median node is node_diameter across.
/// Our own view files, whose layout is the view key's, are never changed.
class DrawingFit {
public:
  /// The size of a node whose file gives none, and the median node's.
  static constexpr double node_diameter = 4;
  /// How many node diameters a layout without sizes puts between a node and its nearest neighbour.
  static constexpr double spacing_in_diameters = 3;

  explicit DrawingFit(DrawingViews& views) : _views(views) {}

  /// Applies the scale and the defaults; what the user should know goes to warnings.
  void apply(const FitOptions& options, std::vector<std::string>& warnings);
  /// The factor apply() used; 1 when it changed nothing.
  double factor() const { return _factor; }

  /// The median distance from a point to the nearest other place a point
  /// stands at, measured for a sample of the points; 0 when all stand at one place.
  static double medianSpacing(const std::vector<vlm::Coord>& points);

private:
  double automaticFactor();
  double medianGivenSize();
  void scaleLayout(double factor);
  void convertPictureSizes();
  void fitRelativeSizes();
  void convertFactorSizes();
  void multiplySizesAndBorders(float size_factor, double width_factor);
  void giveDefaults();

  DrawingViews& _views;
  double _factor = 1;
};

#endif
