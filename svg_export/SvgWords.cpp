/*
 * Holds the text of each Word in one table and makes the QString forms from it on first use.
 * Lookups index by the enumerator's value, so a new word needs its text at the same position in
 * the table.
 */
#include "SvgWords.h"

#include <array>

namespace SvgWords {

namespace {

constexpr size_t word_count = size_t(Word::count);

// In the order of the words.
constexpr std::array<std::string_view, word_count> texts = {
    "svg", "g", "desc", "rect", "line", "polyline", "path", "ellipse", "polygon", "circle", "text",
    "width", "height", "xmlns", "version", "transform", "id", "x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "r",
    "rx", "ry", "points", "d", "fill", "fill-opacity", "stroke", "stroke-opacity", "stroke-width", "font-size",
    "http://www.w3.org/2000/svg", "1.1", "white", "none", "edges", "nodes", "this is the group of edges",
    "this is the group of nodes", "#1A7900", "#7D7900", "1.5", "scale(1,-1)",
};
// Entries left out become empty views at the end, so a short list fails here; a wrong order does
// not.
static_assert(!texts[word_count - 1].empty(), "a word without its text");

}  // namespace

std::string_view text(Word word) { return texts[size_t(word)]; }

const QString* qtexts() {
  // Initialised once, even when threads race to the first call.
  static const std::array<QString, word_count> strings = [] {
    std::array<QString, word_count> made;
    for (size_t i = 0; i < word_count; ++i) made[i] = QString::fromLatin1(texts[i].data(), qsizetype(texts[i].size()));
    return made;
  }();
  return strings.data();
}

const QString& qtext(Word word) { return qtexts()[size_t(word)]; }

}  // namespace SvgWords
