#ifndef SVGDOCUMENT_H
#define SVGDOCUMENT_H

#include <string_view>
#include <utility>
#include <vector>

#include <vlm/BoundingBox.h>
#include <vlm/Color.h>
#include <vlm/Vec3f.h>

#include "SvgFigures.h"
#include "SvgWords.h"

/// The texts of a node or an edge that an attribute value is built in, each
/// kept by the writer until it builds the next one in the same slot.
enum class Slot { fill, fill_opacity, stroke, stroke_opacity, stroke_width, transform, id, points, value, count };

/// One node as the document draws it.
struct NodeFigure {
  unsigned int id;
  SvgFigures::Glyph glyph;
  /// Centre and half extents, in the single precision the figures start from.
  float x, y, w, h;
  vlm::Color color, border_color, label_color;
  double border_width, rotation;
};

/// One edge as the document draws it.
struct EdgeFigure {
  unsigned int id;
  bool curved;
  const std::vector<vlm::Coord>& bends;
  vlm::Coord source, target;
  vlm::Color color;
  double width;
};

/// What the document is: its elements, their attributes in order and the
/// values and text forms of these. How it is written is the writer's, Out:
///   void startDocument(), endDocument(), start(Word element), end();
///   void attribute(Word name, Word value), attribute(Word name, double number),
///        attribute(Word name, const Text& text);
///   Text& text(Slot slot, size_t room): the slot's text, emptied; room is the
///        length to expect, for writers that make a new text each time;
///   const Text& written(Slot slot): what was last built in the slot;
///   void put(Text&, double number), put(Text&, unsigned int whole),
///        put(Text&, char ascii), put(Text&, std::string_view ascii);
///   void characters(Word text), characters(const Label& label).
template <class Out>
class SvgDocument {
public:
  explicit SvgDocument(Out& out) : _out(out) {}

  /// The declaration, the canvas, the frame that maps the box onto it with
  /// the y axis pointing up, and the background.
  void writeHeader(const vlm::BoundingBox& bb) {
    _out.startDocument();
    _out.start(Word::svg);
    _out.attribute(Word::width, bb.width());
    _out.attribute(Word::height, bb.height());
    _out.attribute(Word::xmlns, Word::svg_namespace);
    _out.attribute(Word::version, Word::svg_version);

    const vlm::Vec3f center = bb.center();
    _out.start(Word::g);
    Text& transform = _out.text(Slot::value, frame_room);
    _out.put(transform, "translate(");
    _out.put(transform, bb.width() * 0.5 - center.getX());
    _out.put(transform, ',');
    _out.put(transform, center.getY() + bb.height() * 0.5);
    _out.put(transform, ") scale(1,-1)");
    _out.attribute(Word::transform, transform);

    // Placed at the lower corner so that it covers the canvas wherever the box lies.
    _out.start(Word::rect);
    _out.attribute(Word::x, bb[0].getX());
    _out.attribute(Word::y, bb[0].getY());
    _out.attribute(Word::width, bb.width());
    _out.attribute(Word::height, bb.height());
    _out.attribute(Word::fill, Word::white);
    _out.end();
  }

  /// Opens the group of the edges or of the nodes with its description.
  void writeGroup(Word id, Word description) {
    _out.start(Word::g);
    _out.attribute(Word::id, id);
    _out.start(Word::desc);
    _out.characters(description);
    _out.end();
  }

  void writeEdge(const EdgeFigure& e) {
    putNumber(Slot::stroke_width, e.width);
    putColor(_out.text(Slot::stroke, color_room), e.color);
    putNumber(Slot::stroke_opacity, e.color.getA() / 255.0);
    _out.put(_out.text(Slot::id, 0), e.id);
    if (e.bends.empty())
      writeLine(e);
    else if (e.curved)
      writePath(e);
    else
      // Straight segments through the bends still reach the target.
      writePolyline(e);
  }

  template <class Label>
  void writeNode(const NodeFigure& f, const Label& label) {
    const bool labelled = label.size() != 0;
    if (labelled) _out.start(Word::g);
    makeStyle(f);
    const unsigned figures = f.glyph.figures;
    if (figures & SvgFigures::ellipse_figure) writeEllipseFigure(f);
    if (figures & SvgFigures::polygon_figure) writePolygonFigure(f);
    if (figures & SvgFigures::rect_figure) writeRectFigure(f);
    if (figures & SvgFigures::tree_composite) writeTreeComposite(f);
    if (figures & SvgFigures::ring_composite) writeRingComposite(f);
    if (figures & SvgFigures::cross_composite) writeCrossComposite(f);
    if (figures & SvgFigures::fallback_circle) writeFallbackCircle(f);
    if (labelled) {
      writeLabel(f, label);
      _out.end();
    }
  }

private:
  using Text = typename Out::Text;
  // What "rgb(255,255,255)", "rotate(-123.456,-1234.56,-1234.56)" and
  // "translate(-1.23457e+06,-1.23457e+06) scale(1,-1)" need.
  static constexpr size_t color_room = 16, transform_room = 40, frame_room = 48;

  // Runs of attributes, each name with the slot its value is built in.
  using Run = std::pair<Word, Slot>;
  // What every node figure carries, composites without their id; the ring's
  // hole carries the last four.
  static constexpr Run node_style[] = {
      {Word::fill, Slot::fill},
      {Word::fill_opacity, Slot::fill_opacity},
      {Word::stroke, Slot::stroke},
      {Word::stroke_opacity, Slot::stroke_opacity},
      {Word::stroke_width, Slot::stroke_width},
      {Word::transform, Slot::transform},
  };
  static constexpr size_t border_style = 2;
  // What a line ends with, and in another order what a polyline or path ends with after "fill".
  static constexpr Run line_stroke[] = {
      {Word::stroke_width, Slot::stroke_width},
      {Word::stroke_opacity, Slot::stroke_opacity},
      {Word::stroke, Slot::stroke},
      {Word::id, Slot::id},
  };
  static constexpr Run open_stroke[] = {
      {Word::stroke_width, Slot::stroke_width},
      {Word::stroke, Slot::stroke},
      {Word::id, Slot::id},
      {Word::stroke_opacity, Slot::stroke_opacity},
  };

  template <size_t n>
  void writeRun(const Run (&run)[n], size_t from = 0) {
    for (size_t i = from; i < n; ++i) _out.attribute(run[i].first, _out.written(run[i].second));
  }

  void putNumber(Slot slot, double v) { _out.put(_out.text(slot, 0), v); }

  // "rgb(r,g,b)"; alpha plays no part.
  void putColor(Text& t, const vlm::Color& c) {
    _out.put(t, "rgb(");
    _out.put(t, unsigned(c.getR()));
    _out.put(t, ',');
    _out.put(t, unsigned(c.getG()));
    _out.put(t, ',');
    _out.put(t, unsigned(c.getB()));
    _out.put(t, ')');
  }

  // "x,y".
  void putPoint(Text& t, double x, double y) {
    _out.put(t, x);
    _out.put(t, ',');
    _out.put(t, y);
  }

  void putOutline(Text& t, const SvgFigures::Outline& outline, const NodeFigure& f) {
    bool first = true;
    for (const SvgFigures::Corner& c : outline) {
      if (!first) _out.put(t, ' ');
      first = false;
      putPoint(t, SvgFigures::coordinate(f.x, c.across, f.w, outline.precision),
               SvgFigures::coordinate(f.y, c.up, f.h, outline.precision));
    }
  }

  // Edges

  void writeLine(const EdgeFigure& e) {
    _out.start(Word::line);
    _out.attribute(Word::x1, e.source.getX());
    _out.attribute(Word::y1, e.source.getY());
    _out.attribute(Word::x2, e.target.getX());
    _out.attribute(Word::y2, e.target.getY());
    writeRun(line_stroke);
    _out.end();
  }

  // Each bend and then the target, a blank before each.
  void putBendsAndTarget(Text& t, const EdgeFigure& e) {
    for (const vlm::Coord& bend : e.bends) {
      _out.put(t, ' ');
      putPoint(t, bend.getX(), bend.getY());
    }
    _out.put(t, ' ');
    putPoint(t, e.target.getX(), e.target.getY());
  }

  void writePolyline(const EdgeFigure& e) {
    Text& points = _out.text(Slot::points, 0);
    putPoint(points, e.source.getX(), e.source.getY());
    putBendsAndTarget(points, e);
    _out.start(Word::polyline);
    _out.attribute(Word::points, points);
    writeEdgeClosingAttributes();
  }

  void writePath(const EdgeFigure& e) {
    Text& d = _out.text(Slot::points, 0);
    _out.put(d, "M ");
    putPoint(d, e.source.getX(), e.source.getY());
    // The blank after "Q" and the one before each bend make two before the first bend.
    _out.put(d, " Q ");
    putBendsAndTarget(d, e);
    // With an even number of bends the target would be a lone control point
    // and the curve would stop at the last bend: end one more segment there.
    if (e.bends.size() % 2 == 0) {
      _out.put(d, ' ');
      putPoint(d, e.target.getX(), e.target.getY());
    }
    _out.start(Word::path);
    _out.attribute(Word::d, d);
    writeEdgeClosingAttributes();
  }

  void writeEdgeClosingAttributes() {
    _out.attribute(Word::fill, Word::none);
    writeRun(open_stroke);
    _out.end();
  }

  // Nodes

  void makeStyle(const NodeFigure& f) {
    putColor(_out.text(Slot::fill, color_room), f.color);
    putNumber(Slot::fill_opacity, f.color.getA() / 255.0);
    putColor(_out.text(Slot::stroke, color_room), f.border_color);
    putNumber(Slot::stroke_opacity, f.border_color.getA() / 255.0);
    putNumber(Slot::stroke_width, f.border_width);
    Text& transform = _out.text(Slot::transform, transform_room);
    _out.put(transform, "rotate(");
    _out.put(transform, f.rotation);
    _out.put(transform, ',');
    putPoint(transform, f.x, f.y);
    _out.put(transform, ')');
    _out.put(_out.text(Slot::id, 0), f.id);
  }

  void writeStyle(size_t from = 0) { writeRun(node_style, from); }

  void writeId() { _out.attribute(Word::id, _out.written(Slot::id)); }

  // Opens an "ellipse" with its centre and radii.
  void startEllipse(double cx, double cy, double rx, double ry) {
    _out.start(Word::ellipse);
    _out.attribute(Word::cx, cx);
    _out.attribute(Word::cy, cy);
    _out.attribute(Word::rx, rx);
    _out.attribute(Word::ry, ry);
  }

  void writeEllipseFigure(const NodeFigure& f) {
    startEllipse(f.x, f.y, f.w, f.h);
    writeStyle();
    writeId();
    _out.end();
  }

  // One polygon of an outline about the node, without its closing attributes.
  void startPolygon(const SvgFigures::Outline& outline, const NodeFigure& f) {
    Text& points = _out.text(Slot::points, 0);
    putOutline(points, outline, f);
    _out.start(Word::polygon);
    _out.attribute(Word::points, points);
  }

  void writePolygonFigure(const NodeFigure& f) {
    startPolygon(*f.glyph.polygon, f);
    writeStyle();
    writeId();
    _out.end();
  }

  void writeRectFigure(const NodeFigure& f) {
    _out.start(Word::rect);
    _out.attribute(Word::x, double(f.x) - f.w);
    _out.attribute(Word::y, double(f.y) - f.h);
    _out.attribute(Word::width, float(2 * f.w));
    _out.attribute(Word::height, float(2 * f.h));
    if (f.glyph.rounded) {
      _out.attribute(Word::rx, f.w / SvgFigures::corner_radius_divisor);
      _out.attribute(Word::ry, f.h / SvgFigures::corner_radius_divisor);
    }
    writeStyle();
    writeId();
    _out.end();
  }

  // A ball in the node's style on a green crown over a brown trunk; only the
  // ball turns with the node, crown and trunk keep their colours.
  void writeTreeComposite(const NodeFigure& f) {
    using SvgFigures::Precision;
    const SvgFigures::Corner& ball = SvgFigures::tree_ball_centre;
    _out.start(Word::g);
    writeId();
    startEllipse(SvgFigures::coordinate(f.x, ball.across, f.w, Precision::single),
                 SvgFigures::coordinate(f.y, ball.up, f.h, Precision::single),
                 float(SvgFigures::tree_ball_radius * f.w), float(SvgFigures::tree_ball_radius * f.h));
    writeStyle();
    _out.end();
    for (const auto& [outline, fill] : {std::pair(&SvgFigures::tree_crown, Word::crown_fill),
                                        std::pair(&SvgFigures::tree_trunk, Word::trunk_fill)}) {
      startPolygon(*outline, f);
      _out.attribute(Word::fill, fill);
      _out.end();
    }
    _out.end();
  }

  // An opaque white ellipse painted over the node's ellipse.
  void writeRingComposite(const NodeFigure& f) {
    _out.start(Word::g);
    writeId();
    startEllipse(f.x, f.y, f.w, f.h);
    writeStyle();
    _out.end();
    startEllipse(f.x, f.y, f.w / SvgFigures::ring_hole_divisor, f.h / SvgFigures::ring_hole_divisor);
    _out.attribute(Word::fill, Word::white);
    writeStyle(border_style);
    _out.end();
    _out.end();
  }

  // An upright bar and a crossbar, the crossbar painted over the other.
  void writeCrossComposite(const NodeFigure& f) {
    _out.start(Word::g);
    writeId();
    for (const SvgFigures::Outline* bar : {&SvgFigures::cross_upright, &SvgFigures::cross_bar}) {
      startPolygon(*bar, f);
      writeStyle();
      _out.end();
    }
    _out.end();
  }

  void writeFallbackCircle(const NodeFigure& f) {
    _out.start(Word::circle);
    _out.attribute(Word::cx, f.x);
    _out.attribute(Word::cy, f.y);
    _out.attribute(Word::r, f.w);
    writeStyle();
    writeId();
    _out.end();
  }

  // Below the node box, upright: its own flip undoes the document's, so its y is negated.
  template <class Label>
  void writeLabel(const NodeFigure& f, const Label& label) {
    _out.start(Word::text);
    _out.attribute(Word::x, f.x - 0.5 * f.w);
    _out.attribute(Word::y, -(f.y - 1.5 * f.h));
    Text& fill = _out.text(Slot::value, color_room);
    putColor(fill, f.label_color);
    _out.attribute(Word::fill, fill);
    _out.attribute(Word::fill_opacity, f.label_color.getA() / 255.0);
    _out.attribute(Word::font_size, Word::label_size);
    _out.attribute(Word::transform, Word::label_flip);
    _out.characters(label);
    _out.end();
  }

  Out& _out;
};

#endif
