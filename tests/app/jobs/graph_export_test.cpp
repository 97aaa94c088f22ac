// The one routine that exports a built graph, for the program's jobs and
// the Python module: a stream that failed is told before the module that
// failed on it, with its errno; a module's own failure has its reason; an
// output that cannot be opened has its errno, and nothing is left behind.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <vlm/DataSet.h>
#include <vlm/Graph.h>
#include <vlm/PluginProgress.h>

#include "DrawingReading.h"
#include "PluginLibrary.h"
#include "TestFolders.h"
#include "failures/Failure.h"
#include "jobs/GraphExport.h"
#include "output/MemoryOutput.h"
#include "output/OutputBuffer.h"
#include "output/OutputChoice.h"

namespace fs = std::filesystem;

namespace {

const char* const svg_module = "Export SVG";
const char* const failing_module = "Export Failing";

// A place that takes nothing: every write fails as on a full disk.
class FullBuffer : public OutputBuffer {
protected:
  int_type overflow(int_type) override {
    fail(ENOSPC);
    return traits_type::eof();
  }
  std::streamsize xsputn(const char*, std::streamsize) override {
    fail(ENOSPC);
    return 0;
  }
};

class FullOutput : public Output {
public:
  FullOutput() : Output(false) {}

protected:
  std::string where() const override { return "the full place"; }
  OutputBuffer* prepare(std::string&) override { return &_buffer; }
  bool place(std::string&) override { return true; }

private:
  FullBuffer _buffer;
};

class GraphExport : public testing::Test {
protected:
  void SetUp() override {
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
  vlm::DataSet _ds;
  vlm::PluginProgress _progress;
};

TEST_F(GraphExport, WritesTheDocument) {
  MemoryOutput output("the document", false);
  Failure failure;
  ASSERT_TRUE(exported(svg_module, output, failure)) << failure.message;
  EXPECT_EQ(output.take().rfind("<?xml", 0), 0u);
}

TEST_F(GraphExport, AFailedStreamIsToldBeforeTheModuleThatFailedOnIt) {
  FullOutput output;
  Failure failure;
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
  EXPECT_EQ(failure.error_number, 0);
  EXPECT_EQ(failure.message, "the export failed: no reason");
}

TEST_F(GraphExport, AnOutputThatCannotBeOpenedGivesItsErrno) {
  const fs::path folder = testing_support::freshFolder("jobs");
  const std::unique_ptr<Output> output = outputFor((folder / "none" / "g.svg").string(), false);
  Failure failure;
  ASSERT_FALSE(exported(svg_module, *output, failure));
  EXPECT_EQ(failure.kind, Failure::Kind::Output);
  EXPECT_EQ(failure.error_number, ENOENT);
  EXPECT_EQ(failure.message, "cannot create a file in " + (folder / "none").string() + ": No such file or directory");
  EXPECT_TRUE(testing_support::filesIn(folder).empty());
}

}  // namespace
