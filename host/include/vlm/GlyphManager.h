#ifndef VLM_GLYPHMANAGER_H
#define VLM_GLYPHMANAGER_H

#include <string>
#include <utility>
#include <vector>

#include <vlm/Export.h>

namespace vlm {

/// The node glyphs the renderer knows, by number.
class VLM_OGL_API GlyphManager {
public:
  /// The one manager, made on first use.
  static GlyphManager& getInst();

  /// The name of a glyph; an unknown number gives the default glyph's name.
  const std::string& glyphName(int id) const;
  /// The number of a glyph name, compared exactly; -1 when unknown.
  int glyphId(const std::string& name) const;
  bool isGlyph(int id) const;
  /// Every glyph as (number, name), in increasing number.
  const std::vector<std::pair<int, std::string>>& glyphs() const { return _glyphs; }

  /// The glyph an unknown number stands for.
  static constexpr int defaultGlyph = 0;

private:
  GlyphManager();
  std::vector<std::pair<int, std::string>> _glyphs;
};

}  // namespace vlm

#endif
