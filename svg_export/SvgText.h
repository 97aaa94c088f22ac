#ifndef SVGTEXT_H
#define SVGTEXT_H

#include <QString>

/// The text forms the SVG writer builds its attribute values from.
namespace SvgText {

/// At most six significant digits, C locale: 12.5, 1, 1e-05, 1.23457e+06.
QString numberText(double v);
/// Appends the number text of v, without a string of its own.
void appendNumber(QString& text, double v);
/// XML 1.0 forbids most control characters even as references: each becomes U+FFFD.
QString xmlCharacters(const QString& text);

}  // namespace SvgText

#endif
