#ifndef TEXTMARKS_H
#define TEXTMARKS_H

#include <cstddef>
#include <string_view>

/// The marks that a text of a format that is not XML may start with and
/// that are no character of it: the drawing reader passes over them before
/// the format is told, so that no reader sees one.
namespace text_marks {

/// How many bytes at the start of the text are such a mark; 0 for none.
size_t markLength(std::string_view head);

}  // namespace text_marks

#endif
