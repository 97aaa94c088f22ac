// The reader's entry turns memory that runs out while a graph is read or
// built into its fault, saying how far it had come, for every format and
// for the Python module's graphs; any other exception is the caller's.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include <vlm/Graph.h>

#include "input/DrawingReader.h"
#include "input/drawing/GraphBuilder.h"

namespace {

// A reading that makes a little of the graph, then throws.
template <typename Thrown>
bool buildThenThrow(DrawingReader& reader, vlm::Graph& graph, const Thrown& thrown) {
  return reader.build(graph, [&thrown](GraphBuilder& builder, InputError&) -> bool {
    const vlm::node a = builder.addNode();
    builder.addNode();
    builder.addEdge(a, builder.addNode());
    throw thrown;
  });
}

struct MemoryFault {
  const char* name;
  bool (*build)(DrawingReader& reader, vlm::Graph& graph);
};

class MemoryRunningOut : public testing::TestWithParam<MemoryFault> {};

TEST_P(MemoryRunningOut, IsTheReadersFaultWithHowFarItCame) {
  DrawingReader reader;
  vlm::Graph graph;
  ASSERT_FALSE(GetParam().build(reader, graph));
  EXPECT_TRUE(reader.outOfMemory());
  EXPECT_EQ(reader.error().message, "out of memory while reading (3 nodes and 1 edge so far)");
  // No place: the reading stopped wherever the memory did.
  EXPECT_EQ(reader.error().position.line, 0);
}

INSTANTIATE_TEST_SUITE_P(
    DrawingReader, MemoryRunningOut,
    testing::Values(MemoryFault{"AnAllocationThatFailed",
                                [](DrawingReader& reader, vlm::Graph& graph) {
                                  return buildThenThrow(reader, graph, std::bad_alloc());
                                }},
                    MemoryFault{"AContainerBeyondItsSize",
                                [](DrawingReader& reader, vlm::Graph& graph) {
                                  return buildThenThrow(reader, graph, std::length_error("vector::reserve"));
                                }}),
    [](const testing::TestParamInfo<MemoryFault>& info) { return std::string(info.param.name); });

// The Python module's errors come through the reading as exceptions of their own.
TEST(DrawingReader, AnotherExceptionIsTheCallers) {
  DrawingReader reader;
  vlm::Graph graph;
  EXPECT_THROW(buildThenThrow(reader, graph, std::runtime_error("a Python error")), std::runtime_error);
  EXPECT_FALSE(reader.outOfMemory());
}

}  // namespace
