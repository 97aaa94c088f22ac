// The grammar against Graphviz's own reader, cgraph, as the judge: for every
// DOT file of the tests and the examples (and Graphviz's example graphs,
// where Debian's graphviz-doc put them), both read the same nodes in the
// same order, the same edges in the same order, and every node's, edge's
// and named subgraph's attributes, defaults included.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#ifdef VLM_HAVE_CGRAPH
#include <graphviz/cgraph.h>
#endif

#include "input/bytes/ByteSource.h"
#include "input/bytes/InputOpening.h"
#include "input/dot/DotGraphHandler.h"
#include "input/dot/DotLexer.h"
#include "input/dot/DotParser.h"

#include "TestFolders.h"

#ifdef VLM_HAVE_CGRAPH
// cgraph keeps a few allocations for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libcgraph.so\nleak:libcdt.so\n"; }
#endif

namespace fs = std::filesystem;

namespace {

using Attributes = std::map<std::string, std::string>;

// Each DOT file is read twice into the same plain Graph, once by DotParser telling a Recording
// what it finds and once by cgraph, whose finished graph is then walked. The two Graphs are
// compared piece by piece: nodes and edges by index, so that their order counts, and subgraphs by
// the path of names that leads to them. Both sides drop empty values, so an attribute set to
// nothing equals one that was never set. Where cgraph was not there at build time, the test skips
// itself.
struct Edge {
  std::string tail, head, key;
  Attributes attributes;
};

// What a graph holds, as both readers are asked for it: HTML strings in
// < >, empty values left out.
struct Graph {
  bool directed = false, strict = false;
  // nodes and node_attributes run in parallel: the index of a node is the id that Recording hands
  // to the parser.
  std::vector<std::string> nodes;
  std::vector<Attributes> node_attributes;
  std::vector<Edge> edges;
  // Keyed by the names from the outermost subgraph down, as in "/outer/inner". The graph itself
  // stands under Recording::root, which has no leading slash and so cannot meet the path of a
  // subgraph.
  std::map<std::string, Attributes> subgraphs;
};

std::string shownValue(std::string_view text, bool html) {
  return html ? "<" + std::string(text) + ">" : std::string(text);
}

// A later value replaces an earlier one of the same name, so callers add the weakest source first.
void add(Attributes& into, DotAttributes attributes) {
  for (const DotAttribute& a : attributes) into[std::string(a.name)] = shownValue(a.value.text, a.value.html);
}

// Runs only when all attributes are in: an empty value must first override a default. With the
// default color=red and then color="", dropping early would leave red standing.
void dropEmpty(Attributes& attributes) {
  for (auto it = attributes.begin(); it != attributes.end();) it = it->second.empty() ? attributes.erase(it) : ++it;
}

// Records what the grammar tells, as cgraph would hold it.
class Recording : public DotGraphHandler {
public:
  // Slot 0 belongs to the graph itself. Its empty path makes the path of a top-level subgraph s
  // come out as "/s".
  explicit Recording(Graph& graph) : _graph(graph) { _paths.push_back(""); }

  bool beginGraph(bool strict, bool directed, const DotText&) override {
    _graph.strict = strict;
    _graph.directed = directed;
    return true;
  }
  uint32_t node(const DotText& name, bool& made) override {
    const std::string key(name.text);
    const auto found = _ids.find(key);
    made = found == _ids.end();
    if (!made) return found->second;
    // The id is the count before the push, which is the index the new node is about to get.
    _ids[key] = uint32_t(_graph.nodes.size());
    _graph.nodes.push_back(key);
    _graph.node_attributes.emplace_back();
    return uint32_t(_graph.nodes.size() - 1);
  }
  bool nodeStatement(uint32_t node, const DotText&, DotAttributes defaults, DotAttributes attributes) override {
    // Defaults go in first, so that the statement's own values win over them.
    add(_graph.node_attributes[node], defaults);
    add(_graph.node_attributes[node], attributes);
    return true;
  }
  // Appends an edge at each call without looking for an equal one. The index returned is the
  // number by which edgeStatement finds the edge again.
  uint32_t edge(uint32_t tail, uint32_t head, const DotText& key) override {
    _graph.edges.push_back({_graph.nodes[tail], _graph.nodes[head], std::string(key.text), {}});
    return uint32_t(_graph.edges.size() - 1);
  }
  bool edgeStatement(uint32_t edge, DotAttributes defaults, DotAttributes ports, DotAttributes attributes) override {
    // From weakest to strongest: a port written on the edge overrides a default of the same name,
    // and an attribute in the brackets overrides both.
    for (DotAttributes part : {defaults, ports, attributes}) add(_graph.edges[edge].attributes, part);
    return true;
  }
  bool beginSubgraph(uint32_t subgraph, const DotText& name, bool made, DotAttributes inherited) override {
    // The path and the inherited attributes are taken only when the subgraph is new; one that is
    // opened again keeps what it has and is merely put on the stack.
    if (made) {
      // The resize has to come before parent is bound, since growing the vector may move its
      // strings and leave the reference dangling.
      if (subgraph >= _paths.size()) _paths.resize(subgraph + 1);
      const std::string& parent = _paths[_open.empty() ? 0 : _open.back()];
      // A subgraph within an anonymous one has no name to be found by.
      _paths[subgraph] = name.text.empty() || (!_open.empty() && parent.empty()) ? "" : parent + "/" + std::string(name.text);
      // An empty path marks a subgraph that cannot be named, and nothing is recorded for it: b
      // within a gives "/a/b", while b within an anonymous subgraph gives "".
      if (!_paths[subgraph].empty()) add(_graph.subgraphs[_paths[subgraph]], inherited);
    }
    // Anonymous and reopened subgraphs are pushed too, because endSubgraph pops once for each
    // without asking which kind it closes.
    _open.push_back(subgraph);
    return true;
  }
  bool graphStatement(uint32_t subgraph, DotAttributes attributes) override {
    // The graph's own path is empty like that of an anonymous subgraph, so number 0 is told apart
    // before the test for emptiness. The mixed operands make a temporary string, which the
    // reference keeps alive.
    const std::string& path = subgraph == 0 ? root : _paths[subgraph];
    if (!path.empty()) add(_graph.subgraphs[path], attributes);
    return true;
  }
  bool endSubgraph(uint32_t) override {
    _open.pop_back();
    return true;
  }
  bool endGraph() override {
    for (Attributes& attributes : _graph.node_attributes) dropEmpty(attributes);
    for (Edge& edge : _graph.edges) dropEmpty(edge.attributes);
    for (auto& entry : _graph.subgraphs) dropEmpty(entry.second);
    return true;
  }

  static constexpr const char* root = "(root)";

private:
  Graph& _graph;
  std::map<std::string, uint32_t> _ids;
  std::vector<std::string> _paths;
  std::vector<uint32_t> _open;
};

std::string fileBytes(const fs::path& path) {
  std::string problem;
  // The bytes come out inflated, so a .dot.gz reaches both readers as plain DOT text.
  std::unique_ptr<ByteSource> source = openDrawing(path.string(), problem);
  // A file that cannot be opened gives an empty text, which the test then reports as a failure
  // with the path.
  if (!source) return {};
  std::string bytes;
  char buffer[65536];
  for (ptrdiff_t got; (got = source->read(buffer, sizeof buffer)) > 0;) bytes.append(buffer, size_t(got));
  return bytes;
}

testing::AssertionResult readOurs(const std::string& text, Graph& graph) {
  MemorySource source(text);
  DotLexer lexer(source);
  Recording recording(graph);
  DotParser parser(lexer, recording);
  if (parser.parse()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << parser.error().position.line << ":" << parser.error().position.column << ": "
                                     << parser.error().message;
}

#ifdef VLM_HAVE_CGRAPH

// cgraph keeps the bytes of the file; the grammar gives UTF-8, from Latin-1
// where the graph says charset=latin1 and for stray bytes that are no UTF-8.
class Utf8 {
public:
  explicit Utf8(bool latin1) : _latin1(latin1) {}
  std::string operator()(const char* text) const {
    std::string out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    for (size_t i = 0; p[i];) {
      // Under Latin-1 the length stays 0, so that every byte from 0x80 up is converted by itself,
      // even where two neighbours would happen to form valid UTF-8.
      const size_t length = _latin1 ? 0 : valid(p + i);
      if (p[i] < 0x80 || length) {
        const size_t take = p[i] < 0x80 ? 1 : length;
        out.append(text + i, take);
        i += take;
      } else {
        // A Latin-1 byte becomes two bytes of UTF-8: 0xE9 gives 0xC0|3 = 0xC3 and then 0x80|0x29 =
        // 0xA9, which is é.
        out += char(0xC0 | (p[i] >> 6));
        out += char(0x80 | (p[i] & 0x3F));
        ++i;
      }
    }
    return out;
  }

private:
  static size_t valid(const unsigned char* p) {
    size_t length = p[0] >= 0xF0 && p[0] <= 0xF4 ? 4 : p[0] >= 0xE0 ? 3 : p[0] >= 0xC2 && p[0] <= 0xDF ? 2 : 0;
    // The NUL that ends the text is no continuation byte, so a sequence cut off by the end returns
    // 0 before anything beyond it is read.
    for (size_t i = 1; i < length; ++i)
      if ((p[i] & 0xC0) != 0x80) return 0;
    return length;
  }
  bool _latin1;
};

Attributes attributesOf(Agraph_t* root, void* object, int kind, const Utf8& utf8) {
  Attributes attributes;
  // The declarations are listed from the root, where each attribute of the kind is known with its
  // default; agxget then gives the object's own value or that default. This is how defaults come
  // to be included.
  for (Agsym_t* sym = agnxtattr(root, kind, nullptr); sym; sym = agnxtattr(root, kind, sym)) {
    char* value = agxget(object, sym);
    if (value && *value) attributes[utf8(sym->name)] = shownValue(utf8(value), aghtmlstr(value));
  }
  return attributes;
}

// Goes down depth first and extends the path by one name at each level. An anonymous subgraph is
// skipped with all it holds, as Recording gives no path to anything inside one.
void subgraphsOf(Agraph_t* root, Agraph_t* graph, const std::string& path, const Utf8& utf8, Graph& into) {
  for (Agraph_t* sub = agfstsubg(graph); sub; sub = agnxtsubg(sub)) {
    const std::string name = utf8(agnameof(sub));
    // cgraph names an anonymous subgraph %N.
    if (name.empty() || name[0] == '%') continue;
    const std::string sub_path = path + "/" + name;
    Attributes attributes = attributesOf(root, sub, AGRAPH, utf8);
    if (!attributes.empty()) into.subgraphs[sub_path] = attributes;
    subgraphsOf(root, sub, sub_path, utf8, into);
  }
}

bool namesLatin1(const char* charset) {
  // The charset is null when the graph declares none, and then counts as not Latin-1.
  std::string name = charset ? charset : "";
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* latin1 : {"latin-1", "latin1", "l1", "iso-8859-1", "iso_8859-1", "iso8859-1", "iso-ir-100"})
    if (name == latin1) return true;
  return false;
}

testing::AssertionResult readCgraph(std::string text, Graph& graph) {
  // Graphviz's programs give every graph the node label \N before they read it.
  static const bool proto = [] {
    char label[] = "label", name[] = "\\N";
    // Given no graph, agattr sets the default for graphs made afterwards, so this has to run
    // before agmemread; the static makes it run once for the process.
    agattr(nullptr, AGNODE, label, name);
    return true;
  }();
  (void)proto;
  Agraph_t* root = agmemread(&text[0]);
  if (!root) return testing::AssertionFailure() << "cgraph does not read it";
  char charset_name[] = "charset";
  // The charset is settled first because every name and value below is converted by it.
  const Utf8 utf8(namesLatin1(agget(root, charset_name)));
  graph.directed = agisdirected(root);
  graph.strict = agisstrict(root);
  for (Agnode_t* n = agfstnode(root); n; n = agnxtnode(root, n)) {
    graph.nodes.push_back(utf8(agnameof(n)));
    graph.node_attributes.push_back(attributesOf(root, n, AGNODE, utf8));
  }
  std::vector<Agedge_t*> edges;
  for (Agnode_t* n = agfstnode(root); n; n = agnxtnode(root, n))
    for (Agedge_t* e = agfstout(root, n); e; e = agnxtout(root, e)) edges.push_back(e);
  // The walk above groups edges by their tail: a->b, b->c, a->c is found as a->b, a->c, b->c.
  // Sorting by sequence number brings back the order in which they were made, which is the order
  // Recording keeps.
  std::sort(edges.begin(), edges.end(), [](Agedge_t* a, Agedge_t* b) { return AGSEQ(a) < AGSEQ(b); });
  for (Agedge_t* e : edges) {
    // agnameof gives null for an edge without a key, where the grammar gives an empty text.
    const char* key = agnameof(e);
    graph.edges.push_back({utf8(agnameof(agtail(e))), utf8(agnameof(aghead(e))), key ? utf8(key) : "",
                           attributesOf(root, e, AGEDGE, utf8)});
  }
  Attributes root_attributes = attributesOf(root, root, AGRAPH, utf8);
  if (!root_attributes.empty()) graph.subgraphs[Recording::root] = root_attributes;
  subgraphsOf(root, root, "", utf8, graph);
  // Closing frees the names and values cgraph owns; by now the Graph holds its own converted
  // copies.
  agclose(root);
  return testing::AssertionSuccess();
}

#endif

// The map is sorted by name, so equal attributes give equal texts whatever order they were set in,
// and a mismatch shows both lists whole.
std::string described(const Attributes& attributes) {
  std::string text;
  for (const auto& entry : attributes) text += " " + entry.first + "=\"" + entry.second + "\"";
  return text;
}

// Every DOT file the tests and the examples hold, and Graphviz's examples where they are installed.
std::vector<fs::path> dotFiles() {
  std::vector<fs::path> files;
  const fs::path data = VLM_TEST_DATA_DIR;
  for (const fs::path& folder : {data / "dot", fs::path(VLM_EXAMPLES_DIR), data / "fuzz" / "seeds"})
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".dot" || entry.path().string().find(".dot.gz") != std::string::npos)
        files.push_back(entry.path());
  const fs::path graphviz_examples = "/usr/share/doc/graphviz/examples/graphs";
  if (fs::is_directory(graphviz_examples))
    for (const auto& entry : fs::recursive_directory_iterator(graphviz_examples)) {
      const std::string name = entry.path().filename().string();
      // Looks for .gv anywhere in the name, so that compressed files such as x.gv.gz are taken as
      // well.
      if (name.size() > 3 && (name.find(".gv") != std::string::npos)) files.push_back(entry.path());
    }
  // Directory iteration has no fixed order; sorting keeps the order of the tests the same from run
  // to run.
  std::sort(files.begin(), files.end());
  return files;
}

class CgraphAgreement : public testing::TestWithParam<fs::path> {};

TEST_P(CgraphAgreement, ReadsWhatCgraphReads) {
#ifndef VLM_HAVE_CGRAPH
  GTEST_SKIP() << "cgraph (Debian package libgraphviz-dev) was not there when the tests were built";
#else
  const std::string text = fileBytes(GetParam());
  ASSERT_FALSE(text.empty()) << GetParam();
  Graph theirs, ours;
  ASSERT_TRUE(readCgraph(text, theirs)) << GetParam();
  ASSERT_TRUE(readOurs(text, ours)) << GetParam();
  EXPECT_EQ(ours.directed, theirs.directed);
  EXPECT_EQ(ours.strict, theirs.strict);
  // Asserted rather than expected, since the loop below indexes both sides by the length of ours.
  ASSERT_EQ(ours.nodes, theirs.nodes);
  for (size_t i = 0; i < ours.nodes.size(); ++i)
    EXPECT_EQ(described(ours.node_attributes[i]), described(theirs.node_attributes[i])) << "node " << ours.nodes[i];
  ASSERT_EQ(ours.edges.size(), theirs.edges.size());
  for (size_t i = 0; i < ours.edges.size(); ++i) {
    const Edge &a = ours.edges[i], &b = theirs.edges[i];
    EXPECT_EQ(a.tail + " -> " + a.head + " " + a.key, b.tail + " -> " + b.head + " " + b.key) << "edge " << i;
    EXPECT_EQ(described(a.attributes), described(b.attributes)) << "edge " << i << ": " << a.tail << " -> " << a.head;
  }
  // A path that ours lacks is inserted empty by operator[] and shows up as a difference. The loop
  // after this one goes the other way and lets empty entries pass, because Recording may hold a
  // subgraph without attributes and the cgraph side does not.
  for (const auto& entry : theirs.subgraphs)
    EXPECT_EQ(described(ours.subgraphs[entry.first]), described(entry.second)) << "subgraph " << entry.first;
  for (const auto& entry : ours.subgraphs)
    EXPECT_TRUE(entry.second.empty() || theirs.subgraphs.count(entry.first)) << "subgraph " << entry.first;
#endif
}

INSTANTIATE_TEST_SUITE_P(Files, CgraphAgreement, testing::ValuesIn(dotFiles()),
                         [](const testing::TestParamInfo<fs::path>& info) {
                           // The folder's name is part of the test's name because files in
                           // different folders may share a file name.
                           return testing_support::safeName(info.param.parent_path().filename().string() + "_" +
                                                            info.param.filename().string());
                         });

}  // namespace
