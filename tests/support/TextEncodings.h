#ifndef TEXTENCODINGS_H
#define TEXTENCODINGS_H

#include <string>

#include <QString>

namespace testing_support {

/// UTF-8 text in UTF-16, little end first, after a byte order mark.
inline std::string utf16(const std::string& text) {
  const QString wide = QString::fromStdString(text);
  std::string bytes = "\xff\xfe";
  for (QChar c : wide) {
    bytes += char(c.unicode() & 0xFF);
    bytes += char(c.unicode() >> 8);
  }
  return bytes;
}

}  // namespace testing_support

#endif
