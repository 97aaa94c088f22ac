// The defaults in effect as scopes open and close, and what the grammar
// hands on of them: only what the handler reads, so that each statement
// costs what it holds, whatever defaults came before it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "input/bytes/ByteSource.h"
#include "input/dot/DotGraphHandler.h"
#include "input/dot/DotLexer.h"
#include "input/dot/DotParser.h"
#include "input/dot/DotScopes.h"

namespace {

// "name=value ..." of the defaults in effect, by name number.
std::string shown(DotAttributes attributes) {
  std::string text;
  for (const DotAttribute& a : attributes)
    text += (text.empty() ? "" : " ") + std::string(a.name) + "=" + std::string(a.value.text);
  return text;
}

DotAttribute attribute(uint32_t id, std::string_view name, std::string_view value) {
  return {id, name, {value, false, nullptr, 0}, 0};
}

TEST(DotScopes, AScopeSeesTheDefaultsAroundItAndPutsThemBackWhenItCloses) {
  DotScopes scopes;
  scopes.setDefault(DotKind::Node, attribute(0, "color", "red"));
  scopes.setDefault(DotKind::Node, attribute(1, "shape", "box"));
  bool made = false;
  const uint32_t inner = scopes.child("s", made);
  scopes.open(inner);
  EXPECT_EQ(shown(scopes.defaults(DotKind::Node)), "color=red shape=box");
  scopes.setDefault(DotKind::Node, attribute(0, "color", "blue"));
  scopes.setDefault(DotKind::Node, attribute(2, "width", "2"));
  EXPECT_EQ(shown(scopes.defaults(DotKind::Node)), "color=blue shape=box width=2");
  scopes.close();
  EXPECT_EQ(shown(scopes.defaults(DotKind::Node)), "color=red shape=box");
  EXPECT_EQ(scopes.depth(), 1u);
}

TEST(DotScopes, AnEmptyValueHidesTheOneFurtherOut) {
  DotScopes scopes;
  scopes.setDefault(DotKind::Edge, attribute(0, "color", "red"));
  bool made = false;
  scopes.open(scopes.child("", made));
  scopes.setDefault(DotKind::Edge, attribute(0, "color", ""));
  EXPECT_EQ(shown(scopes.defaults(DotKind::Edge)), "");
  scopes.close();
  EXPECT_EQ(shown(scopes.defaults(DotKind::Edge)), "color=red");
}

TEST(DotScopes, ASubgraphOpenedAgainTakesItsOwnDefaultsOverTheNewOnesAround) {
  DotScopes scopes;
  bool made = false;
  const uint32_t named = scopes.child("s", made);
  scopes.open(named);
  scopes.setDefault(DotKind::Node, attribute(0, "color", "blue"));
  scopes.close();
  scopes.setDefault(DotKind::Node, attribute(0, "color", "red"));
  scopes.setDefault(DotKind::Node, attribute(1, "shape", "box"));
  EXPECT_EQ(scopes.child("s", made), named);
  EXPECT_FALSE(made);
  scopes.open(named);
  EXPECT_EQ(shown(scopes.defaults(DotKind::Node)), "color=blue shape=box");
  scopes.close();
  EXPECT_EQ(shown(scopes.defaults(DotKind::Node)), "color=red shape=box");
}

TEST(DotScopes, KindsKeepTheirDefaultsApart) {
  DotScopes scopes;
  scopes.setDefault(DotKind::Node, attribute(0, "color", "red"));
  scopes.setDefault(DotKind::Graph, attribute(0, "bgcolor", "grey"));
  EXPECT_EQ(shown(scopes.defaults(DotKind::Node)), "color=red");
  EXPECT_EQ(shown(scopes.defaults(DotKind::Edge)), "");
  EXPECT_EQ(shown(scopes.defaults(DotKind::Graph)), "bgcolor=grey");
}

// Reads the attributes whose names do not start with x, and counts the
// defaults it is handed.
class Counting : public DotGraphHandler {
public:
  bool reads(DotKind, std::string_view name) const override { return name.substr(0, 1) != "x"; }
  bool beginGraph(bool, bool, const DotText&) override { return true; }
  uint32_t node(const DotText& name, bool& made) override {
    const auto found = _ids.emplace(std::string(name.text), uint32_t(_ids.size()));
    made = found.second;
    return found.first->second;
  }
  bool nodeStatement(uint32_t, const DotText&, DotAttributes defaults, DotAttributes) override {
    for (const DotAttribute& a : defaults) ++handed[std::string(a.name)];
    return true;
  }
  uint32_t edge(uint32_t, uint32_t, const DotText&) override { return edges++; }
  bool edgeStatement(uint32_t, DotAttributes defaults, DotAttributes, DotAttributes) override {
    for (const DotAttribute& a : defaults) ++handed[std::string(a.name)];
    return true;
  }
  bool beginSubgraph(uint32_t, const DotText&, bool, DotAttributes) override { return true; }
  bool graphStatement(uint32_t, DotAttributes) override { return true; }
  bool endSubgraph(uint32_t) override { return true; }
  bool endGraph() override { return true; }

  uint32_t edges = 0;
  std::map<std::string, int> handed;

private:
  std::map<std::string, uint32_t> _ids;
};

TEST(DotParser, HandsOnOnlyTheDefaultsTheHandlerReads) {
  // Each node follows a default of a new name: had they all been handed
  // on, the thousandth node would take a thousand.
  std::string text = "digraph {\n";
  constexpr int count = 1000;
  for (int i = 0; i < count; ++i)
    text += "node [x" + std::to_string(i) + "=1, color=c" + std::to_string(i) + "]; n" + std::to_string(i) +
            "; edge [x" + std::to_string(i) + "=2]; n" + std::to_string(i) + " -> m;\n";
  text += "}\n";
  MemorySource source(text);
  DotLexer lexer(source);
  Counting counting;
  DotParser parser(lexer, counting);
  ASSERT_TRUE(parser.parse()) << parser.error().message;
  // Every node its label and colour; m, made by the first edge, too.
  EXPECT_EQ(counting.handed, (std::map<std::string, int>{{"color", count + 1}, {"label", count + 1}}));
}

}  // namespace
