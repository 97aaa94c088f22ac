#include "SvgText.h"

#include "NumberText.h"

namespace SvgText {

QString numberText(double v) {
  char digits[NumberText::max_length];
  const size_t length = NumberText::write(v, digits);
  return QString::fromLatin1(digits, qsizetype(length));
}

QString colorText(const vlm::Color& c) {
  return QLatin1String("rgb(") + QString::number(int(c.getR())) + QLatin1Char(',') +
         QString::number(int(c.getG())) + QLatin1Char(',') + QString::number(int(c.getB())) +
         QLatin1Char(')');
}

QString opacityText(const vlm::Color& c) { return numberText(c.getA() / 255.0); }

QString idText(unsigned int id) { return QString::number(id, 10); }

QString pointText(double x, double y) { return numberText(x) + QLatin1Char(',') + numberText(y); }

void appendPoint(QString& list, double x, double y) {
  if (!list.isEmpty()) list += QLatin1Char(' ');
  list += numberText(x);
  list += QLatin1Char(',');
  list += numberText(y);
}

namespace {

bool allowedInXml(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

QString xmlCharacters(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  // Most labels are clean: hand them back without a copy.
  for (; i < n; ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
      ++i;
      continue;
    }
    if (c.isSurrogate() || !allowedInXml(c.unicode())) break;
  }
  if (i == n) return text;
  QString clean = text.left(i);
  clean.reserve(n);
  for (; i < n; ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
      clean += c;
      clean += text.at(++i);
    } else if (c.isSurrogate() || !allowedInXml(c.unicode())) {
      clean += QChar(QChar::ReplacementCharacter);
    } else {
      clean += c;
    }
  }
  return clean;
}

}  // namespace SvgText
