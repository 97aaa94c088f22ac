/*
 * Reports on the plug-ins registered with the host: a table of them all, the details of one, and
 * lookups of export modules by name or file extension. Each call reads the PluginLister singleton
 * afresh, so plug-ins have to be loaded before these functions can find them. A dynamic_cast to
 * ExportModule decides whether a plug-in counts as an export module.
 */
#include "ModuleInfo.h"

#include <algorithm>
#include <vector>

#include <vlm/ExportModule.h>
#include <vlm/PluginLister.h>
#include <vlm/WithParameter.h>

#include "strings/HtmlText.h"
#include "strings/AsciiText.h"

namespace {

// Columns padded to their widest cell; the last one is not padded.
void printTable(std::ostream& os, const std::vector<std::vector<std::string>>& rows) {
  // The widths are measured over all rows before anything is printed. They count bytes, and the
  // vector grows as needed, so rows may differ in length.
  std::vector<size_t> widths;
  for (const auto& row : rows)
    for (size_t i = 0; i < row.size(); ++i) {
      if (widths.size() <= i) widths.push_back(0);
      widths[i] = std::max(widths[i], row[i].size());
    }
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      os << row[i];
      // Two spaces separate a column's widest cell from the next column: in a column 9 wide, a
      // cell of 4 bytes is followed by 7 spaces.
      if (i + 1 < row.size()) os << std::string(widths[i] - row[i].size() + 2, ' ');
    }
    os << '\n';
  }
}

// The text continued on further lines, under its first line.
void printIndented(std::ostream& os, const std::string& label, const std::string& text, size_t width) {
  // With a width of 18, "  group:" takes 8 columns and gets 10 spaces. A label as wide as the
  // column or wider still gets one space, which also keeps the unsigned subtraction from wrapping.
  os << label << std::string(width > label.size() ? width - label.size() : 1, ' ');
  size_t start = 0;
  bool first = true;
  // The comparison includes the end of the text, so an empty text still finishes the label's line,
  // and a text ending in a newline gives one more line holding only the indent. The last pass sets
  // start to size + 1, which ends the loop.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    if (!first) os << std::string(width, ' ');
    os << text.substr(start, end - start) << '\n';
    first = false;
    start = end + 1;
  }
}

const char* directionText(vlm::ParameterDirection direction) {
  switch (direction) {
    case vlm::IN_PARAM: return "in";
    case vlm::OUT_PARAM: return "out";
    case vlm::INOUT_PARAM: return "in and out";
  }
  return "";
}

}  // namespace

void listModules(std::ostream& os) {
  vlm::PluginLister& lister = vlm::PluginLister::instance();
  // The headings are an ordinary first row, so they count towards the column widths too.
  std::vector<std::vector<std::string>> rows{{"NAME", "GROUP", "RELEASE", "EXTENSION", "INFO"}};
  for (const std::string& name : lister.availablePlugins()) {
    const vlm::Plugin* plugin = lister.pluginInformation(name);
    const auto* module = dynamic_cast<const vlm::ExportModule*>(plugin);
    // A plug-in that is no export module has no extension to show and gets a dash.
    rows.push_back({name, plugin->group(), plugin->release(), module ? module->fileExtension() : "-",
                    plugin->info()});
  }
  printTable(os, rows);
}

bool describeModule(const std::string& name, std::ostream& os) {
  const vlm::Plugin* plugin = vlm::PluginLister::instance().pluginInformation(name);
  if (!plugin) return false;
  const auto* module = dynamic_cast<const vlm::ExportModule*>(plugin);
  constexpr size_t width = 18;
  os << plugin->name() << '\n';
  printIndented(os, "  group:", plugin->group(), width);
  printIndented(os, "  category:", plugin->category(), width);
  printIndented(os, "  author:", plugin->author(), width);
  printIndented(os, "  date:", plugin->date(), width);
  printIndented(os, "  release:", plugin->release(), width);
  printIndented(os, "  host release:", plugin->velmoraRelease(), width);
  if (module) printIndented(os, "  file extension:", module->fileExtension(), width);
  printIndented(os, "  info:", htmlToPlainText(plugin->info()), width);
  const auto& parameters = plugin->getParameters();
  os << "\nParameters:" << (parameters.empty() ? " none\n" : "\n");
  for (const vlm::ParameterDescription& parameter : parameters) {
    os << "  " << parameter.name << '\n';
    printIndented(os, "    type:", parameter.typeName, width);
    printIndented(os, "    default:", parameter.defaultValue, width);
    printIndented(os, "    mandatory:", parameter.mandatory ? "yes" : "no", width);
    printIndented(os, "    direction:", directionText(parameter.direction), width);
    printIndented(os, "    help:", htmlToPlainText(parameter.help), width);
  }
  return true;
}

const vlm::ExportModule* exportModuleNamed(const std::string& name) {
  // A dynamic_cast of nullptr gives nullptr, so an unknown name and a plug-in of another kind have
  // the same result.
  return dynamic_cast<const vlm::ExportModule*>(vlm::PluginLister::instance().pluginInformation(name));
}

std::vector<std::string> exportModuleNames() {
  std::vector<std::string> names;
  for (const std::string& name : vlm::PluginLister::instance().availablePlugins())
    if (exportModuleNamed(name)) names.push_back(name);
  return names;
}

std::string exportModuleFor(const std::string& extension) {
  // When several modules share an extension, the first in the lister's order is taken. The lookup
  // below is dereferenced unchecked because exportModuleNames keeps only names for which
  // exportModuleNamed finds a module.
  for (const std::string& name : exportModuleNames())
    if (ascii_text::sameIgnoringCase(exportModuleNamed(name)->fileExtension(), extension)) return name;
  return std::string();
}
