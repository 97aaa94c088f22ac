#ifndef VLM_DRAWINGTOOLS_H
#define VLM_DRAWINGTOOLS_H

#include <string_view>

#include <vlm/BoundingBox.h>
#include <vlm/Export.h>

namespace vlm {

class Graph;
class LayoutProperty;
class SizeProperty;
class DoubleProperty;
class BooleanProperty;

/// The smallest axis-parallel box holding all that the SVG export draws of
/// the graph: every node's figures, turned by its rotation (degrees) about
/// its centre, with their whole border; every node's label, at the
/// export's font size and place, as wide as the common fonts draw it; every
/// edge with its width through its bends. The glyphs, labels and border
/// widths are those of the properties that draw the graph's views
/// (Graph::viewPropertyName). With a selection, only selected elements
/// count. No element gives the box (0,0,0)-(0,0,0).
VLM_CORE_API BoundingBox computeBoundingBox(const Graph* graph, const LayoutProperty* layout,
                                            const SizeProperty* size, const DoubleProperty* rotation,
                                            const BooleanProperty* selection = nullptr);

/// How far a line of text reaches from where it starts on its baseline, in
/// units of its font size.
struct TextReach {
  double left, right, below, above;
};

/// The reach of a label's UTF-8 text up to its first NUL as the common
/// fonts draw it (DejaVu Sans and Serif, Liberation Sans and Serif, Nimbus
/// Sans and Roman: the metrics of Arial, Helvetica and Times too), the
/// widest of them for each character; a byte that is no character and a
/// character that XML does not allow count as U+FFFD. False for a text
/// without characters.
VLM_CORE_API bool labelTextReach(std::string_view utf8, TextReach& reach);

}  // namespace vlm

#endif
