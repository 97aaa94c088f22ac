#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "input/drawing/NodeIds.h"

namespace {

// What the table must answer, kept the plain way.
class Model {
public:
  bool add(const std::string& id, vlm::node n) { return _ids.emplace(id, n).second; }
  vlm::node find(const std::string& id) const {
    const auto found = _ids.find(id);
    return found == _ids.end() ? vlm::node() : found->second;
  }

private:
  std::unordered_map<std::string, vlm::node> _ids;
};

struct IdCase {
  const char* name;
  // The ids of the nodes 0, 1, 2, ... in file order.
  std::vector<std::string> ids;
  // Ids looked up afterwards besides those, some of no node.
  std::vector<std::string> probes;
};

// Adds every id in turn and looks every id and probe up, after each add
// too, against the model.
void checkAgainstModel(const IdCase& c) {
  NodeIds table;
  Model model;
  std::vector<std::string> asked = c.ids;
  asked.insert(asked.end(), c.probes.begin(), c.probes.end());
  for (size_t i = 0; i < c.ids.size(); ++i) {
    const vlm::node n(static_cast<uint32_t>(i));
    ASSERT_EQ(table.add(c.ids[i], n), model.add(c.ids[i], n)) << "adding \"" << c.ids[i] << "\" as node " << i;
    for (const std::string& id : asked)
      ASSERT_EQ(table.find(id).id, model.find(id).id) << "\"" << id << "\" after node " << i;
  }
}

std::vector<std::string> numbers(const std::string& prefix, uint32_t from, uint32_t count) {
  std::vector<std::string> ids;
  for (uint32_t i = 0; i < count; ++i) ids.push_back(prefix + std::to_string(from + i));
  return ids;
}

template <typename... More>
std::vector<std::string> joined(std::vector<std::string> ids, const More&... more) {
  (ids.insert(ids.end(), more.begin(), more.end()), ...);
  return ids;
}

class NodeIdsTest : public testing::TestWithParam<IdCase> {};

TEST_P(NodeIdsTest, AnswersAsAPlainMap) { checkAgainstModel(GetParam()); }

const IdCase id_cases[] = {
    {"NumbersFromZero", numbers("", 0, 40), {"40", "00", "01", "-1", "1 ", " 1", "+1", "4294967295", ""}},
    {"NumbersFromOne", numbers("", 1, 40), {"0", "41", "01"}},
    {"PrefixAndPosition", numbers("n", 0, 40), {"n", "n40", "n01", "N1", "nn1", "n-1"}},
    {"LongerPrefixFromAnOffset", numbers("node_", 1000, 30), {"node_999", "node_1030", "node_", "node1000"}},
    {"ZerosLeadingTheFirstNumber", joined(std::vector<std::string>{"n007"}, numbers("n00", 8, 2),
                                          std::vector<std::string>{"n010", "n0010", "n7"}),
     {"n7", "n8", "n011"}},
    {"FirstIdWithoutNumber", joined(std::vector<std::string>{"root", "leaf"}, numbers("n", 2, 20)), {"n0", "n1"}},
    {"NumberOfAnotherPosition", {"n0", "n5", "n2", "n3", "n4", "n5", "n1"}, {"n6"}},
    {"NumberTakenBeforeItsPosition", {"n0", "n2", "n2", "n3"}, {}},
    {"NumberTakenAtItsPosition", {"n0", "n1", "n1", "n3", "n3"}, {}},
    {"NamesOnly", {"alice", "bob", "carol", "bob", "dave", "", "", "Alice"}, {"eve", "ALICE"}},
    {"NestedLikeGroups", {"n0", "n0::n0", "n0::n1", "n1", "n0::n0", "n2", "n1::n0"}, {"n0::n2", "n3"}},
    {"NumbersBeyondThirtyTwoBits", {"4294967294", "4294967295", "4294967296", "99999999999", "4294967295"},
     {"4294967297"}},
    {"NumbersInAnyOrder", {"n17", "n3", "n40", "n0", "n8", "n39", "n3", "n1000", "n2"}, {"n1", "n41", "n999"}},
    // A number beyond the positions the nodes so far allow is kept in the
    // table, and is still taken once they allow it.
    {"NumberBeyondThePositionsAllowed",
     {"n0", "n1048600", "n1", "n2", "n3", "n4", "n5", "n6", "n7", "n1048600", "n1048601"}, {"n1048602"}},
    {"NumberingFarFromZeroCountsFromItsFirst", numbers("", 3000000000u, 30), {"2999999999", "3000000030"}},
    // Numbers of four to eight digits are read a word at a time.
    {"FourToEightDigits", joined(numbers("n", 1000, 20), numbers("n", 99990, 20), numbers("n", 1234560, 20)),
     {"n1000 ", "n10a0", "n1/00", "n1:00", "n01000", "n100\xff", "n999", "n99999999", "n1234579", "n1234580",
      "n123456/", "n12345:7"}},
    {"EightDigitsFarFromZero", numbers("", 12345670, 20), {"1234567a", "12345690", "012345670", "1234567:", "1234567"}},
    {"DigitsOnlyAtTheEnd", {"a1b2", "a1b3", "a1b4", "a2b5", "a1b6"}, {"a1b5", "a1b2"}},
};

INSTANTIATE_TEST_SUITE_P(Ids, NodeIdsTest, testing::ValuesIn(id_cases),
                         [](const testing::TestParamInfo<IdCase>& info) { return std::string(info.param.name); });

// Many ids outside any numbering, so that the table grows many times and
// its slots collide; every one found again, none of the others.
TEST(NodeIdsGrowth, ManyNamesFoundAfterEveryGrowth) {
  NodeIds table;
  const uint32_t count = 50000;
  std::vector<std::string> ids;
  uint64_t state = 12345;
  for (uint32_t i = 0; i < count; ++i) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // Names of many lengths, some long enough to fill the arena's blocks unevenly.
    ids.push_back("v" + std::to_string(state >> 20) + std::string(i % 97 == 0 ? 5000 : i % 7, 'x'));
  }
  for (uint32_t i = 0; i < count; ++i) ASSERT_TRUE(table.add(ids[i], vlm::node(i))) << ids[i];
  for (uint32_t i = 0; i < count; ++i) ASSERT_EQ(table.find(ids[i]).id, i) << ids[i];
  for (uint32_t i = 0; i < count; i += 101) EXPECT_FALSE(table.add(ids[i], vlm::node(count + i)));
  EXPECT_FALSE(table.find("w" + ids[3]).isValid());
  // An id longer than a block of the arena.
  const std::string huge(1 << 20, 'h');
  EXPECT_TRUE(table.add(huge, vlm::node(count)));
  EXPECT_EQ(table.find(huge).id, count);
  EXPECT_EQ(table.find(ids[count - 1]).id, count - 1);
}

}  // namespace
