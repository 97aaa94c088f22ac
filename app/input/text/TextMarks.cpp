#include "TextMarks.h"

namespace {

// Windows tools start UTF-8 text with its byte order mark.
constexpr std::string_view marks[] = {"\xEF\xBB\xBF"};

}  // namespace

namespace text_marks {

size_t markLength(std::string_view head) {
  for (std::string_view mark : marks)
    if (head.substr(0, mark.size()) == mark) return mark.size();
  return 0;
}

}  // namespace text_marks
