#ifndef DOTCOLORS_H
#define DOTCOLORS_H

#include <string_view>

#include <vlm/Color.h>

#include "input/drawing/ValueSyntax.h"

/// Colours as Graphviz resolves them: "#RRGGBB", "#RRGGBBAA", "H,S,V" (or
/// "H S V", each within 0 to 1), and names in any letter case: of the X11
/// scheme ("lightblue2", "gray42"), "/scheme/name" of the SVG and Brewer
/// schemes ("/blues9/3"), or a bare name in the object's colorscheme.
namespace DotColors {

/// The colour of one colour text under a colour scheme (empty: X11);
/// false with the reason and where when Graphviz knows no such colour.
bool resolve(std::string_view text, std::string_view scheme, vlm::Color& color, ValueSyntax::ValueError& error);

/// The first colour of a colour list, "red:blue" or "red;0.3:blue", which
/// is what a figure of one colour takes; a single colour is such a list.
bool firstOfList(std::string_view list, std::string_view scheme, vlm::Color& color, ValueSyntax::ValueError& error);

/// Whether a colour text depends on the colour scheme it is read under:
/// a bare name, as against #RRGGBB, H,S,V and /scheme/name.
bool dependsOnScheme(std::string_view text);

}  // namespace DotColors

#endif
