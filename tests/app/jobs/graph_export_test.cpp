// The one routine that exports a built graph, for the program's jobs and
// the Python module: a stream that failed is told before the module that
// failed on it, with its errno; a module's own failure has its reason; an
// output that cannot be opened has its errno, and nothing is left behind;
// what the module throws is its failure, memory that ran out with ENOMEM.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include <vlm/DataSet.h>
#include <vlm/Graph.h>
#include <vlm/PluginProgress.h>

#include "DrawingReading.h"
#include "ExternalTool.h"
#include "PluginLibrary.h"
#include "TestFolders.h"
#include "failures/Failure.h"
#include "jobs/GraphExport.h"
#include "output/MemoryOutput.h"
#include "output/OutputBuffer.h"
#include "output/OutputChoice.h"

namespace fs = std::filesystem;

namespace {

// Modules are asked for by name, so the libraries that SetUp loads must be in the process before
// either name is used.
const char* const svg_module = "Export SVG";
const char* const failing_module = "Export Failing";

// A place that takes nothing: every write fails as on a full disk.
class FullBuffer : public OutputBuffer {
protected:
  // Takes the writes of single characters. The errno is kept through fail before eof is returned,
  // because eof alone only tells the stream that it failed, not why.
  int_type overflow(int_type) override {
    fail(ENOSPC);
    return traits_type::eof();
  }
  // Longer writes come through here and not through overflow, so both have to fail. A count of 0,
  // less than was asked for, makes the stream go bad.
  std::streamsize xsputn(const char*, std::streamsize) override {
    fail(ENOSPC);
    return 0;
  }
};

// Opening and placing succeed here, so a test that gets a failure from this output knows that it
// came from the writing.
class FullOutput : public Output {
public:
  FullOutput() : Output(false) {}

protected:
  // Ends up in the message: "cannot write the full place: No space left on device".
  std::string where() const override { return "the full place"; }
  OutputBuffer* prepare(std::string&) override { return &_buffer; }
  bool place(std::string&) override { return true; }

private:
  FullBuffer _buffer;
};

// Each test gets a fixture of its own, with a new graph of one node and no edges; the
// out-of-memory messages below count on those numbers.
class GraphExport : public testing::Test {
protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test's body from running, so no test exports with a
    // module that did not load.
    ASSERT_EQ(testing_support::loadSvgPlugin(), "");
    // Never closed: the registry keeps its factory.
    ASSERT_TRUE(dlopen((std::string(VLM_TEST_PLUGIN_DIR) + "/libfailing_export.so").c_str(), RTLD_NOW | RTLD_LOCAL))
        << dlerror();
    ASSERT_TRUE(testing_support::readInto("<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\"><graph>"
                                          "<node id=\"a\"/></graph></graphml>",
                                          _graph));
  }

  bool exported(const std::string& module, Output& output, Failure& failure) {
    return exportGraph(module, _graph, _ds, _progress, output, failure);
  }

  vlm::Graph _graph;
  // Stays empty except in ThrownByTheModule, which sets "Throws" in it.
  vlm::DataSet _ds;
  vlm::PluginProgress _progress;
};

TEST_F(GraphExport, WritesTheDocument) {
  MemoryOutput output("the document", false);
  Failure failure;
  ASSERT_TRUE(exported(svg_module, output, failure)) << failure.message;
  // Searching backwards from position 0 can match only at the start, so 0 means that the text
  // begins with the XML declaration.
  EXPECT_EQ(output.take().rfind("<?xml", 0), 0u);
}

TEST_F(GraphExport, AFailedStreamIsToldBeforeTheModuleThatFailedOnIt) {
  FullOutput output;
  Failure failure;
  // The module is the one that fails with "no reason" on a working output in the next test; here
  // the stream's failure has to win over the module's.
  ASSERT_FALSE(exported(failing_module, output, failure));
  EXPECT_EQ(failure.kind, Failure::Kind::Output);
  EXPECT_EQ(failure.error_number, ENOSPC);
  EXPECT_EQ(failure.message, "cannot write the full place: No space left on device");
}

TEST_F(GraphExport, AModuleThatFailsOnItsOwnGivesItsReason) {
  MemoryOutput output("the document", false);
  Failure failure;
  ASSERT_FALSE(exported(failing_module, output, failure));
  EXPECT_EQ(failure.kind, Failure::Kind::Export);
  // 0 stands for a failure that has no errno.
  EXPECT_EQ(failure.error_number, 0);
  EXPECT_EQ(failure.message, "the export failed: no reason");
}

TEST_F(GraphExport, AnOutputThatCannotBeOpenedGivesItsErrno) {
  const fs::path folder = testing_support::freshFolder("jobs");
  // The folder "none" is never created, hence ENOENT. The module is the one that works, so only
  // the output can fail.
  const std::unique_ptr<Output> output = outputFor((folder / "none" / "g.svg").string(), false);
  Failure failure;
  ASSERT_FALSE(exported(svg_module, *output, failure));
  EXPECT_EQ(failure.kind, Failure::Kind::Output);
  EXPECT_EQ(failure.error_number, ENOENT);
  EXPECT_EQ(failure.message, "cannot create a file in " + (folder / "none").string() + ": No such file or directory");
  EXPECT_TRUE(testing_support::filesIn(folder).empty());
}

// What the module throws, and the failure it makes.
struct Thrown {
  const char* name;
  // Passed to the module as "Throws": "bad_alloc" and "length_error" pick those exceptions, while
  // other text, such as "no room for the labels", comes back as the reason.
  const char* thrown;
  int error_number;
  const char* message;
};

class ThrownByTheModule : public GraphExport, public testing::WithParamInterface<Thrown> {};

TEST_P(ThrownByTheModule, IsItsFailureAndLeavesTheOutputAsItWas) {
  const fs::path folder = testing_support::freshFolder("jobs");
  testing_support::writeFile(folder / "g.svg", "the document before");
  _ds.set<std::string>("Throws", GetParam().thrown);
  Failure failure;
  {
    // The output lives only in this block, so the folder is looked at after its destructor has
    // run.
    const std::unique_ptr<Output> output = outputFor((folder / "g.svg").string(), false);
    ASSERT_FALSE(exported(failing_module, *output, failure));
  }
  EXPECT_EQ(failure.kind, Failure::Kind::Export);
  EXPECT_EQ(failure.error_number, GetParam().error_number);
  EXPECT_EQ(failure.message, GetParam().message);
  // Just the old file may be there: a leftover beside it would make the set larger.
  EXPECT_EQ(testing_support::filesIn(folder), std::set<std::string>{"g.svg"});
  EXPECT_EQ(testing_support::readFile(folder / "g.svg"), "the document before");
}

// The last argument names each case by its name field, which googletest requires to be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(
    GraphExport, ThrownByTheModule,
    testing::Values(Thrown{"AnAllocationThatFailed", "bad_alloc", ENOMEM,
                           "out of memory while exporting (1 node and 0 edges)"},
                    Thrown{"AContainerBeyondItsSize", "length_error", ENOMEM,
                           "out of memory while exporting (1 node and 0 edges)"},
                    Thrown{"TheModulesOwnException", "no room for the labels", 0,
                           "the export failed: no room for the labels"}),
    [](const testing::TestParamInfo<Thrown>& info) { return std::string(info.param.name); });

}  // namespace
