#include <vlm/DrawingTools.h>

#include <algorithm>

#include "LabelFontMetrics.h"

namespace vlm {

namespace {

using namespace label_font;

constexpr char32_t replacement = 0xFFFD;

// The next character of UTF-8 text, U+FFFD for a byte that starts none.
char32_t nextCharacter(std::string_view text, size_t& at) {
  const unsigned char lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int more = 0;
  char32_t c = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    more = 1;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    more = 2;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    more = 3;
    c = lead & 0x07;
  } else {
    return replacement;
  }
  size_t next = at;
  for (int i = 0; i < more; ++i, ++next) {
    if (next >= text.size() || (static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) return replacement;
    c = (c << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
  }
  at = next;
  // Overlong forms, surrogates and what lies beyond U+10FFFF are no characters.
  if ((more == 2 && c < 0x800) || (more == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
    return replacement;
  return c;
}

const ExactRange* exactRangeOf(char32_t c) {
  for (size_t i = 0; i < exact_range_count; ++i)
    if (c >= exact_ranges[i].first && c < exact_ranges[i].end) return &exact_ranges[i];
  return nullptr;
}

int widthOf(char32_t c) {
  // Line breaks and tabs are drawn as blanks at most; other controls and
  // the two non-characters XML leaves out are written as U+FFFD.
  if (c < 0x20 || c == 0xFFFE || c == 0xFFFF) return replacement_width;
  if (const ExactRange* range = exactRangeOf(c)) return range->widths[c - range->first];
  const size_t group = c / group_size;
  return group < group_count ? group_widths[group] : other_width;
}

// A mark, whose ink may reach left of where a label starts; beyond the
// measured characters, any of a group that holds marks.
bool mayBeMark(char32_t c) {
  if (!exactRangeOf(c)) {
    const size_t group = c / group_size;
    if (group >= group_count) return true;
    return std::binary_search(mark_groups, mark_groups + mark_group_count, group);
  }
  for (size_t i = 0; i < mark_range_count; ++i)
    if (c >= mark_ranges[i].first && c < mark_ranges[i].end) return true;
  return false;
}

}  // namespace

bool labelTextReach(std::string_view utf8, TextReach& reach) {
  const size_t nul = utf8.find('\0');
  if (nul != std::string_view::npos) utf8 = utf8.substr(0, nul);
  if (utf8.empty()) return false;
  size_t at = 0;
  const char32_t first = nextCharacter(utf8, at);
  long long width = widthOf(first);
  // Runs of ASCII straight from the first table, which starts with them.
  const ExactRange& ascii = exact_ranges[0];
  const bool ascii_first = ascii.first == 0x20 && ascii.end >= 0x7F;
  while (at < utf8.size()) {
    const unsigned char byte = static_cast<unsigned char>(utf8[at]);
    if (ascii_first && byte >= 0x20 && byte < 0x7F) {
      width += ascii.widths[byte - 0x20];
      ++at;
    } else {
      width += widthOf(nextCharacter(utf8, at));
    }
  }
  const double em = units_per_em;
  reach.left = (mayBeMark(first) && mark_overhang > left_overhang ? mark_overhang : left_overhang) / em;
  reach.right = double(width + right_overhang) / em;
  reach.below = descent / em;
  reach.above = ascent / em;
  return true;
}

}  // namespace vlm
