// The rows of a delimited table, read from pieces of every size: a cell is
// handed out where the bytes at hand hold it and takes its own text where
// it runs on past them, and either way a row reads the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OtherToolReading.h"
#include "PieceSource.h"
#include "input/table/TableRows.h"
#include "input/text/TextInput.h"

namespace {

using testing_support::PieceSource;

struct RowsCase {
  const char* name;
  std::string text;
  char delimiter;
  // The rows, their cells split by '|'.
  std::vector<std::string> rows;
};

void PrintTo(const RowsCase& row, std::ostream* os) { *os << row.name; }

std::string cellsOf(const TextFieldLine& row) {
  std::string text;
  for (size_t i = 0; i < row.count; ++i) text += (i ? "|" : "") + std::string(row[i].text());
  return text;
}

class TableRowsInPieces : public testing::TestWithParam<RowsCase> {};

TEST_P(TableRowsInPieces, ReadTheSameInPiecesOfAnySize) {
  const RowsCase& row = GetParam();
  for (size_t piece = 1; piece <= row.text.size(); ++piece) {
    PieceSource source(row.text, piece);
    TextInput input(source);
    TableRows rows(input, row.delimiter);
    TextFieldLine read;
    InputError error;
    std::vector<std::string> got;
    while (rows.next(read, error)) got.push_back(cellsOf(read));
    EXPECT_EQ(error.message, "") << "pieces of " << piece;
    EXPECT_EQ(got, row.rows) << "pieces of " << piece;
  }
}

const RowsCase cases[] = {
    {"PlainCells", "Source,Target,Weight\nn1,n22,1.5\nn333,n4,\n", ',', {"Source|Target|Weight", "n1|n22|1.5", "n333|n4|"}},
    {"QuotedCells", "\"a\",\"b,c\"\n\"\",\"d\"\"e\"\n", ',', {"a|b,c", "|d\"e"}},
    {"QuotesDoubledAtTheEnd", "\"x\"\"\";y\n", ';', {"x\"|y"}},
    {"LineBreaksInQuotes", "\"one\ntwo\",\"three\r\nfour\"\nz,w\n", ',', {"one\ntwo|three\r\nfour", "z|w"}},
    {"CrLfAndLoneCr", "a,b\r\nc,d\re,f\r", ',', {"a|b", "c|d", "e|f"}},
    {"QuotesBlanksAndSignsWithinCells", "New York,a\"b,-1,x-\n,,\"\"\n0123456789abcdef,-\n", ',',
     {"New York|a\"b|-1|x-", "||", "0123456789abcdef|-"}},
    {"BlanksAroundCells", "  a  ,\t b\t,  \"c\"  \n", ',', {"a|b|c"}},
    {"BlankLinesPassedOver", "a;b\n\n   \nc;d", ';', {"a|b", "c|d"}},
    {"BeyondAscii", "\xC3\xA9t\xC3\xA9,\"\xE6\x9D\xB1\"\nx\xC3\xA9,y\n", ',', {"\xC3\xA9t\xC3\xA9|\xE6\x9D\xB1", "x\xC3\xA9|y"}},
    {"Tabs", "a b\tc\n\td\n", '\t', {"a b|c", "|d"}},
    {"NoDelimiter", "one\ntwo\n", '\0', {"one", "two"}},
};

INSTANTIATE_TEST_SUITE_P(Tables, TableRowsInPieces, testing::ValuesIn(cases), testing_support::caseName<RowsCase>);

// The rows that tell a table's form are kept while those after them are read.
TEST(TableRows, AKeptRowOutlivesTheRowsReadAfterIt) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "n" + std::to_string(i) + ",\"m" + std::to_string(i) + "\"\n";
  PieceSource source(text, 7);
  TextInput input(source);
  TableRows rows(input, ',');
  InputError error;
  std::vector<TextFieldLine> kept;
  TextFieldLine read;
  while (rows.next(read, error)) {
    kept.push_back(read);
    kept.back().keep();
  }
  ASSERT_EQ(kept.size(), 1000u);
  for (int i = 0; i < 1000; i += 111)
    EXPECT_EQ(cellsOf(kept[i]), "n" + std::to_string(i) + "|m" + std::to_string(i));
}

}  // namespace
