#ifndef GMLSHAPES_H
#define GMLSHAPES_H

#include <string_view>

/// The glyph nearest to a node's graphics type in GML: yEd's types
/// ("roundrectangle", as in its GraphML), Cytoscape's ("round_rect",
/// "vee") and GML's own ("oval"), letter case, '_', '-' and blanks aside;
/// -1 for a type the tables lack.
int gmlGlyphOfType(std::string_view type);

#endif
