#ifndef VLM_GLYPHTABLE_H
#define VLM_GLYPHTABLE_H

// The host's glyphs, for the rendering library's names and the core's
// bounding box alike.
namespace vlm {

/// What a glyph's figures cover, as the SVG export draws them about the
/// node's box: NodeFigureExtent.cpp has the geometry of each.
enum class GlyphOutline { ellipse, box, triangle, diamond, hexagon, pentagon, cross, tree, circle_of_width };

struct GlyphRow {
  int number;
  const char* name;
  GlyphOutline outline;
};

/// The nineteen glyphs the writers know, then two that they do not, which
/// the SVG export draws as a circle as wide as the node.
constexpr GlyphRow glyph_rows[] = {
    {0, "2D - Circle", GlyphOutline::ellipse},
    {1, "2D - Billboard", GlyphOutline::box},
    {2, "2D - Cross", GlyphOutline::cross},
    {3, "2D - Diamond", GlyphOutline::diamond},
    {4, "2D - Hexagone", GlyphOutline::hexagon},
    {5, "2D - Pentagone", GlyphOutline::pentagon},
    {6, "2D - Ring", GlyphOutline::ellipse},
    {7, "2D - Rounded Box", GlyphOutline::box},
    {8, "2D - Square", GlyphOutline::box},
    {9, "2D - Triangle", GlyphOutline::triangle},
    {10, "2D - Window", GlyphOutline::box},
    {11, "3D - ChristmasTree", GlyphOutline::tree},
    {12, "3D - Cone", GlyphOutline::ellipse},
    {13, "3D - Cube", GlyphOutline::box},
    {14, "3D - Cube OutLined", GlyphOutline::box},
    {15, "3D - Cube OutLined Transparent", GlyphOutline::box},
    {16, "3D - Cylinder", GlyphOutline::ellipse},
    {17, "3D - Half Cylinder", GlyphOutline::ellipse},
    {18, "3D - Sphere", GlyphOutline::ellipse},
    {19, "2D - Star", GlyphOutline::circle_of_width},
    {20, "3D - Torus", GlyphOutline::circle_of_width},
};

/// Numbered from 0 without a gap, so that a glyph's row is its number.
constexpr int glyph_count = int(sizeof glyph_rows / sizeof glyph_rows[0]);

}  // namespace vlm

#endif
