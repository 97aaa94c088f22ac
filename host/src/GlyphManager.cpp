/*
 * Answers glyph names and numbers from a list that the manager copies from glyph_rows when
 * getInst() is first called.
 */
#include <vlm/GlyphManager.h>

#include <algorithm>

#include "GlyphTable.h"

namespace vlm {

GlyphManager::GlyphManager() {
  for (const GlyphRow& row : glyph_rows) _glyphs.emplace_back(row.number, row.name);
}

GlyphManager& GlyphManager::getInst() {
  static GlyphManager manager;
  return manager;
}

bool GlyphManager::isGlyph(int id) const { return id >= 0 && size_t(id) < _glyphs.size(); }

const std::string& GlyphManager::glyphName(int id) const {
  // Numbers run from 0 to 20, so 21 or -1 gives the default glyph's name.
  return _glyphs[isGlyph(id) ? size_t(id) : size_t(defaultGlyph)].second;
}

int GlyphManager::glyphId(const std::string& name) const {
  auto found = std::find_if(_glyphs.begin(), _glyphs.end(), [&](const auto& g) { return g.second == name; });
  return found == _glyphs.end() ? -1 : found->first;
}

}  // namespace vlm
