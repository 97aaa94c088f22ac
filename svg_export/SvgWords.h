#ifndef SVGWORDS_H
#define SVGWORDS_H

#include <string_view>

#include <QString>

/// Every fixed text of the document: element and attribute names and the
/// constant values, each spelled once here. Writers make their own string of
/// each once and look it up by its word.
enum class Word : unsigned char {
  // elements
  svg, g, desc, rect, line, polyline, path, ellipse, polygon, circle, text,
  // attributes
  width, height, xmlns, version, transform, id, x, y, x1, y1, x2, y2, cx, cy, r, rx, ry, points, d, fill,
  fill_opacity, stroke, stroke_opacity, stroke_width, font_size,
  // values
  svg_namespace, svg_version, white, none, edges, nodes, edges_description, nodes_description, crown_fill,
  trunk_fill, label_size, label_flip,
  count
};

namespace SvgWords {

/// The word's text, ASCII.
std::string_view text(Word word);
/// The same as a QString, made once.
const QString& qtext(Word word);
/// Every word's QString, in the order of the words, for writers that look
/// words up often.
const QString* qtexts();

}  // namespace SvgWords

#endif
