#ifndef TEXTFIELDS_H
#define TEXTFIELDS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "input/drawing/InputError.h"

/// One field of a line of fields (a table's cell, a Pajek word, a GDF
/// value): its text, without the quotes around it, whether it stood in
/// quotes, and its place. A field that is one run of the bytes the text
/// input has at hand may be handed out there, without a copy, valid until
/// the next line is read; any other, and one kept (keep()), has its own text.
class TextField {
public:
  std::string_view text() const { return _in_place ? _view : std::string_view(_own); }
  bool quoted = false;
  /// Where it starts: its first character, or its opening quote.
  InputPosition at;

  /// The field's text made its own, so that it outlives the line.
  void keep() {
    if (!_in_place) return;
    _own.assign(_view.data(), _view.size());
    _in_place = false;
  }

  /// For the grammar that reads it: the text as bytes at hand, in place.
  void setInPlace(std::string_view view) {
    _view = view;
    _in_place = true;
  }
  /// For the grammar that reads it: its own text, empty or starting as
  /// start, for the rest of it to be appended.
  std::string& own() {
    _own.clear();
    _in_place = false;
    return _own;
  }
  std::string& own(std::string_view start) { return own().append(start.data(), start.size()); }

private:
  std::string_view _view;
  std::string _own;
  bool _in_place = true;
};

/// One line of fields; its fields are kept from line to line, so that
/// their texts keep the room they took.
struct TextFieldLine {
  /// The fields; only the first count of them are the line's.
  std::vector<TextField> fields;
  size_t count = 0;
  /// Where its first field starts.
  InputPosition at;

  const TextField& operator[](size_t i) const { return fields[i]; }
  /// The line's next field, made where the line has not had that many.
  TextField& add() {
    if (fields.size() == count) fields.emplace_back();
    return fields[count++];
  }
  /// Every field's text made its own, so that the line outlives the next.
  void keep() {
    for (size_t i = 0; i < count; ++i) fields[i].keep();
  }
};

#endif
