#include "GmlShapes.h"

#include <string>
#include <vector>

#include <vlm/GlyphManager.h>

#include "strings/AsciiText.h"
#include "input/yworks/YfilesDrawing.h"

namespace {

struct TypeGlyph {
  const char* type;
  const char* glyph;
};

// The types that yEd's table of shapes lacks, by their name in lower case
// without '_', '-' and blanks; yEd's own types are read by that table.
constexpr TypeGlyph gml_types[] = {
    {"oval", "2D - Circle"},       {"circle", "2D - Circle"},       {"rect", "2D - Square"},
    {"box", "2D - Square"},        {"square", "2D - Square"},       {"roundrect", "2D - Rounded Box"},
    {"pentagon", "2D - Pentagone"}, {"vee", "2D - Triangle"},        {"star", "2D - Star"},
    {"cross", "2D - Cross"},
};

std::string folded(std::string_view type) {
  std::string name;
  for (const char c : type) {
    if (c == '_' || c == '-' || c == ' ') continue;
    name.push_back(ascii_text::lower(c));
  }
  return name;
}

}  // namespace

int gmlGlyphOfType(std::string_view type) {
  static const std::vector<int> glyphs = [] {
    std::vector<int> found;
    for (const TypeGlyph& row : gml_types) found.push_back(vlm::GlyphManager::getInst().glyphId(row.glyph));
    return found;
  }();
  const std::string name = folded(type);
  for (size_t i = 0; i < glyphs.size(); ++i)
    if (name == gml_types[i].type) return glyphs[i];
  return YfilesDrawing::glyphOfShape(name);
}
