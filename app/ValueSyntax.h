#ifndef VALUESYNTAX_H
#define VALUESYNTAX_H

#include <string>
#include <vector>

#include <QStringView>

#include <vlm/Color.h>
#include <vlm/Vec3f.h>

/// Parsers of the value texts of a GraphML file. Each one consumes the
/// whole text or fails, saying what is wrong and where.
namespace ValueSyntax {

/// Why a value text did not parse: the offset of the fault in the text.
struct ValueError {
  qsizetype offset = 0;
  std::string message;
};

/// "x,y" or "x,y,z", each within the bound of parseDrawingNumber.
bool parseCoord(QStringView text, vlm::Coord& value, ValueError& error);
/// "w,h" or "w,h,d".
bool parseSize(QStringView text, vlm::Size& value, ValueError& error);
/// Coordinates separated by blanks; an empty or blank text has none.
bool parseBends(QStringView text, std::vector<vlm::Coord>& value, ValueError& error);
/// "#RRGGBB", "#RRGGBBAA", "r,g,b" or "r,g,b,a"; alpha is 255 when left out.
bool parseColor(QStringView text, vlm::Color& value, ValueError& error);
bool parseInteger(QStringView text, int& value, ValueError& error);
/// A finite number.
bool parseDouble(QStringView text, double& value, ValueError& error);
/// A finite number of single precision.
bool parseFloat(QStringView text, float& value, ValueError& error);
/// One coordinate or size of a drawing: a float within -1e36 to 1e36, so
/// that the drawing's extent stays finite.
bool parseDrawingNumber(QStringView text, float& value, ValueError& error);
/// "true", "false", "1" or "0", as 1 or 0.
bool parseBoolean(QStringView text, int& value, ValueError& error);
/// A finite number from 0 to 255, rounded: one channel of a colour.
bool parseChannel(QStringView text, unsigned char& value, ValueError& error);
/// The text as it stands, in UTF-8.
bool parseText(QStringView text, std::string& value, ValueError& error);
/// A glyph number the host knows, or the name of one ("2D - Hexagone").
bool parseGlyph(QStringView text, int& value, ValueError& error);
/// An edge-shape number the host knows, or the name of one ("Bezier Curve").
bool parseEdgeShape(QStringView text, int& value, ValueError& error);

}  // namespace ValueSyntax

#endif
