// The program's messages made from its failures and warnings: a fault of an
// input's content by its place, the program's own messages under its name,
// the input named where the message would not tell it otherwise.
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "failures/ProgramMessages.h"

namespace {

using program_messages::failureText;
using program_messages::warningText;

// Builds failures and warnings by hand and compares the text that failureText and warningText make
// of them with an exact line. A row joins a failure, the flag for a run over several inputs and
// the expected text, and one parameterised test goes through the rows. The helpers about and at
// fill in the input and the place on a copy, so rows can share a constant and differ in just the
// point they test.
struct Shown {
  const char* name;
  Failure failure;
  bool among_several;
  std::string text;
};

// Without this overload gtest would print a row as raw bytes beside a failed test.
void PrintTo(const Shown& row, std::ostream* os) { *os << row.name; }

Failure about(Failure failure, const std::string& input) {
  failure.input = input;
  return failure;
}

// The place decides the form of the message: with 1 and 63 it begins bad.graphml:1:63:, while the
// unreadable file, which has no place, is reported under the program's name.
Failure at(Failure failure, int64_t line, int64_t column) {
  failure.place = InputPosition{line, column};
  return failure;
}

const Failure content_fault = about(Failure(Failure::Kind::Input, "a <node> without an id"), "bad.graphml");
const Failure unreadable =
    about(Failure(Failure::Kind::Input, "cannot be read: No such file or directory", ENOENT), "a.graphml");
// The message already names the file written, so the input is added just when the flag says there
// are several.
const Failure unwritable =
    about(Failure(Failure::Kind::Output, "cannot write a.svg: No space left on device", ENOSPC), "a.graphml");

class FailureMessage : public testing::TestWithParam<Shown> {};

TEST_P(FailureMessage, IsWrittenAsTheProgramWritesIt) {
  EXPECT_EQ(failureText(GetParam().failure, GetParam().among_several), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FailureMessage,
    testing::Values(
        Shown{"FaultOfTheContentByItsPlace", at(content_fault, 1, 63), false, "bad.graphml:1:63: a <node> without an id"},
        Shown{"TheSamePlaceAmongSeveral", at(content_fault, 1, 63), true, "bad.graphml:1:63: a <node> without an id"},
        Shown{"StandardInputByItsName", at(about(content_fault, "-"), 2, 1), false,
              "<stdin>:2:1: a <node> without an id"},
        Shown{"AnInputThatCannotBeReadIsNamedAlone", unreadable, false,
              "velmora-export: a.graphml: cannot be read: No such file or directory"},
        Shown{"AWriteOfOneInputAlone", unwritable, false,
              "velmora-export: cannot write a.svg: No space left on device"},
        Shown{"AWriteAmongSeveralNamesItsInput", unwritable, true,
              "velmora-export: a.graphml: cannot write a.svg: No space left on device"},
        Shown{"TheRunAsAWholeAmongSeveral",
              Failure(Failure::Kind::Usage, "the inputs a.graphml and a.gexf would both be written to a.svg"), true,
              "velmora-export: the inputs a.graphml and a.gexf would both be written to a.svg"}),
    [](const testing::TestParamInfo<Shown>& info) { return std::string(info.param.name); });

TEST(WarningMessage, NamesItsInputOrTheProgram) {
  EXPECT_EQ(warningText(Warning{"a.graphml", "the file holds no node positions"}),
            "a.graphml: warning: the file holds no node positions");
  // A hyphen as the input is shown as stdin in angle brackets; the empty input below puts the
  // program's name in front instead.
  EXPECT_EQ(warningText(Warning{"-", "one node has no id"}), "<stdin>: warning: one node has no id");
  EXPECT_EQ(warningText(Warning{"", "cannot load the plug-in x.so: no such file"}),
            "velmora-export: warning: cannot load the plug-in x.so: no such file");
}

}  // namespace
