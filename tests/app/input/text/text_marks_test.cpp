// The marks a text may start with that are no character of it.
#include <gtest/gtest.h>

#include "input/text/TextMarks.h"

namespace {

TEST(TextMarks, AByteOrderMarkOfUtf8IsAMark) {
  EXPECT_EQ(text_marks::markLength("\xEF\xBB\xBFgraph ["), 3u);
  EXPECT_EQ(text_marks::markLength("\xEF\xBB\xBF"), 3u);
}

TEST(TextMarks, AnythingElseIsNone) {
  for (const char* head : {"", "graph [", "\xEF\xBB", "\xEF\xBB graph", " \xEF\xBB\xBF", "\xFF\xFE*"})
    EXPECT_EQ(text_marks::markLength(head), 0u) << head;
}

}  // namespace
