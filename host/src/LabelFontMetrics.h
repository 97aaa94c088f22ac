#ifndef VLM_LABELFONTMETRICS_H
#define VLM_LABELFONTMETRICS_H

#include <cstddef>

// How wide and how tall the characters of a label are drawn: the widest of
// the common fonts, measured by scripts/measure_label_fonts.py, which
// writes LabelFontMetrics.cpp.
namespace vlm {
namespace label_font {

/// Every width and height here is in these parts of an em.
constexpr int units_per_em = 64;

/// Characters from first up to end, each with its own width.
struct ExactRange {
  char32_t first, end;
  const unsigned char* widths;
};
/// Combining marks from first up to end, which do not advance.
struct MarkRange {
  char32_t first, end;
};

extern const ExactRange exact_ranges[];
extern const size_t exact_range_count;
/// The marks among the characters of exact_ranges.
extern const MarkRange mark_ranges[];
extern const size_t mark_range_count;
/// Beyond exact_ranges, the widest of each group_size characters from
/// U+0000, up to group_count groups.
constexpr char32_t group_size = 128;
constexpr size_t group_count = 1024;
extern const unsigned char group_widths[];
/// The groups that hold marks, in increasing order.
extern const unsigned short mark_groups[];
extern const size_t mark_group_count;

/// The highest ink above the baseline, the lowest below it.
extern const int ascent, descent;
/// How far ink reaches left of the first character, right of the last one's advance.
extern const int left_overhang, right_overhang;
/// How far a mark that starts a label reaches left of it.
extern const int mark_overhang;
/// The width of a character beyond the groups.
extern const int other_width;
/// The width of U+FFFD, which stands for what is no character.
extern const int replacement_width;

}  // namespace label_font
}  // namespace vlm

#endif
