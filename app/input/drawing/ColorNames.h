#ifndef COLORNAMES_H
#define COLORNAMES_H

#include <string_view>

#include <vlm/Color.h>

/// The colour of one of SVG 1.1's colour keywords ("lightblue"), in any
/// letter case; false for another name. Tools such as igraph write them.
bool colorOfName(std::string_view name, vlm::Color& color);

/// The colour of a CSS colour keyword: SVG 1.1's, and CSS's "transparent"
/// and "rebeccapurple", in any letter case; false for another name.
bool cssColorOfName(std::string_view name, vlm::Color& color);

#endif
