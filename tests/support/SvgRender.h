#ifndef SVGRENDER_H
#define SVGRENDER_H

#include <filesystem>
#include <string>

#include "ExternalTool.h"
#include "PngImage.h"

namespace testing_support {

/// Draws a document with rsvg-convert (the program found at rsvg), leaving
/// name.svg and name.rsvg.png under the test output of folder to look at.
/// Names must differ between tests: CTest runs them in parallel.
inline PngImage renderWithRsvg(const std::string& rsvg, const std::string& folder, const std::string& name,
                               const std::string& document, double zoom) {
  const std::filesystem::path dir = outputFolder(folder);
  const std::filesystem::path svg = dir / (name + ".svg"), png = dir / (name + ".rsvg.png");
  writeFile(svg, document);
  std::filesystem::remove(png);
  const ToolRun run =
      runProgram(rsvg, {"--format", "png", "--zoom", std::to_string(zoom), "--output", png.string(), svg.string()});
  PngImage image;
  if (!run.succeeded())
    image.error = "rsvg-convert " + run.describe();
  else
    image = decodePng(readFile(png));
  if (!image.error.empty()) image.error += " (" + png.string() + ")";
  return image;
}

}  // namespace testing_support

#endif
