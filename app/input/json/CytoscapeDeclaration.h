#ifndef CYTOSCAPEDECLARATION_H
#define CYTOSCAPEDECLARATION_H

#include <string>
#include <string_view>

#include <vlm/Color.h>

/// The properties of Cytoscape.js's styles that the drawing reads.
enum class CytoscapeProperty {
  BackgroundColor,
  BackgroundOpacity,
  Width,
  Height,
  Shape,
  Label,
  BorderColor,
  BorderWidth,
  BorderOpacity,
  TextColor,
  LineColor,
};

/// A value of one of them: a colour, a number (an opacity or a length), a
/// glyph or a text.
struct CytoscapeValue {
  vlm::Color color;
  double number = 0;
  int glyph = 0;
  std::string text;
};

/// How one element's data are read for the mappers of a style.
class CytoscapeData {
public:
  virtual ~CytoscapeData() = default;
  /// The text of the element's field; false when it has none.
  virtual bool text(std::string_view field, std::string& value) const = 0;
};

/// One property of a Cytoscape.js style with its value: a literal, or a
/// mapper that reads each element's data: data(field), or mapData(field,
/// low, high, from, to), which maps the field's number from low to high
/// onto the colours or numbers from to to.
class CytoscapeDeclaration {
public:
  /// The property of a style's name ("background-color"), for a node or
  /// an edge; false for a property the drawing does not read.
  static bool propertyOf(std::string_view name, bool of_node, CytoscapeProperty& property);
  /// The glyph of the shape Cytoscape.js draws where a style names none, an ellipse.
  static int defaultGlyph();

  /// Reads the value of the property, the text of a string or of a number;
  /// false when it is none the property takes.
  bool parse(CytoscapeProperty property, std::string_view text, bool is_number);

  CytoscapeProperty property() const { return _property; }
  /// The value for an element with these data; false when a mapper finds
  /// none there.
  bool valueFor(const CytoscapeData& data, CytoscapeValue& value) const;

private:
  enum class Mapper { Literal, Data, MapData };
  enum class Type { Color, Opacity, Length, Shape, Text };

  static Type typeOf(CytoscapeProperty property);
  bool literal(std::string_view text, bool is_number, CytoscapeValue& value) const;
  bool mapped(const CytoscapeData& data, CytoscapeValue& value) const;

  CytoscapeProperty _property = CytoscapeProperty::BackgroundColor;
  Mapper _mapper = Mapper::Literal;
  CytoscapeValue _value;
  std::string _field;
  double _low = 0, _high = 0;
  CytoscapeValue _from, _to;
};

#endif
