#ifndef SHAPENAMES_H
#define SHAPENAMES_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "strings/AsciiText.h"

/// The host's glyphs that the node shapes of drawings name, and the one
/// look-up of a format's names of shapes: each format keeps a dialect, its
/// names each mapped to one of these glyphs and the way it compares them.
namespace ShapeNames {

/// The glyphs that formats map their shapes to, each of them a host glyph.
enum class Glyph : uint8_t {
  Circle,
  Square,
  RoundedBox,
  Triangle,
  Diamond,
  Pentagon,
  Hexagon,
  Star,
  Cross,
  Cylinder,
  Cube,
};
constexpr size_t glyph_count = size_t(Glyph::Cube) + 1;

/// The host's name of a glyph ("2D - Hexagone").
const char* hostName(Glyph glyph);
/// The host's number of a glyph; the numbers are looked up once, safely
/// from threads that read side by side.
int glyphNumber(Glyph glyph);

/// How a file's name is compared with the names of a dialect.
enum class Comparison : uint8_t {
  Exact,
  /// ASCII letter case aside.
  IgnoringCase,
  /// Letter case, '_' and '-' aside: "ROUND_RECTANGLE" is "roundrectangle".
  IgnoringCaseAndDashes,
  /// Letter case, '_', '-' and spaces aside: "Round Rect" is "roundrect".
  IgnoringCaseDashesAndSpaces,
  /// The dialect's name is the start of the file's, exactly.
  Start,
};

bool sameName(std::string_view name, std::string_view known, Comparison comparison);

inline bool isFolding(Comparison comparison) {
  return comparison == Comparison::IgnoringCaseAndDashes || comparison == Comparison::IgnoringCaseDashesAndSpaces;
}
/// The name without what a folding comparison passes over, in lower case.
std::string folded(std::string_view name, Comparison comparison);

/// Whether a name may be the known one, by its first character ('\0' for
/// an empty name): the rows a name is not are passed over without
/// measuring their names.
inline bool mayBeSame(std::string_view name, char known_first, Comparison comparison) {
  if (isFolding(comparison)) return true;
  if (comparison == Comparison::Start && known_first == '\0') return true;
  if (name.empty()) return known_first == '\0';
  if (comparison == Comparison::IgnoringCase) return ascii_text::lower(name[0]) == ascii_text::lower(known_first);
  return name[0] == known_first;
}
inline char firstOf(const char* known) { return known[0]; }
inline char firstOf(std::string_view known) { return known.empty() ? '\0' : known[0]; }

/// A name of a dialect and the glyph it stands for.
struct Name {
  const char* name;
  Glyph glyph;
};

/// A format's names of shapes: its rows, each with a `name` and the
/// `glyph` it stands for (Name, or a row of the format's own that keeps
/// more of a shape), and how they are compared. The first row that
/// matches gives the glyph.
template <typename Row>
struct Dialect {
  template <size_t N>
  constexpr Dialect(const Row (&table)[N], Comparison compared) : Dialect(table, N, compared) {}
  constexpr Dialect(const Row* table, size_t size, Comparison compared)
      : rows(table), count(size), comparison(compared) {}

  /// The same names, compared as another format compares its own.
  constexpr Dialect comparedAs(Comparison other) const { return Dialect(rows, count, other); }

  const Row* begin() const { return rows; }
  const Row* end() const { return rows + count; }

  const Row* rows;
  size_t count;
  Comparison comparison;
};

/// The dialect's row of a name; nullptr for a name it lacks.
template <typename Row>
const Row* find(const Dialect<Row>& dialect, std::string_view name) {
  std::string folded_name;
  if (isFolding(dialect.comparison)) {
    // Folded once, so that each row's first character rejects it at once.
    folded_name = folded(name, dialect.comparison);
    name = folded_name;
  }
  const Comparison first = isFolding(dialect.comparison) ? Comparison::IgnoringCase : dialect.comparison;
  for (const Row& row : dialect)
    if (mayBeSame(name, firstOf(row.name), first) && sameName(name, row.name, dialect.comparison)) return &row;
  return nullptr;
}

/// The host's number of the glyph of a name; none for a name the dialect lacks.
template <typename Row>
std::optional<int> glyphOf(const Dialect<Row>& dialect, std::string_view name) {
  const Row* row = find(dialect, name);
  if (!row) return std::nullopt;
  return glyphNumber(row->glyph);
}

}  // namespace ShapeNames

#endif
