#ifndef ATTRIBUTETEXT_H
#define ATTRIBUTETEXT_H

#include <cstddef>
#include <memory>
#include <string_view>

#include <QString>

/// An attribute value built in place: its ASCII characters are widened to
/// UTF-16 as they are put, in room kept from one value to the next, and the
/// writer is lent the characters without a copy or a call into Qt per piece.
class AttributeText {
public:
  AttributeText();

  void clear() { _size = 0; }
  size_t size() const { return _size; }

  void put(char ascii) {
    if (_size == _room) grow(1);
    _chars[_size++] = char16_t(static_cast<unsigned char>(ascii));
  }
  void put(std::string_view ascii) {
    if (ascii.size() > _room - _size) grow(ascii.size());
    char16_t* to = _chars.get() + _size;
    for (const char c : ascii) *to++ = char16_t(static_cast<unsigned char>(c));
    _size += ascii.size();
  }

  /// The text as a QString over this room, valid while the text is not changed.
  QString string() const {
    return QString::fromRawData(reinterpret_cast<const QChar*>(_chars.get()), qsizetype(_size));
  }

private:
  void grow(size_t more);

  std::unique_ptr<char16_t[]> _chars;
  size_t _room;
  size_t _size = 0;
};

#endif
