#ifndef JSONBOUNDS_H
#define JSONBOUNDS_H

#include <cstddef>

#include "input/drawing/InputBounds.h"

namespace json_bounds {

/// The most text one element (a node, an edge or a rule of a style) may
/// take in the file: it is held whole until it ends, and any value within
/// input_bounds::value_bytes fits with the rest of its element.
constexpr size_t element_bytes = 2 * input_bounds::value_bytes;

}  // namespace json_bounds

#endif
