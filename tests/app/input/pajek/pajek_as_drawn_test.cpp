// The Pajek example exported by the program: its vertices' centres, fills
// and labels are those of the file as Pajek draws it (coordinates in the
// unit square, y growing downwards as on a screen; colours of its palette).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExportedNodes.h"
#include "ProgramTests.h"

namespace {

using namespace testing_support;

TEST(PajekAsDrawn, TheDrawingExampleIsWhatPajekShows) {
  const std::string out = (freshFolder() / "pajek-drawing.svg").string();
  const ToolRun run = velmoraExport({std::string(VLM_EXAMPLES_DIR) + "/pajek-drawing.net", "-q", "-o", out});
  ASSERT_TRUE(run.succeeded()) << run.describe();
  // examples/pajek-drawing.net: each vertex's label, x, y and ic, its
  // palette colour from CMYK as PostScript converts it.
  expectDrawnAsTheToolDraws(exportedNodes(readFile(out)), {
                                                              {"Hub", 0.5, 0.5, "rgb(255,255,0)"},
                                                              {"North", 0.5, 0.15, "rgb(97,110,196)"},
                                                              {"East", 0.85, 0.5, "rgb(255,120,158)"},
                                                              {"South", 0.5, 0.85, "rgb(128,255,0)"},
                                                              {"West", 0.15, 0.5, "rgb(255,133,255)"},
                                                              {"n1", 0.35, 0.05, "rgb(255,255,255)"},
                                                              {"n2", 0.65, 0.05, "rgb(255,255,255)"},
                                                              {"e1", 0.95, 0.3, "rgb(255,128,77)"},
                                                              {"s1", 0.65, 0.9, "rgb(0,0,0)"},
                                                          });
}

}  // namespace
