#ifndef INPUTBOUNDS_H
#define INPUTBOUNDS_H

#include <cstddef>
#include <cstdint>
#include <string>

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

/// The longest piece of markup that a reader must hold whole before it
/// can look at it: a tag with its attributes, a comment, a processing
/// instruction, a document type declaration. Room for one value at its
/// bound with its name, and as much again.
constexpr size_t markup_bytes = 2 * value_bytes;

/// A compressed stream inflates to at most this many times the compressed
/// bytes read so far, ...
constexpr uint64_t inflation_ratio = 200;
/// ... and this many bytes more, which any stream may take whatever it
/// inflates from: a short file, the start of a file, a value at its bound.
constexpr uint64_t inflation_free_bytes = uint64_t(16) << 20;

/// A bound in bytes as messages give it: "16 MiB", or the bytes when it is
/// not a whole number of MiB.
inline std::string inWords(uint64_t bytes) {
  constexpr uint64_t mebibyte = uint64_t(1) << 20;
  return bytes % mebibyte == 0 ? std::to_string(bytes / mebibyte) + " MiB" : std::to_string(bytes) + " bytes";
}

/// "WHAT is longer than 16 MiB, the longest value read": the fault of a
/// value beyond value_bytes.
inline std::string valueTooLong(const std::string& what) {
  return what + " is longer than " + inWords(value_bytes) + ", the longest value read";
}

}  // namespace input_bounds

#endif
