/*
 * Settles whose drawing conventions a file follows. A Creator with a known word sets the tool
 * outright, while the graphics of the first node asked about decide just when the tool is still
 * unknown.
 */
#include "GmlDialect.h"

#include <string>

#include "GmlElement.h"
#include "strings/AsciiText.h"

namespace {

struct CreatorWord {
  const char* word;
  GmlDialect::Tool tool;
};

// Words of the Creator lines the tools write ("yFiles", "Cytoscape",
// "Gephi", "igraph version 0.10.2 ..."), found in any letter case.
constexpr CreatorWord creator_words[] = {
    {"yfiles", GmlDialect::Tool::Yed},     {"yed", GmlDialect::Tool::Yed},
    {"cytoscape", GmlDialect::Tool::Cytoscape}, {"gephi", GmlDialect::Tool::Gephi},
    {"igraph", GmlDialect::Tool::Igraph},
};

}  // namespace

void GmlDialect::setCreator(std::string_view creator) {
  const std::string lower = ascii_text::lowered(creator);
  // The table's order decides, not the text's: "Gephi for Cytoscape" gives Cytoscape.
  for (const CreatorWord& entry : creator_words)
    if (lower.find(entry.word) != std::string::npos) {
      _tool = entry.tool;
      return;
    }
}

void GmlDialect::meetGraphics(const GmlElement& node) {
  if (_graphics_met) return;
  // Set before the tool is tested, so a later node cannot change the conventions halfway through
  // the file.
  _graphics_met = true;
  if (_tool != Tool::Unknown) return;
  if (node.find(GmlBlock::Graphics, "z") || node.find(GmlBlock::Graphics, "d")) _tool = Tool::Gephi;
}
