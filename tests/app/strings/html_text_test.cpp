/*
 * Feeds small HTML documents to htmlToPlainText and compares the whole result with the expected
 * text, so a stray blank or line break at either end fails too. The rows cover dropped heads,
 * styles and comments, lines made from blocks and table rows, collapsed blanks and decoded
 * entities.
 */
#include <gtest/gtest.h>

#include <string>

#include "strings/HtmlText.h"

namespace {

struct Html {
  const char* name;
  std::string html;
  std::string text;
};

void PrintTo(const Html& row, std::ostream* os) { *os << row.name; }

class HelpAsPlainText : public testing::TestWithParam<Html> {};

TEST_P(HelpAsPlainText, KeepsTheTextAndItsLines) { EXPECT_EQ(htmlToPlainText(GetParam().html), GetParam().text); }

// In BlanksCollapsed the line feed and tab between the words become one space, and the <br/> and
// empty paragraph after them add no empty line: "one two\nthree". In Entities &#x263A; comes out
// as its three UTF-8 bytes.
INSTANTIATE_TEST_SUITE_P(
    Documents, HelpAsPlainText,
    testing::Values(
        Html{"PlainText", "just words", "just words"},
        Html{"HeadAndStyleDropped",
             "<!DOCTYPE html><html><head><style type=\"text/css\">.body { font-family: x; }</style></head>"
             "<body><p class=\"help\">The sentence.</p></body></html>",
             "The sentence."},
        Html{"TableRowsOnLinesCellsApart",
             "<table border=\"0\"><tr><td><b>type</b><td>ColorProperty</td></tr>"
             "<tr><td><b>default</b><td>viewColor</td></tr></table><p>Help.</p>",
             "type ColorProperty\ndefault viewColor\nHelp."},
        Html{"Entities", "a &lt;b&gt; &amp; &quot;c&quot; &#65;&#x263A;", "a <b> & \"c\" A\xe2\x98\xba"},
        Html{"UnknownEntityKept", "fish &chips; and &", "fish &chips; and &"},
        Html{"BlanksCollapsed", "<p>  one\n\t two  </p><br/><p></p>three", "one two\nthree"},
        Html{"Comment", "a<!-- <p>hidden</p> -->b", "ab"}),
    [](const testing::TestParamInfo<Html>& info) { return std::string(info.param.name); });

}  // namespace
