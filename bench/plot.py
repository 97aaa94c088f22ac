"""Draws the comparison as an SVG picture of its own: time and peak memory
against N, log-log, one line per program. Standard library only."""

import math
from xml.sax.saxutils import escape

COLOURS = {"velmora-export": "#1b7837", "neato -n2": "#2166ac", "igraph write_svg": "#b2182b"}
FALLBACK = ["#762a83", "#e08214", "#4d4d4d"]


def _ticks(lo, hi):
    """Powers of ten covering [lo, hi], with 2 and 5 in between when the range is short."""
    first, last = math.floor(math.log10(lo)), math.ceil(math.log10(hi))
    steps = (1, 2, 5) if last - first <= 3 else (1,)
    ticks = [m * 10 ** e for e in range(first, last + 1) for m in steps]
    return [t for t in ticks if lo / 1.0001 <= t <= hi * 1.0001] or [lo, hi]


def _label(v):
    if v >= 1e6 and v % 1e6 == 0:
        return "%gM" % (v / 1e6)
    if v >= 1e3 and v % 1e3 == 0:
        return "%gk" % (v / 1e3)
    return "%g" % v


def _panel(out, x0, y0, w, h, title, ylabel, xs, series, extra=None):
    """One log-log panel; series is a list of (name, colour, values, dashed)."""
    values = [v for _, _, vs, _ in series for v in vs if v]
    if extra:
        values += [v for v in extra[2] if v]
    ylo, yhi = min(values) / 1.6, max(values) * 1.6
    xlo, xhi = min(xs) / 1.5, max(xs) * 1.5

    def px(x):
        return x0 + w * (math.log10(x) - math.log10(xlo)) / (math.log10(xhi) - math.log10(xlo))

    def py(y):
        return y0 + h - h * (math.log10(y) - math.log10(ylo)) / (math.log10(yhi) - math.log10(ylo))

    out.append('<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#999"/>' % (x0, y0, w, h))
    out.append('<text x="%g" y="%g" font-size="15" font-weight="bold" text-anchor="middle">%s</text>'
               % (x0 + w / 2, y0 - 12, escape(title)))
    for t in _ticks(ylo, yhi):
        y = py(t)
        out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#e5e5e5"/>' % (x0, y, x0 + w, y))
        out.append('<text x="%g" y="%g" font-size="11" text-anchor="end">%s</text>' % (x0 - 5, y + 4, _label(t)))
    for x in xs:
        out.append('<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#e5e5e5"/>' % (px(x), y0, px(x), y0 + h))
        out.append('<text x="%g" y="%g" font-size="11" text-anchor="middle">%s</text>'
                   % (px(x), y0 + h + 16, _label(x)))
    out.append('<text x="%g" y="%g" font-size="12" text-anchor="middle">nodes N (edges 1.5 N)</text>'
               % (x0 + w / 2, y0 + h + 34))
    out.append('<text transform="translate(%g,%g) rotate(-90)" font-size="12" text-anchor="middle">%s</text>'
               % (x0 - 48, y0 + h / 2, escape(ylabel)))
    for name, colour, vs, dashed in series + ([extra] if extra else []):
        pts = [(px(x), py(v)) for x, v in zip(xs, vs) if v]
        if not pts:
            continue
        dash = ' stroke-dasharray="6,4"' if dashed else ""
        out.append('<polyline points="%s" fill="none" stroke="%s" stroke-width="2.5"%s/>'
                   % (" ".join("%.1f,%.1f" % p for p in pts), colour, dash))
        for x, y in pts:
            out.append('<circle cx="%.1f" cy="%.1f" r="3.5" fill="%s"/>' % (x, y, colour))


def write_plot(path, rows, subtitle=""):
    """rows: list of (title, xs, tools, output MB), one row of two panels each; tools: list of
    (name, times in seconds, peak memory in MB), values per x, None where missing."""
    width, row_height = 980, 400
    height = 70 + row_height * len(rows)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif">'
           % (width, height),
           '<rect width="100%" height="100%" fill="white"/>']
    legend = []
    for r, (title, xs, tools, output_mb) in enumerate(rows):
        series_t, series_m = [], []
        for i, (name, times, mems) in enumerate(tools):
            colour = COLOURS.get(name, FALLBACK[i % len(FALLBACK)])
            series_t.append((name, colour, times, False))
            series_m.append((name, colour, mems, False))
        extra = ("velmora-export output size", "#1b7837", output_mb, True) if output_mb else None
        y0 = 50 + r * row_height
        _panel(out, 80, y0, 360, 300, "Wall time, end to end: " + title, "seconds (median)", xs, series_t)
        _panel(out, 580, y0, 360, 300, "Peak resident memory: " + title, "MB", xs, series_m, extra)
        if not legend:
            legend = [(n, c, d) for n, c, _, d in series_t] + ([(extra[0], extra[1], True)] if extra else [])
    lx, ly = 80, height - 50
    for name, colour, dashed in legend:
        dash = ' stroke-dasharray="6,4"' if dashed else ""
        out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="2.5"%s/>'
                   % (lx, ly, lx + 28, ly, colour, dash))
        out.append('<text x="%d" y="%d" font-size="12">%s</text>' % (lx + 34, ly + 4, escape(name)))
        lx += 60 + 7 * len(name)
    if subtitle:
        out.append('<text x="%d" y="%d" font-size="11" fill="#555">%s</text>' % (80, height - 18, escape(subtitle)))
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
