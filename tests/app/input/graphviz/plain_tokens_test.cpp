// The fields of plain asked for as numbers: each is the field next() gives,
// with its text and place, whatever pieces the bytes come in; where it is
// read with its value, the value is the one its text reads as.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PieceSource.h"
#include "input/drawing/ValueSyntax.h"
#include "input/graphviz/PlainTokens.h"

namespace {

using testing_support::PieceSource;
using Token = PlainTokens::Token;

struct Field {
  Token::Kind kind;
  std::string text, port;
  bool quoted, html, has_port;
  int64_t line, column;
  bool operator==(const Field& other) const {
    return kind == other.kind && text == other.text && port == other.port && quoted == other.quoted &&
           html == other.html && has_port == other.has_port && line == other.line && column == other.column;
  }
};

void PrintTo(const Field& field, std::ostream* os) {
  *os << '"' << field.text << "\" at " << field.line << ":" << field.column;
}

Field fieldOf(const Token& token) {
  return {token.kind, std::string(token.text), token.port, token.quoted, token.html, token.has_port,
          token.at.line, token.at.column};
}

// Every field of the text, by next(), or by nextNumber(); how many of them came with their values.
std::vector<Field> fieldsOf(const std::string& text, size_t piece, bool as_numbers, size_t& values) {
  PieceSource source(text, piece);
  PlainTokens tokens(source);
  std::vector<Field> fields;
  values = 0;
  for (;;) {
    double value = 0;
    bool value_read = false;
    const Token& token = as_numbers ? tokens.nextNumber(value, value_read) : tokens.next();
    fields.push_back(fieldOf(token));
    if (value_read) {
      ++values;
      double expected = 0;
      ValueSyntax::ValueError error;
      EXPECT_TRUE(ValueSyntax::parseDouble(token.text, expected, error)) << fields.back().text;
      EXPECT_EQ(value, expected) << fields.back().text;
    }
    if (token.kind != Token::Kind::Field) return fields;
  }
}

struct Line {
  const char* name;
  std::string text;
  // How many of its fields come with their values when all its bytes are
  // at hand: none before the first field, which reads them.
  size_t values;
};

void PrintTo(const Line& row, std::ostream* os) { *os << row.name; }

class PlainNumbers : public testing::TestWithParam<Line> {};

TEST_P(PlainNumbers, AreTheFieldsNextGives) {
  size_t values = 0;
  for (size_t piece : {size_t(1), size_t(3), size_t(7), size_t(1) << 20}) {
    const std::vector<Field> fields = fieldsOf(GetParam().text, piece, false, values);
    EXPECT_EQ(fieldsOf(GetParam().text, piece, true, values), fields) << "pieces of " << piece;
  }
  EXPECT_EQ(values, GetParam().values);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PlainNumbers,
    testing::Values(
        Line{"Points", "edge a b 4 66.612 59.335 66.612 59.335 57.612 0.71333 57.612 0.71333 solid black\n", 9},
        Line{"BlanksAndBreaks", "  1\t\t-2.5 \r\n 3\n\n0.083333\f4\v5 ", 1},
        Line{"OtherForms", "1e3 .5 7. +2 - -- 12345678901234567 1.2.3 0x1F 4\n", 1},
        Line{"NumbersRunIntoOtherBytes", "1:p 2\"q\" 3<b> 4,5 6\xC3\xA9 7\x01 8\n", 1},
        Line{"QuotedAndHtml", "\"1.5\" <2> 3\n", 1},
        Line{"EndsWithoutABlank", "n 12.5 7", 1},
        Line{"BlanksBeforeABreak", "node n 3 \n 4\n", 1}),
    [](const testing::TestParamInfo<Line>& info) { return std::string(info.param.name); });

// A field given back comes again from nextNumber as from next().
TEST(PlainNumbers, GiveBackTheFieldGivenBack) {
  PieceSource source("x 4.5 6", 1 << 20);
  PlainTokens tokens(source);
  double value = 0;
  bool value_read = false;
  ASSERT_EQ(tokens.next().text, "x");
  ASSERT_EQ(tokens.nextNumber(value, value_read).text, "4.5");
  EXPECT_TRUE(value_read);
  tokens.giveBack();
  const Token& again = tokens.nextNumber(value, value_read);
  EXPECT_EQ(again.text, "4.5");
  EXPECT_EQ(again.at.column, 3);
  EXPECT_FALSE(value_read);
  EXPECT_EQ(tokens.nextNumber(value, value_read).text, "6");
}

}  // namespace
