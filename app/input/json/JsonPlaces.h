#ifndef JSONPLACES_H
#define JSONPLACES_H

#include <cstdint>

#include "input/drawing/InputError.h"

/// Where the bytes of a JSON text are, by their offset in it.
class JsonPlaces {
public:
  virtual ~JsonPlaces() = default;
  /// The line and column of the byte at offset.
  virtual InputPosition placeOf(uint64_t offset) = 0;
};

/// One place for every offset: that of a part of the text that is no
/// longer at hand, such as an edge read again after the nodes it names.
class FixedPlace : public JsonPlaces {
public:
  explicit FixedPlace(InputPosition place) : _place(place) {}
  InputPosition placeOf(uint64_t) override { return _place; }

private:
  InputPosition _place;
};

#endif
