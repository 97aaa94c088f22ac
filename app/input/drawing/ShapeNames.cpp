/*
 * Links the glyphs that drawing formats use to the host's names and numbers, and compares shape
 * names. hostName and glyphNumber index one table by the value of Glyph, so its rows must stay in
 * the order of that enum. The host's numbers are fetched on the first call of glyphNumber and
 * served from an array afterwards. The folding comparisons skip the same characters that folded
 * removes, so a name folded beforehand gives the same answer as the raw one.
 */
#include "ShapeNames.h"

#include <array>
#include <iterator>

#include <vlm/GlyphManager.h>

#include "strings/AsciiText.h"

namespace ShapeNames {

namespace {

struct HostGlyph {
  Glyph glyph;
  const char* name;
};

constexpr HostGlyph host_glyphs[] = {
    {Glyph::Circle, "2D - Circle"},     {Glyph::Square, "2D - Square"},   {Glyph::RoundedBox, "2D - Rounded Box"},
    {Glyph::Triangle, "2D - Triangle"}, {Glyph::Diamond, "2D - Diamond"}, {Glyph::Pentagon, "2D - Pentagone"},
    {Glyph::Hexagon, "2D - Hexagone"},  {Glyph::Star, "2D - Star"},       {Glyph::Cross, "2D - Cross"},
    {Glyph::Cylinder, "3D - Cylinder"}, {Glyph::Cube, "3D - Cube"},
};

// Compares each row's position with its enum value, Star being 7 and standing in row 7 for
// instance, then the number of rows, so that a swapped or missing row stops the build.
constexpr bool inTheOrderOfGlyph() {
  for (size_t i = 0; i < std::size(host_glyphs); ++i)
    if (size_t(host_glyphs[i].glyph) != i) return false;
  return std::size(host_glyphs) == glyph_count;
}
static_assert(inTheOrderOfGlyph(), "host_glyphs names every glyph once, in the order of Glyph");

bool passedOver(char c, Comparison comparison) {
  return c == '_' || c == '-' || (c == ' ' && comparison == Comparison::IgnoringCaseDashesAndSpaces);
}

// Both names folded, so that a dialect may write its names either way.
bool sameFolded(std::string_view name, std::string_view known, Comparison comparison) {
  size_t i = 0, j = 0;
  for (;; ++i, ++j) {
    while (i < name.size() && passedOver(name[i], comparison)) ++i;
    while (j < known.size() && passedOver(known[j], comparison)) ++j;
    // Skipped characters at the end of either name are behind us here, so "round_" and "round" end
    // together and match, while "round" and "rounded" do not.
    if (i == name.size() || j == known.size()) return i == name.size() && j == known.size();
    if (ascii_text::lower(name[i]) != ascii_text::lower(known[j])) return false;
  }
}

}  // namespace

std::string folded(std::string_view name, Comparison comparison) {
  std::string kept;
  for (const char c : name)
    if (!passedOver(c, comparison)) kept.push_back(ascii_text::lower(c));
  return kept;
}

const char* hostName(Glyph glyph) { return host_glyphs[size_t(glyph)].name; }

int glyphNumber(Glyph glyph) {
  // A local static is initialised once, the other threads waiting for it;
  // a table filled on demand would be written while others read it.
  static const std::array<int, glyph_count> numbers = [] {
    std::array<int, glyph_count> found{};
    for (size_t i = 0; i < glyph_count; ++i) found[i] = vlm::GlyphManager::getInst().glyphId(host_glyphs[i].name);
    return found;
  }();
  return numbers[size_t(glyph)];
}

bool sameName(std::string_view name, std::string_view known, Comparison comparison) {
  switch (comparison) {
    case Comparison::Exact:
      return name == known;
    case Comparison::IgnoringCase:
      return ascii_text::sameIgnoringCase(name, known);
    case Comparison::IgnoringCaseAndDashes:
    case Comparison::IgnoringCaseDashesAndSpaces:
      return sameFolded(name, known, comparison);
    case Comparison::Start:
      // substr stops at the end of a shorter name, which then differs from known; an empty known
      // matches every name.
      return name.substr(0, known.size()) == known;
  }
  return false;
}

}  // namespace ShapeNames
