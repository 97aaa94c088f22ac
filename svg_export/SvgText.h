#ifndef SVGTEXT_H
#define SVGTEXT_H

#include <QString>

#include <vlm/Color.h>

/// The text forms of every value the SVG writer puts in an attribute.
namespace SvgText {

/// At most six significant digits, C locale: 12.5, 1, 1e-05, 1.23457e+06.
QString numberText(double v);
/// "rgb(r,g,b)"; alpha plays no part.
QString colorText(const vlm::Color& c);
/// The number text of alpha / 255.
QString opacityText(const vlm::Color& c);
/// Decimal, without prefix.
QString idText(unsigned int id);
/// "x,y".
QString pointText(double x, double y);
/// Appends the point text of (x, y) to a point list, after one blank unless the list is empty.
void appendPoint(QString& list, double x, double y);
/// XML 1.0 forbids most control characters even as references: each becomes U+FFFD.
QString xmlCharacters(const QString& text);

}  // namespace SvgText

#endif
