#ifndef INPUTBOUNDS_H
#define INPUTBOUNDS_H

#include <cstddef>

/// How far every reader goes along with a file before it refuses it, with
/// the place: bounds that real drawings stay far within, so that a hostile
/// file cannot ask for memory or stack out of proportion to the drawing it
/// holds. Each format's reader checks them where its syntax can grow.
namespace input_bounds {

/// The longest single value (a label, an id, a string, an attribute's
/// value), in bytes of UTF-8.
constexpr size_t value_bytes = size_t(16) << 20;

/// The deepest nesting of a format's structures (elements, lists, objects,
/// subgraphs).
constexpr int nesting_depth = 1000;

}  // namespace input_bounds

#endif
