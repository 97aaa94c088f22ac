#ifndef SVGTEXT_H
#define SVGTEXT_H

#include <QString>
#include <QStringView>
#include <ostream>

/// The text forms the SVG writer builds its attribute values from.
namespace SvgText {

/// At most six significant digits, C locale: 12.5, 1, 1e-05, 1.23457e+06.
QString numberText(double v);
/// Appends the number text of v, without a string of its own.
void appendNumber(QString& text, double v);
/// XML 1.0 forbids most control characters even as references: each becomes U+FFFD.
QString xmlCharacters(const QString& text);

/// The UTF-16 units of text that writeUtf8 encodes at a time.
constexpr qsizetype utf8_piece = qsizetype(1) << 20;
/// Writes text to os as UTF-8, the same bytes as QString::toUtf8, a piece of
/// at most `piece` UTF-16 units at a time (never between the halves of a
/// surrogate pair, so `piece` is 2 or more), so that a document is not held
/// a second time whole. Stops once os has failed.
void writeUtf8(QStringView text, std::ostream& os, qsizetype piece = utf8_piece);

}  // namespace SvgText

#endif
