/*
 * Turns generated nodes and edges into the figures that SvgDocument writes. Glyph and edge-shape
 * numbers are answered from tables built on first use out of the host's name lists, so the name
 * tests run once for a listed name and not for every element.
 */
#include "FloorDocument.h"

#include <string>
#include <utility>
#include <vector>

#include <QString>

#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>

namespace floor_document {

namespace {

// What the export makes of each name of a numbered list, by number; an
// unknown number gets the default's, as the host's name look-ups give it.
template <typename Answer, typename Of>
std::vector<Answer> byNumber(const std::vector<std::pair<int, std::string>>& names, Of of) {
  std::vector<Answer> answers;
  for (const auto& [number, name] : names) {
    // The list may come in any order, as the table grows to the highest number met; the numbers
    // must not be negative.
    if (answers.size() <= size_t(number)) answers.resize(size_t(number) + 1);
    answers[size_t(number)] = of(QString::fromStdString(name));
  }
  return answers;
}

// With three answers, 2 gives the third, while 3 and -1 give the default's. The default number is
// not checked and must be in the table.
template <typename Answer>
const Answer& lookUp(const std::vector<Answer>& answers, int number, int default_number) {
  return answers[number >= 0 && size_t(number) < answers.size() ? size_t(number) : size_t(default_number)];
}

const SvgFigures::Glyph& glyphOf(int number) {
  // Static, so the reference handed out stays valid after the call.
  static const std::vector<SvgFigures::Glyph> glyphs =
      byNumber<SvgFigures::Glyph>(vlm::GlyphManager::getInst().glyphs(), SvgFigures::glyphOf);
  return lookUp(glyphs, number, vlm::GlyphManager::defaultGlyph);
}

bool curved(int shape) {
  // Holds char because a vector of bool has no real elements for lookUp to return a reference to.
  static const std::vector<char> shapes =
      byNumber<char>(vlm::GlGraphStaticData::edgeShapes(), SvgFigures::curvedEdge);
  return lookUp(shapes, shape, vlm::GlGraphStaticData::defaultEdgeShape);
}

}  // namespace

NodeFigure nodeFigure(const graphgen::GenNode& v, uint32_t id) {
  return NodeFigure{id,      glyphOf(v.glyph), v.x,           v.y,           float(v.w * 0.5), float(v.h * 0.5),
                    v.color, v.border_color,   v.label_color, v.border_width, v.rotation};
}

// The ends are the positions of the two nodes. id, source and target are used as indexes
// unchecked, so they must lie within their arrays.
EdgeFigure edgeFigure(const graphgen::GenGraph& g, uint32_t id) {
  const graphgen::GenEdge& e = g.edges[id];
  const graphgen::GenNode& a = g.nodes[e.source];
  const graphgen::GenNode& b = g.nodes[e.target];
  // The walk's width for every edge.
  return EdgeFigure{id, curved(e.shape), e.bends, vlm::Coord(a.x, a.y), vlm::Coord(b.x, b.y), e.color, 0.5};
}

}  // namespace floor_document
