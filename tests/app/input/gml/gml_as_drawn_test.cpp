// The yEd GML example exported by the program: its nodes' centres, fills
// and labels are those of the file as yEd draws it (centres of the boxes,
// y growing downwards).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExportedNodes.h"
#include "ProgramTests.h"

namespace {

using namespace testing_support;

TEST(GmlAsDrawn, TheYedExampleIsWhatYedShows) {
  const std::string out = (freshFolder() / "yed-network.svg").string();
  const ToolRun run = velmoraExport({std::string(VLM_EXAMPLES_DIR) + "/yed-network.gml", "-q", "-o", out});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  // examples/yed-network.gml: each node's graphics x, y, fill and LabelGraphics text.
  expectDrawnAsTheToolDraws(exportedNodes(readFile(out)), {
                                                              {"Request", 120, 40, "rgb(204,255,204)"},
                                                              {"Parse", 120, 130, "rgb(255,204,0)"},
                                                              {"Valid?", 120, 230, "rgb(153,204,255)"},
                                                              {"Cache", 320, 130, "rgb(230,204,255)"},
                                                              {"Answer", 120, 340, "rgb(255,153,153)"},
                                                              {"Error", 320, 230, "rgb(255,255,255)"},
                                                          });
}

}  // namespace
