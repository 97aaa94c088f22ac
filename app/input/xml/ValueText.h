#ifndef VALUETEXT_H
#define VALUETEXT_H

#include <string>
#include <string_view>
#include <vector>

#include "input/drawing/InputError.h"

/// The text of one value as the XML layer hands it over, piece by piece,
/// with the place in the file where each piece starts; so a fault at any
/// byte of the value has its exact line and column, also after a line
/// break or a character reference.
class ValueText {
public:
  void clear() {
    _text.clear();
    _pieces.clear();
  }
  void append(std::string_view piece, InputPosition at) {
    _pieces.push_back(Piece{_text.size(), at});
    _text.append(piece.data(), piece.size());
  }
  /// Where an empty value stands.
  void startAt(InputPosition at) { _start = at; }
  bool empty() const { return _pieces.empty(); }

  std::string_view text() const { return _text; }
  /// The place in the file of the character at that byte offset.
  InputPosition placeOf(size_t offset) const;

private:
  struct Piece {
    size_t offset;
    InputPosition at;
  };

  std::string _text;
  std::vector<Piece> _pieces;
  InputPosition _start;
};

#endif
