#!/usr/bin/python3
"""Writes host/src/LabelFontMetrics.cpp: how wide and how tall a label's
characters are drawn, as the widest of the fonts a renderer takes for the
export's labels, which name no font family: DejaVu Sans and DejaVu Serif
(the sans and serif defaults of most Linux systems), Liberation Sans and
Liberation Serif (the metrics of Arial and Times New Roman, the defaults of
browsers elsewhere) and Nimbus Sans and Nimbus Roman (those of Helvetica and
Times). Every number is in 64ths of an em, rounded up.

  - per character of U+0020 to U+052F (Latin, Greek, Cyrillic) and U+1E00 to
    U+206F (Latin and Greek extended, general punctuation): its advance in
    the widest font that has it; a combining mark, which does not advance,
    the ink it puts right of where it is drawn;
  - per 128 characters up to U+1FFFF beyond these: the widest of them, a
    character that no font here has counting 1 em (CJK fonts draw theirs
    1 em across), an emoji 1.25 em (emoji fonts draw theirs up to that);
  - which of these groups hold combining marks, and where the marks lie
    among the characters of the first kind;
  - the highest ink above the baseline and the lowest below it, and how far
    ink reaches left of the first character and right of the last one's
    advance, over the characters of the first kind.

Needs python3-fonttools, fonts-dejavu-core, fonts-liberation2 and
fonts-urw-base35 (Debian); the same file comes out for the same fonts.
"""

import math
import os
import sys
import unicodedata

from fontTools.pens.boundsPen import BoundsPen
from fontTools.ttLib import TTFont

FONTS = [
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf",
    "/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf",
    "/usr/share/fonts/opentype/urw-base35/NimbusRoman-Regular.otf",
]
UNIT = 64
EXACT = [(0x20, 0x530), (0x1E00, 0x2070)]
GROUP = 128
GROUPS_END = 0x20000
FALLBACK = 1.0
EMOJI = (0x1F000, 0x1FB00)
EMOJI_FALLBACK = 1.25
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "host", "src", "LabelFontMetrics.cpp")


def is_mark(cp):
    return unicodedata.category(chr(cp)).startswith("M")


class Font:
    def __init__(self, path):
        self.font = TTFont(path)
        self.cmap = self.font.getBestCmap()
        self.upem = self.font["head"].unitsPerEm
        self.metrics = self.font["hmtx"]
        self.glyphs = self.font.getGlyphSet()

    def advance(self, cp):
        return self.metrics[self.cmap[cp]][0] / self.upem

    def bounds(self, cp):
        pen = BoundsPen(self.glyphs)
        self.glyphs[self.cmap[cp]].draw(pen)
        if pen.bounds is None:
            return None
        return [v / self.upem for v in pen.bounds]


def units(value):
    return max(0, math.ceil(value * UNIT - 1e-9))


def measure(fonts):
    """The width of each character the fonts have, in ems, and the ink extremes."""
    widths = {}
    ink = {"ascent": 0.0, "descent": 0.0, "left": 0.0, "right": 0.0, "mark_left": 0.0}
    exact = lambda cp: any(a <= cp < b for a, b in EXACT)
    for font in fonts:
        for cp in font.cmap:
            if cp < 0x20 or cp >= GROUPS_END:
                continue
            advance = font.advance(cp)
            box = font.bounds(cp)
            mark = is_mark(cp)
            width = max(0.0, box[2]) if mark and box else advance
            if mark and advance > width:
                width = advance
            widths[cp] = max(widths.get(cp, 0.0), width)
            if not box or not exact(cp):
                continue
            x0, y0, x1, y1 = box
            ink["ascent"] = max(ink["ascent"], y1)
            ink["descent"] = max(ink["descent"], -y0)
            if mark:
                ink["mark_left"] = max(ink["mark_left"], -x0)
            else:
                ink["left"] = max(ink["left"], -x0)
                ink["right"] = max(ink["right"], x1 - advance)
    return widths, ink


def fallback(cp):
    return EMOJI_FALLBACK if EMOJI[0] <= cp < EMOJI[1] else FALLBACK


def rows(values, per_line=16):
    lines = []
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(str(v) for v in values[i:i + per_line]) + ",")
    return "\n".join(lines)


def main():
    fonts = [Font(path) for path in FONTS]
    widths, ink = measure(fonts)
    exact_tables = []
    for first, end in EXACT:
        exact_tables.append([units(widths.get(cp, FALLBACK)) for cp in range(first, end)])
    groups = []
    for start in range(0, GROUPS_END, GROUP):
        groups.append(max(units(widths[cp]) if cp in widths else units(fallback(cp))
                          for cp in range(max(start, 0x20), start + GROUP)))
    marks = []
    for first, end in EXACT:
        cp = first
        while cp < end:
            if is_mark(cp):
                run = cp
                while cp < end and is_mark(cp):
                    cp += 1
                marks.append((run, cp))
            else:
                cp += 1
    out = []
    out.append("// Made by scripts/measure_label_fonts.py from the fonts it names; run it")
    out.append("// again rather than editing these numbers.")
    out.append('#include "LabelFontMetrics.h"')
    out.append("")
    out.append("namespace vlm {")
    out.append("namespace label_font {")
    out.append("")
    names = ["latin", "extended"]
    for name, (first, end), table in zip(names, EXACT, exact_tables):
        out.append("// U+%04X to U+%04X." % (first, end - 1))
        out.append("static const unsigned char %s[] = {" % name)
        out.append(rows(table))
        out.append("};")
        out.append("")
    out.append("const ExactRange exact_ranges[] = {")
    for name, (first, end) in zip(names, EXACT):
        out.append("    {0x%04X, 0x%04X, %s}," % (first, end, name))
    out.append("};")
    out.append("const size_t exact_range_count = sizeof exact_ranges / sizeof exact_ranges[0];")
    out.append("")
    out.append("const MarkRange mark_ranges[] = {")
    for first, end in marks:
        out.append("    {0x%04X, 0x%04X}," % (first, end))
    out.append("};")
    out.append("const size_t mark_range_count = sizeof mark_ranges / sizeof mark_ranges[0];")
    out.append("")
    mark_groups = [g for g in range(GROUPS_END // GROUP)
                   if any(is_mark(cp) for cp in range(g * GROUP, (g + 1) * GROUP))]
    out.append("const unsigned short mark_groups[] = {")
    out.append(rows(mark_groups))
    out.append("};")
    out.append("const size_t mark_group_count = sizeof mark_groups / sizeof mark_groups[0];")
    out.append("")
    assert GROUP == 128 and GROUPS_END // GROUP == 1024, "LabelFontMetrics.h names the groups' size and count"
    out.append("// Per %d characters from U+0000 to U+%04X." % (GROUP, GROUPS_END - 1))
    out.append("const unsigned char group_widths[group_count] = {")
    out.append(rows(groups))
    out.append("};")
    out.append("")
    out.append("const int ascent = %d;" % units(ink["ascent"]))
    out.append("const int descent = %d;" % units(ink["descent"]))
    out.append("const int left_overhang = %d;" % units(ink["left"]))
    out.append("const int right_overhang = %d;" % units(ink["right"]))
    out.append("const int mark_overhang = %d;" % units(ink["mark_left"]))
    out.append("const int other_width = %d;" % units(FALLBACK))
    out.append("const int replacement_width = %d;" % units(widths.get(0xFFFD, FALLBACK)))
    out.append("")
    out.append("}  // namespace label_font")
    out.append("}  // namespace vlm")
    with open(sys.argv[1] if len(sys.argv) > 1 else OUT, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
