// Every fault of a JSON drawing with its place: the line and the column (in
// characters) of the byte where the text stops being JSON, or of the value
// or element at fault.
#include <gtest/gtest.h>

#include <string>

#include <vlm/Graph.h>

#include "OtherToolReading.h"

namespace {

using testing_support::faultOf;

using Fault = testing_support::TextFault;

// Each row is a name, a text and the one fault expected of it. The four lists below, Syntax,
// Structure, GivenTwice and Values, all run through the single test of this suite, and the bounds
// and places that need long texts built in code have tests of their own after them. A reading
// stops at its first fault, so a row's text should hold nothing wrong before the place it names.
class JsonFault : public testing::TestWithParam<Fault> {};

// The whole line is compared, place and wording, as "line:column: message", both counted from 1. A
// change to a message in the reader therefore has to be made in the rows too.
TEST_P(JsonFault, SaysWhatAndWhere) { EXPECT_EQ(faultOf(GetParam().text), GetParam().fault); }

// Kept without a place, since the rows put their own before it: 1:1 where the document as a whole
// fits no form, 2:3 where the first node shows it.
const char* const none_of_the_forms =
    "this JSON is none of the forms read: Cytoscape's elements (\"elements\", or an array of elements with \"data\"), "
    "networkx's node-link data (\"nodes\" with an \"id\", and \"links\") or graphology's (\"nodes\" with a \"key\", "
    "and \"edges\")";

INSTANTIATE_TEST_SUITE_P(
    Syntax, JsonFault,
    testing::Values(
        Fault{"TwoCommas", "{\"nodes\": [],,\n \"links\": []}", "1:14: expected the name of a member, in double quotes"},
        Fault{"MissingComma", "{\"nodes\": [\n  {\"id\": \"a\"}\n  {\"id\": \"b\"}]}",
              "3:3: expected \",\" or \"]\" after the item of the array"},
        Fault{"MissingColon", "{\"nodes\" []}", "1:10: expected \":\" after the name of the member"},
        Fault{"ObjectNotClosed", "{\"nodes\": [{\"id\": \"a\"]}",
              "1:22: expected \",\" or \"}\" after the member"},
        Fault{"TrailingComma", "{\"nodes\": [{\"id\": \"a\",}]}",
              "1:23: expected the name of a member, in double quotes"},
        Fault{"SingleQuotes", "{\"nodes\": ['a']}",
              "1:12: expected a JSON value: an object, an array, a string, a number, true, false or null"},
        Fault{"NaN", "{\"nodes\": [{\"id\": \"a\", \"x\": NaN}]}",
              "1:29: expected a JSON value: an object, an array, a string, a number, true, false or null"},
        Fault{"BadLiteral", "{\"nodes\": [{\"id\": \"a\", \"c\": tru}]}",
              "1:32: expected a JSON value: an object, an array, a string, a number, true, false or null"},
        Fault{"StringNotClosed", "{\"nodes\": [{\"id\": \"a", "1:21: the string has no closing double quote"},
        Fault{"ControlCharacterInString", "{\"nodes\": [{\"id\": \"a\tb\"}]}",
              "1:21: a control character in a string, which JSON writes as an escape such as \\n, \\t or \\u0001"},
        Fault{"UnknownEscape", "{\"nodes\": [{\"id\": \"a\\qb\"}]}",
              "1:21: an escape that JSON does not have: escapes are \\\", \\\\, \\/, \\b, \\f, \\n, \\r, \\t and \\u"},
        Fault{"ShortUnicodeEscape", "{\"nodes\": [{\"id\": \"\\u12\"}]}",
              "1:20: expected four hexadecimal digits after \\u"},
        Fault{"LoneSurrogate", "{\"nodes\": [{\"id\": \"\\ud800x\"}]}",
              "1:20: a \\u escape of half a surrogate pair, without its other half"},
        Fault{"InvalidUtf8", "{\"nodes\": [{\"id\": \"\xC3\xA9t\xE9\"}]}",
              "1:22: a byte that is no part of UTF-8, as JSON is written"},
        Fault{"NumberWithoutFraction", "{\"nodes\": [{\"id\": 1.}]}", "1:21: expected a digit after the decimal point"},
        Fault{"NumberWithoutExponent", "{\"nodes\": [{\"id\": 1e+}]}", "1:22: expected a digit in the exponent"},
        Fault{"NumberBeyondDouble", "{\"nodes\": [{\"id\": \"a\", \"x\": 1e999}]}", "1:29: the number is too large"},
        Fault{"TextAfterTheDocument", "{\"nodes\": []}\n\n  {}", "3:3: text after the end of the JSON document"},
        Fault{"NulByteAfterTheDocument", std::string("{\"nodes\": []}\0 junk", 19),
              "1:14: a NUL byte, which JSON does not allow"},
        Fault{"NulByteInAString", std::string("{\"nodes\": [{\"id\": \"a\0\"}]}", 25),
              "1:21: a NUL byte, which JSON does not allow"},
        Fault{"ColumnsCountCharactersNotBytes", "{\"nodes\": [{\"id\": \"\xC3\xA9\xE6\x9D\xB1\xF0\x9F\x8C\xB3\" x}]}",
              "1:25: expected \",\" or \"}\" after the member"},
        Fault{"ColumnsAfterAByteOrderMark", "\xEF\xBB\xBF{\"nodes\" 1}", "1:10: expected \":\" after the name of the member"},
        Fault{"LinesOfCrLfAndLoneCr", "{\r\n\"nodes\":\r[\r\n\r\n1]}", "5:1: a node is an object, not a number"}),
    testing_support::caseName<Fault>);

// A value of the wrong kind is reported at the value, a missing member at the start of its
// element. In IndexBeyondTheNodes the source 0 passes although no id is "0", since a number can
// stand for a node's index; with one node, the target 1 is out of range. An edge that comes after
// the array of nodes is faulted at the end it names wrongly, 2:27. In a flat list a later element
// could still be that node, so the edge is judged after the list is read, and only its own start,
// 2:2, is given.
INSTANTIATE_TEST_SUITE_P(
    Structure, JsonFault,
    testing::Values(
        Fault{"AScalarDocument", "[\"x\"]", "1:2: an element is an object, not a string"},
        Fault{"ObjectOfNoForm", "{\"name\": \"g\",\n \"vertices\": []}", std::string("1:1: ") + none_of_the_forms},
        Fault{"NodeOfNoForm", "{\"nodes\": [\n  {\"name\": \"a\"}]}", std::string("2:3: ") + none_of_the_forms},
        Fault{"NodesNotAList", "{\"nodes\": {\"a\": 1}}", "1:11: \"nodes\" is an array, not an object"},
        Fault{"LinksNotAList", "{\"nodes\": [], \"links\": 3}", "1:24: \"links\" is an array, not a number"},
        Fault{"ElementsNotAnObjectOrList", "{\"elements\": \"none\"}",
              "1:14: \"elements\" is an object or an array, not a string"},
        Fault{"NodeNotAnObject", "{\"nodes\": [{\"id\": \"a\"}, [\"b\"]]}", "1:25: a node is an object, not an array"},
        Fault{"EdgeNotAnObject", "{\"nodes\": [], \"edges\": [true]}", "1:25: an edge is an object, not a boolean"},
        Fault{"NodeLinkNodeWithoutId", "{\"nodes\": [{\"id\": \"a\"},\n {\"x\": 1}]}",
              "2:2: a node without an \"id\""},
        Fault{"NodeLinkIdOfAList", "{\"links\": [], \"nodes\": [{\"id\": [1]}]}",
              "1:32: a node's id is a string or a number, not an array"},
        Fault{"IdTwice", "{\"nodes\": [{\"id\": \"a\"},\n  {\"id\": \"a\"}]}", "2:10: a second node with the id \"a\""},
        Fault{"NumberAndStringIdsAreOneText", "{\"nodes\": [{\"id\": 1}, {\"id\": \"1\"}]}",
              "1:30: a second node with the id \"1\""},
        Fault{"EdgeWithoutTarget", "{\"nodes\": [{\"id\": \"a\"}],\n \"links\": [{\"source\": \"a\"}]}",
              "2:12: an edge without a target"},
        Fault{"EdgeEndOfAnObject", "{\"nodes\": [{\"id\": \"a\"}], \"links\": [{\"source\": {}, \"target\": \"a\"}]}",
              "1:47: the edge's source is a string or a number, not an object"},
        Fault{"EdgeNamingNoNode", "{\"nodes\": [{\"id\": \"a\"}], \"links\": [\n{\"source\": \"a\", \"target\": \"ghost\"}]}",
              "2:27: the edge's target \"ghost\" is no node of the file"},
        Fault{"IndexBeyondTheNodes", "{\"nodes\": [{\"id\": \"a\"}], \"links\": [{\"source\": 0, \"target\": 1}]}",
              "1:60: the edge's target \"1\" is no node of the file"},
        Fault{"EdgeBeforeTheNodesNamingNoNode",
              "[{\"data\": {\"id\": \"b\"}},\n {\"data\": {\"source\": \"a\", \"target\": \"b\"}},\n {\"data\": {\"id\": \"c\"}}]",
              "2:2: the edge's source \"a\" is no node of the file"},
        Fault{"GraphologyNodeWithoutKey", "{\"nodes\": [{\"key\": \"a\"}, {\"attributes\": {}}]}",
              "1:26: a node without a \"key\""},
        Fault{"GraphologyAttributesNotAnObject", "{\"nodes\": [{\"key\": \"a\", \"attributes\": [1]}]}",
              "1:39: \"attributes\" is an object, not an array"},
        Fault{"CytoscapeNodeWithoutId", "{\"elements\": {\"nodes\": [{\"data\": {\"name\": \"a\"}}]}}",
              "1:25: a node without data.id"},
        Fault{"CytoscapeDataNotAnObject", "{\"elements\": {\"nodes\": [{\"data\": \"a\"}]}}",
              "1:34: \"data\" is an object, not a string"},
        Fault{"CytoscapeEdgeWithoutData", "{\"elements\": {\"nodes\": [], \"edges\": [{\"group\": \"edges\"}]}}",
              "1:38: an edge without data"},
        Fault{"CytoscapeGroupOfNoKind", "[{\"group\": \"node\", \"data\": {\"id\": \"a\"}}]",
              "1:12: an element's group is \"nodes\" or \"edges\", not \"node\""},
        Fault{"CytoscapePositionOfAString",
              "{\"elements\": {\"nodes\": [{\"data\": {\"id\": \"a\"}, \"position\": {\"x\": 1, \"y\": \"2\"}}]}}",
              "1:73: the position's y is a number, not a string"}),
    testing_support::caseName<Fault>);

// The end of the message only; rows put the place and the member's name before it. The place is
// that of the second name, not of its value: in MemberOfANode the second "x" is at column 32. Ids
// given twice have another message and are placed at the id's value.
const char* const second_member = " in this object: readers differ on which of the two counts";

// A node of that many members m0, m1... and one more on a line of its own.
std::string manyMembers(int count, const std::string& more) {
  std::string members;
  // Every member ends in a comma and a space, so the one put after them needs no comma before it
  // and none may follow it.
  for (int i = 0; i < count; ++i) members += "\"m" + std::to_string(i) + "\": " + std::to_string(i) + ", ";
  // The line break puts the added member at 2:1 however many come before it, so the expected place
  // does not change with the count. With 30 members, m0 to m29, the added "m3" repeats the fourth.
  return "{\"nodes\": [{\"id\": \"a\", " + members + "\n" + more + "}], \"links\": []}";
}

// What JavaScript and Python read as the last of two, other readers as the
// first, or as one: refused at the second.
INSTANTIATE_TEST_SUITE_P(
    GivenTwice, JsonFault,
    testing::Values(
        Fault{"MemberOfANode", "{\"nodes\": [{\"id\": \"a\", \"x\": 1, \"x\": 2}], \"links\": []}",
              std::string("1:32: a second member \"x\"") + second_member},
        Fault{"MemberOfAMemberOfANode", "{\"nodes\": [{\"id\": \"a\", \"data\": {\"w\": 1,\n  \"w\" : 2}}], \"links\": []}",
              std::string("2:3: a second member \"w\"") + second_member},
        Fault{"MemberOfAnObjectOfMany", manyMembers(30, "\"m3\": 0"),
              std::string("2:1: a second member \"m3\"") + second_member},
        Fault{"CytoscapeId", "{\"elements\": {\"nodes\": [{\"data\": {\"id\": \"a\", \"id\": \"b\"}}]}}",
              std::string("1:46: a second member \"id\"") + second_member},
        Fault{"NameWithAnEscapedQuote", "{\"nodes\": [{\"id\": \"a\", \"q\\\"\": 1, \"q\\\"\": 2}], \"links\": []}",
              std::string("1:34: a second member \"q\"\"") + second_member},
        Fault{"MemberOfTheDocument", "{\"nodes\": [], \"graph\": {},\n \"graph\": {}, \"links\": []}",
              std::string("2:2: a second member \"graph\"") + second_member},
        Fault{"NodesInOneObject", "{\"nodes\": [{\"id\": \"a\"}], \"nodes\": [{\"id\": \"b\"}], \"links\": []}",
              std::string("1:26: a second member \"nodes\"") + second_member},
        Fault{"NodesInTheElements", "{\"elements\": {\"nodes\": [], \"edges\": [], \"nodes\": []}}",
              std::string("1:41: a second member \"nodes\"") + second_member},
        Fault{"ArrayOfNodesBesideTheElements", "{\"nodes\": [{\"id\": \"a\"}], \"elements\": {\"nodes\": []}}",
              "1:48: a second array of nodes, after the one at 1:11: a drawing holds its nodes in one array, and its "
              "edges"},
        Fault{"EdgesAndLinks", "{\"nodes\": [], \"links\": [], \"edges\": []}",
              "1:37: a second array of edges, after the one at 1:24: a drawing holds its nodes in one array, and its "
              "edges"},
        Fault{"NodeLinkId", "{\"nodes\": [{\"id\": \"a\"}, {\"id\": \"b\"},\n {\"id\": \"a\"}], \"links\": []}",
              "2:9: a second node with the id \"a\""},
        Fault{"NodeLinkIdAfterItsEdge",
              "{\"links\": [{\"source\": \"a\", \"target\": \"b\"}],\n \"nodes\": [{\"id\": \"a\"}, {\"id\": \"b\"}, {\"id\": \"a\"}]}",
              "2:45: a second node with the id \"a\""},
        Fault{"NumberIdWrittenAnotherWay", "{\"nodes\": [{\"id\": 1}, {\"id\": 1.0}], \"links\": []}",
              "1:30: a second node with the id \"1\""},
        Fault{"GraphologyKey", "{\"nodes\": [{\"key\": \"a\"}, {\"key\": \"a\"}], \"edges\": []}",
              "1:34: a second node with the id \"a\""},
        Fault{"CytoscapeListId", "[{\"data\": {\"id\": \"a\"}}, {\"data\": {\"id\": \"a\"}}]",
              "1:41: a second node with the id \"a\""}),
    testing_support::caseName<Fault>);

// These numbers are good JSON and fit a double, unlike the 1e999 above, which is refused as a
// number already. Here the bound on coordinates refuses them, on the negative side as well. The
// message quotes the number as the file writes it, and names a nested one by its path,
// "position.x".
INSTANTIATE_TEST_SUITE_P(
    Values, JsonFault,
    testing::Values(
        Fault{"CoordinateBeyondTheBound", "{\"nodes\": [{\"id\": \"a\", \"x\": 0,\n \"y\": -2e36}]}",
              "2:7: the value \"-2e36\" of \"y\": coordinates and sizes are within -1e+36 to 1e+36"},
        Fault{"CytoscapePositionBeyondTheBound",
              "{\"elements\": {\"nodes\": [{\"data\": {\"id\": \"a\"}, \"position\": {\"x\": 1e37}}]}}",
              "1:65: the value \"1e37\" of \"position.x\": coordinates and sizes are within -1e+36 to 1e+36"}),
    testing_support::caseName<Fault>);

// What grows with the file is bounded: nesting, a value's length, an element's.
TEST(JsonBounds, NestingBeyondTheBoundIsRefusedAtItsBracket) {
  // The outer object counts as a level: with 999 arrays in it the depth is exactly 1000, the
  // deepest allowed. The "nodes" member is there so that the document is of a known form and can
  // be read to its end.
  const std::string deep = "{\"graph\": " + std::string(999, '[') + std::string(999, ']') + ", \"nodes\": []}";
  EXPECT_EQ(faultOf(deep), "read without a fault");
  // One array more makes 1001 levels. The text before the brackets takes 10 columns, so the
  // thousandth bracket is at 1010. The document needs no nodes here, as it is refused before its
  // form matters.
  const std::string deeper = "{\"graph\": " + std::string(1000, '[') + std::string(1000, ']') + "}";
  EXPECT_EQ(faultOf(deeper), "1:1010: the document nests objects and arrays deeper than 1000");
}

TEST(JsonBounds, AValueBeyond16MiBIsRefusedAtItsStart) {
  // Exactly 16 MiB, or 16777216 bytes, the longest that is allowed; the extra x in the first text
  // below takes it one byte over.
  const std::string label(size_t(16) << 20, 'x');
  // Column 33 is the opening quote of the label, so the place is known only if it is kept from
  // before the long string.
  EXPECT_EQ(faultOf("{\"nodes\": [{\"id\": \"a\", \"label\": \"" + label + "x\"}]}"),
            "1:33: the string is longer than 16 MiB, the longest value read");
  // The same bound holds for a member beside the nodes, here with 48 MiB, but the message speaks
  // of a value instead of a string.
  EXPECT_EQ(faultOf("{\"graph\": \"" + label + label + label + "\"}"),
            "1:11: the value is longer than 16 MiB, the longest value read");
}

TEST(JsonBounds, AnElementBeyond32MiBIsRefusedAtItsStart) {
  // Each string is 12 MiB, under the bound of 16 for one value, so only the bound on the element
  // can refuse the text. Two would make 24 MiB and fit; the third makes 36.
  const std::string label(size_t(12) << 20, 'x');
  EXPECT_EQ(faultOf("{\"nodes\": [{\"id\": \"a\"},\n {\"a\": \"" + label + "\", \"b\": \"" + label + "\", \"c\": \"" +
                    label + "\"}]}"),
            "2:2: the element takes more than 32 MiB of the file, the most one node, edge or rule of a style may take");
}

// Places are counted through the whole text, across the pieces it is read in.
TEST(JsonPlaces, AreCountedAcrossPiecesOnOneLongLine) {
  std::string text = "{\"nodes\": [";
  // 30000 nodes make about 980000 bytes without a line break, so the text should not fit in one
  // piece. Each label is one character of two bytes, which sets the count of bytes and that of
  // characters further apart with every node.
  for (int i = 0; i < 30000; ++i) text += "{\"id\": \"n" + std::to_string(i) + "\", \"label\": \"\xC3\xA9\"}, ";
  // The columns taken so far: the size in bytes less one for each é. It has to be taken before the
  // last node is added.
  const size_t characters = text.size() - 30000;
  // Repeats the id of the very first node, so the fault comes only at the end of the text and
  // needs the ids of all pieces to be remembered.
  text += "{\"id\": \"n0\"}]}";
  // The opening quote of "n0" is the eighth character of the last node, after the brace, "id", the
  // colon and a space. That makes the column 948901 + 8 = 948909.
  EXPECT_EQ(faultOf(text), "1:" + std::to_string(characters + 8) + ": a second node with the id \"n0\"");
}

}  // namespace
