// Compressed drawings: gzip told by its first two bytes, never by the
// name, inflated while it is read; a damaged stream is refused with its cause.
#include <zlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <vlm/Graph.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "GzipText.h"
#include "TestFolders.h"
#include "input/bytes/ByteSource.h"
#include "input/DrawingReader.h"
#include "input/bytes/InputOpening.h"
#include "input/drawing/InputBounds.h"

namespace {

using testing_support::gzipped;

std::string example(const std::string& name) {
  std::ifstream file(std::string(VLM_EXAMPLES_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// Gives its bytes one at a time, so that every piece ends as early as it can.
class Trickle : public ByteSource {
public:
  explicit Trickle(std::string_view bytes) : _bytes(bytes) {}
  ptrdiff_t read(char* buffer, size_t size) override { return _bytes.read(buffer, std::min<size_t>(size, 1)); }
  std::string problem() const override { return {}; }

private:
  MemorySource _bytes;
};

// What a reading gives, in a few lines: the fault, or the nodes with their
// labels and positions and the number of edges.
std::string outcome(ByteSource& source) {
  vlm::Graph graph;
  DrawingReader reader;
  if (!reader.read(source, graph))
    return std::to_string(reader.error().position.line) + ":" + std::to_string(reader.error().position.column) +
           ": " + reader.error().message;
  auto* label = graph.getProperty<vlm::StringProperty>(vlm::viewProperty(vlm::View::Label).name);
  auto* layout = graph.getProperty<vlm::LayoutProperty>(vlm::viewProperty(vlm::View::Layout).name);
  std::string text = std::to_string(graph.numberOfEdges()) + " edges\n";
  for (uint32_t i = 0; i < graph.numberOfNodes(); ++i) {
    const vlm::Coord at = layout->getNodeValue(vlm::node(i));
    text += label->getNodeValue(vlm::node(i)) + " at " + std::to_string(at.getX()) + "," +
            std::to_string(at.getY()) + "\n";
  }
  return text;
}

std::string outcomeOf(const std::string& bytes) { return outcome(*drawingBytes(std::make_unique<MemorySource>(bytes))); }

struct Drawing {
  const char* name;
  std::string plain;
};

void PrintTo(const Drawing& row, std::ostream* os) { *os << row.name; }

class CompressedDrawing : public testing::TestWithParam<Drawing> {};

TEST_P(CompressedDrawing, ReadsAsThePlainFile) {
  const std::string& plain = GetParam().plain;
  const std::string expected = outcomeOf(plain);
  ASSERT_GT(expected.size(), 100u) << expected;
  EXPECT_EQ(outcomeOf(gzipped(plain)), expected);
  const std::string compressed = gzipped(plain);
  EXPECT_EQ(outcome(*drawingBytes(std::make_unique<Trickle>(compressed))), expected);
  EXPECT_EQ(outcome(*drawingBytes(std::make_unique<Trickle>(plain))), expected);
}

TEST_P(CompressedDrawing, OfTwoMembersReadsAsTheirTexts) {
  const std::string& plain = GetParam().plain;
  const size_t half = plain.size() / 2;
  EXPECT_EQ(outcomeOf(gzipped(plain.substr(0, half)) + gzipped(plain.substr(half))), outcomeOf(plain));
}

INSTANTIATE_TEST_SUITE_P(Examples, CompressedDrawing,
                         testing::Values(Drawing{"GraphML", example("network.graphml")},
                                         Drawing{"Gexf", example("networkx.gexf")}),
                         [](const testing::TestParamInfo<Drawing>& info) { return std::string(info.param.name); });

const std::string small = "<?xml version=\"1.0\"?>\n<gexf xmlns=\"http://gexf.net/1.3\">\n<graph><nodes>\n"
                          "<node id=\"a\" label=\"first\"/>\n</nodes></graph>\n</gexf>\n";

struct Damage {
  const char* name;
  std::string bytes;
  std::string expected;
};

void PrintTo(const Damage& row, std::ostream* os) { *os << row.name; }

class DamagedStream : public testing::TestWithParam<Damage> {};

TEST_P(DamagedStream, IsRefusedWithItsCause) { EXPECT_EQ(outcomeOf(GetParam().bytes), GetParam().expected); }

// The trailer's first four bytes are the text's checksum.
std::string withWrongChecksum(std::string compressed) {
  compressed[compressed.size() - 8] = char(compressed[compressed.size() - 8] ^ 0x55);
  return compressed;
}

INSTANTIATE_TEST_SUITE_P(
    Streams, DamagedStream,
    testing::Values(
        Damage{"CutInItsData", gzipped(small).substr(0, 30),
               "1:1: the file cannot be read further: its gzip stream is cut short"},
        Damage{"CutInItsTrailer", gzipped(small).substr(0, gzipped(small).size() - 3),
               "7:1: the file cannot be read further: its gzip stream is cut short"},
        Damage{"OnlyTheMagicBytes", "\x1f\x8b", "1:1: the file cannot be read further: its gzip stream is cut short"},
        Damage{"WrongChecksum", withWrongChecksum(gzipped(small)),
               "7:1: the file cannot be read further: its gzip stream is corrupt (incorrect data check)"},
        Damage{"BadHeader", std::string("\x1f\x8b\x09", 3) + gzipped(small).substr(3),
               "1:1: the file cannot be read further: its gzip stream is corrupt (unknown compression method)"},
        Damage{"OtherBytesAfterTheStream", gzipped(small) + "trailing",
               "7:1: the file cannot be read further: after its gzip stream the file holds bytes that are not "
               "another gzip member"},
        // The place of a fault is the one in the inflated text.
        Damage{"FaultOfTheText", gzipped("<gexf>\n<graph>\n  <nodes><node/></nodes></graph></gexf>"),
               "3:10: a <node> without an id"}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(CompressedFile, IsToldByItsBytesNotByItsName) {
  const std::filesystem::path folder = testing_support::freshFolder("gzip_input");
  const std::string expected = outcomeOf(small);
  const auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return (folder / name).string();
  };
  for (const std::string& path : {write("plain.gexf.gz", small), write("compressed.gexf", gzipped(small)),
                                  write("compressed.graphml", gzipped(small)), write("no-extension", gzipped(small))}) {
    std::string problem;
    const std::unique_ptr<ByteSource> input = openDrawing(path, problem);
    ASSERT_TRUE(input) << path << ": " << problem;
    EXPECT_EQ(outcome(*input), expected) << path;
  }
  std::string problem;
  EXPECT_FALSE(openDrawing((folder / "missing.gexf.gz").string(), problem));
  EXPECT_EQ(problem, "No such file or directory");
}

TEST(CompressedFile, ShorterThanTheMagicBytesIsPlain) {
  EXPECT_EQ(outcomeOf(""), "1:1: the file is empty");
  EXPECT_EQ(outcomeOf("\x1f"), "1:1: this is not well-formed XML (a character or markup that does not belong here)");
}

// What a stream gives when read to its end: its length, or its fault.
std::string readToTheEnd(const std::string& bytes) {
  const std::unique_ptr<ByteSource> source = drawingBytes(std::make_unique<MemorySource>(bytes));
  std::string buffer(size_t(1) << 16, '\0');
  uint64_t total = 0;
  for (ptrdiff_t got; (got = source->read(buffer.data(), buffer.size())) != 0;) {
    if (got < 0) return source->problem();
    total += uint64_t(got);
  }
  return std::to_string(total) + " bytes";
}

const uint64_t free_bytes = input_bounds::inflation_free_bytes;
const uint64_t ratio = input_bounds::inflation_ratio;
const std::string beyond_the_bound =
    "its gzip stream inflates to more than 200 times its size and 16 MiB more, which no drawing needs";

std::string blanks(size_t count, int level = Z_BEST_COMPRESSION) { return gzipped(std::string(count, ' '), level); }

// Blanks in three members whose text is as long as the bound lets it be,
// to the byte, or one byte longer: a long run at level 9, beyond the bound
// on its own; a stored run of k bytes, which adds k to the text and k to
// the compressed bytes, so that the whole meets the bound; and a short run
// at level 9 whose compressed size stays the same for one blank more.
std::string atTheBound(bool one_beyond, uint64_t& text_length) {
  const uint64_t long_run = uint64_t(21) << 20;
  const std::string first = blanks(long_run);
  const uint64_t stored_overhead = blanks(1, Z_NO_COMPRESSION).size() - 1;
  for (size_t short_run = 300; short_run < 3000; ++short_run) {
    const std::string last = blanks(short_run);
    if (blanks(short_run + 1).size() != last.size()) continue;
    const int64_t excess = int64_t(long_run + short_run) -
                           int64_t(free_bytes + ratio * (first.size() + stored_overhead + last.size()));
    if (excess < 0 || excess % int64_t(ratio - 1) != 0) continue;
    const std::string stored = blanks(size_t(excess) / (ratio - 1), Z_NO_COMPRESSION);
    const std::string stream = first + stored + blanks(short_run + (one_beyond ? 1 : 0));
    text_length = long_run + size_t(excess) / (ratio - 1) + short_run + (one_beyond ? 1 : 0);
    EXPECT_EQ(free_bytes + ratio * stream.size() + (one_beyond ? 1 : 0), text_length);
    return stream;
  }
  ADD_FAILURE() << "no short run keeps its compressed size for one blank more";
  return std::string();
}

TEST(InflationBound, LetsAStreamReachItAndRefusesTheByteBeyond) {
  uint64_t length = 0;
  const std::string within = atTheBound(false, length);
  EXPECT_EQ(readToTheEnd(within), std::to_string(length) + " bytes");
  EXPECT_EQ(readToTheEnd(atTheBound(true, length)), beyond_the_bound);
}

TEST(InflationBound, CountsEveryMember) {
  // Each member within the bound alone, two beyond it together.
  const uint64_t run = uint64_t(18) << 20;
  const std::string member = blanks(run);
  ASSERT_LE(run, free_bytes + ratio * member.size());
  ASSERT_GT(2 * run, free_bytes + ratio * 2 * member.size());
  EXPECT_EQ(readToTheEnd(member), std::to_string(run) + " bytes");
  EXPECT_EQ(readToTheEnd(member + member), beyond_the_bound);
}

}  // namespace
