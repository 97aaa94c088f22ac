/*
 * Formats numbers, makes labels fit for XML and encodes finished text as UTF-8 onto a stream. The
 * functions share no state, and both number forms go through NumberText::write.
 */
#include "SvgText.h"

#include <algorithm>

#include <QByteArray>

#include "NumberText.h"

namespace SvgText {

QString numberText(double v) {
  QString text;
  appendNumber(text, v);
  return text;
}

void appendNumber(QString& text, double v) {
  char digits[NumberText::max_length];
  const size_t length = NumberText::write(v, digits);
  text.append(QLatin1String(digits, qsizetype(length)));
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
    // A surrogate without its partner stops the scan too. For "ab", U+0001, "c" it stops at i = 2,
    // so "ab" is copied whole and the second loop starts at the bad character.
    if (c.isSurrogate() || !allowedInXml(c.unicode())) break;
  }
  if (i == n) return text;
  QString clean = text.left(i);
  // Each unit gives exactly one unit, replaced or not, so n is the final length.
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

void writeUtf8(QStringView text, std::ostream& os, qsizetype piece) {
  qsizetype at = 0;
  while (at < text.size() && os) {
    qsizetype n = std::min(piece, text.size() - at);
    // A pair's halves encode as one character: keep them in one piece.
    if (n > 1 && at + n < text.size() && text[at + n - 1].isHighSurrogate()) --n;
    const QByteArray bytes = text.mid(at, n).toUtf8();
    os.write(bytes.constData(), std::streamsize(bytes.size()));
    at += n;
  }
}

}  // namespace SvgText
