#include <vlm/GlyphManager.h>

#include <algorithm>

namespace vlm {

// The nineteen glyphs the writers know, then two that they do not.
GlyphManager::GlyphManager()
    : _glyphs{{0, "2D - Circle"},
              {1, "2D - Billboard"},
              {2, "2D - Cross"},
              {3, "2D - Diamond"},
              {4, "2D - Hexagone"},
              {5, "2D - Pentagone"},
              {6, "2D - Ring"},
              {7, "2D - Rounded Box"},
              {8, "2D - Square"},
              {9, "2D - Triangle"},
              {10, "2D - Window"},
              {11, "3D - ChristmasTree"},
              {12, "3D - Cone"},
              {13, "3D - Cube"},
              {14, "3D - Cube OutLined"},
              {15, "3D - Cube OutLined Transparent"},
              {16, "3D - Cylinder"},
              {17, "3D - Half Cylinder"},
              {18, "3D - Sphere"},
              {19, "2D - Star"},
              {20, "3D - Torus"}} {}

GlyphManager& GlyphManager::getInst() {
  static GlyphManager manager;
  return manager;
}

bool GlyphManager::isGlyph(int id) const { return id >= 0 && size_t(id) < _glyphs.size(); }

const std::string& GlyphManager::glyphName(int id) const {
  return _glyphs[isGlyph(id) ? size_t(id) : size_t(defaultGlyph)].second;
}

int GlyphManager::glyphId(const std::string& name) const {
  auto found = std::find_if(_glyphs.begin(), _glyphs.end(), [&](const auto& g) { return g.second == name; });
  return found == _glyphs.end() ? -1 : found->first;
}

}  // namespace vlm
