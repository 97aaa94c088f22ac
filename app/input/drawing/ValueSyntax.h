#ifndef VALUESYNTAX_H
#define VALUESYNTAX_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Color.h>
#include <vlm/Vec3f.h>

/// Parsers of the value texts of a drawing, in UTF-8. Each one consumes
/// the whole text or fails, saying what is wrong and where.
namespace ValueSyntax {

/// Why a value text did not parse: the byte offset of the fault in the text.
struct ValueError {
  size_t offset = 0;
  std::string message;
  /// The text is a number, but one that no drawing can hold: beyond the
  /// bound of its coordinates and sizes, beyond double precision, or no
  /// finite number (nan, inf).
  bool beyond_bound = false;
};

/// Numbers within -magnitude to magnitude, and what is said of one beyond.
struct NumberBound {
  double magnitude;
  const char* beyond;
};

/// The bound of every coordinate and size of a drawing: its extent adds up
/// to four of them in single precision, and stays finite within it.
constexpr NumberBound drawing_bound{1e36, "coordinates and sizes are within -1e+36 to 1e+36"};
/// A radius as the formats of Gephi write sizes: twice it stays within drawing_bound.
constexpr float largest_radius = 5e35f;

/// "x,y" or "x,y,z", each within drawing_bound.
bool parseCoord(std::string_view text, vlm::Coord& value, ValueError& error);
/// "w,h" or "w,h,d".
bool parseSize(std::string_view text, vlm::Size& value, ValueError& error);
/// Coordinates separated by blanks; an empty or blank text has none.
bool parseBends(std::string_view text, std::vector<vlm::Coord>& value, ValueError& error);
/// "#RRGGBB", "#RRGGBBAA", "r,g,b" or "r,g,b,a"; alpha is 255 when left out.
bool parseColor(std::string_view text, vlm::Color& value, ValueError& error);
/// Whether blanks may follow the digits of a colour's # form.
enum class BlanksAfter : bool { no, yes };
/// The # form of parseColor alone, blanks before it passed over.
bool parseHexColor(std::string_view text, vlm::Color& value, ValueError& error, BlanksAfter blanks_after);
bool parseInteger(std::string_view text, int& value, ValueError& error);
/// A finite number.
bool parseDouble(std::string_view text, double& value, ValueError& error);
/// A finite number of single precision.
bool parseFloat(std::string_view text, float& value, ValueError& error);
/// One coordinate or size of a drawing: a float within drawing_bound.
bool parseDrawingNumber(std::string_view text, float& value, ValueError& error);
/// Whether a word spells a number that is not finite as programs write
/// them ("nan", "-inf", "Infinity"): a number, for a format that tells
/// numbers from other words by how they look, which the parsers refuse.
bool spellsNonFinite(std::string_view word);
/// "true", "false" in any letter case, "1" or "0", as 1 or 0.
bool parseBoolean(std::string_view text, int& value, ValueError& error);
/// A finite number from 0 to 255, rounded: one channel of a colour.
bool parseChannel(std::string_view text, unsigned char& value, ValueError& error);
/// The text without the blanks (space, tab, line breaks) around it.
std::string_view trimmed(std::string_view text);
/// The text as it stands.
bool parseText(std::string_view text, std::string& value, ValueError& error);
/// A glyph number the host knows, or the name of one ("2D - Hexagone").
bool parseGlyph(std::string_view text, int& value, ValueError& error);
/// An edge-shape number the host knows, or the name of one ("Bezier Curve").
bool parseEdgeShape(std::string_view text, int& value, ValueError& error);
/// A colour in one of CSS's notations but a name: "#rgb", "#rgba",
/// "#rrggbb", "#rrggbbaa", "rgb()", "rgba()", "hsl()" or "hsla()", with
/// commas or, as CSS 4 writes them, blanks and "/ alpha"; components beyond
/// their range are clamped to it, as CSS does.
bool parseCssColor(std::string_view text, vlm::Color& value, ValueError& error);

}  // namespace ValueSyntax

#endif
