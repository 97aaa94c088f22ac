/*
 * Shows what the plug-ins registered with the host's PluginLister are, and finds export modules
 * among them by name or by file extension. One function prints a table row per plug-in, another
 * prints a single plug-in in detail, sending its info and its parameters' help texts through the
 * HTML conversion first. That conversion only gathers characters and line breaks in a raw text and
 * leaves the tidying of blanks to a second pass. The export lookups build on one another, from a
 * cast to a filtered list of names to a search by extension. No state is kept here, so the answers
 * follow what the lister holds at the time of the call.
 */
#include "ModuleInfo.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include <vlm/ExportModule.h>
#include <vlm/PluginLister.h>
#include <vlm/WithParameter.h>

namespace {

std::string lower(std::string text) {
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char may hold for bytes above 127.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Columns padded to their widest cell; the last one is not padded.
void printTable(std::ostream& os, const std::vector<std::vector<std::string>>& rows) {
  std::vector<size_t> widths;
  for (const auto& row : rows)
    for (size_t i = 0; i < row.size(); ++i) {
      // Rows may differ in length; a column is added when the first row that reaches it is met.
      if (widths.size() <= i) widths.push_back(0);
      widths[i] = std::max(widths[i], row[i].size());
    }
  for (const auto& row : rows) {
    for (size_t i = 0; i < row.size(); ++i) {
      os << row[i];
      // Two blanks separate the columns: in a column 9 wide, a cell of 4 characters is followed by
      // 9 - 4 + 2 = 7 blanks.
      if (i + 1 < row.size()) os << std::string(widths[i] - row[i].size() + 2, ' ');
    }
    os << '\n';
  }
}

// The text continued on further lines, under its first line.
void printIndented(std::ostream& os, const std::string& label, const std::string& text, size_t width) {
  // A label as long as the column or longer still gets one blank, so it never runs into its text.
  os << label << std::string(width > label.size() ? width - label.size() : 1, ' ');
  size_t start = 0;
  bool first = true;
  // The comparison includes the end of the text so that an empty text still ends its label's line
  // with a newline. The loop stops because start is set one past the end after the last line.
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
  // Reached only by a value that is none of the enumerators above.
  return "";
}

// One entity at text[at] == '&'; appends its character and returns the length it took, 0 if none.
size_t decodeEntity(const std::string& text, size_t at, std::string& out) {
  const size_t end = text.find(';', at);
  // The limit keeps a stray '&' from pairing with a distant ';'. It also keeps std::stoul below
  // from throwing: a name has at most 9 characters, so at most 8 decimal or 7 hexadecimal digits
  // are converted.
  if (end == std::string::npos || end - at > 10) return 0;
  const std::string name = text.substr(at + 1, end - at - 1);
  static const std::pair<const char*, const char*> named[] = {
      {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
  for (const auto& entry : named)
    if (name == entry.first) {
      out += entry.second;
      return end - at + 1;
    }
  // A numeric entity is "#" with decimal digits or "#x" with hexadecimal ones: "&#233;" and
  // "&#xE9;" both give code 233, written as the two bytes C3 A9, and return the lengths 6 and 6.
  if (name.size() > 1 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string digits = name.substr(hex ? 2 : 1);
    if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
      return 0;
    unsigned long code = std::stoul(digits, nullptr, hex ? 16 : 10);
    if (code == 0 || code > 0x10FFFF) return 0;
    // UTF-8 of the code point.
    if (code < 0x80) {
      out += char(code);
    } else if (code < 0x800) {
      out += char(0xC0 | (code >> 6));
      out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += char(0xE0 | (code >> 12));
      out += char(0x80 | ((code >> 6) & 0x3F));
      out += char(0x80 | (code & 0x3F));
    } else {
      out += char(0xF0 | (code >> 18));
      out += char(0x80 | ((code >> 12) & 0x3F));
      out += char(0x80 | ((code >> 6) & 0x3F));
      out += char(0x80 | (code & 0x3F));
    }
    return end - at + 1;
  }
  return 0;
}

// Blanks collapsed, blank lines dropped, each line trimmed.
std::string tidyLines(const std::string& raw) {
  std::string result, line;
  // Ends the current line. The newline goes before a line rather than after it, so the result
  // neither starts nor ends with one, and a line left empty adds nothing.
  auto flush = [&]() {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) result += (result.empty() ? "" : "\n") + line;
    line.clear();
  };
  for (char c : raw) {
    if (c == '\n') {
      flush();
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      // A blank is kept only after a non-blank character of the same line, which trims the start
      // and collapses runs; flush removes the one that may remain at the end.
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += c;
    }
  }
  // The last line has no newline after it to trigger this.
  flush();
  return result;
}

}  // namespace

// Walks the HTML once from left to right. Entities are decoded, comments and the content of the
// dropped elements are skipped, and other tags leave a newline, a blank or nothing. Thus
// "<p>a</p><p>b &amp; c</p>" becomes "a" and "b & c" on two lines; the doubled newline between
// them disappears in tidyLines.
std::string htmlToPlainText(const std::string& html) {
  static const char* dropped[] = {"head", "style", "script", "title"};
  static const char* breaking[] = {"br", "p", "div", "tr", "li", "table", "ul", "ol", "h1", "h2", "h3", "h4",
                                   "h5", "h6", "body", "html", "pre", "dt", "dd"};
  // Lowering works byte by byte and keeps the length, so an offset found in one of the two strings
  // is valid in the other. Tags are matched in this copy, text is taken from html.
  const std::string lowered = lower(html);
  std::string raw;
  size_t at = 0;
  while (at < html.size()) {
    const char c = html[at];
    if (c == '&') {
      const size_t used = decodeEntity(html, at, raw);
      if (used) {
        at += used;
        continue;
      }
      // What is no known entity stays as text, starting with the '&' itself.
      raw += c;
      ++at;
      continue;
    }
    if (c != '<') {
      // Line breaks of the source are blanks; only tags break lines.
      raw += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
      ++at;
      continue;
    }
    if (html.compare(at, 4, "<!--") == 0) {
      const size_t end = html.find("-->", at);
      at = end == std::string::npos ? html.size() : end + 3;
      continue;
    }
    const size_t end = html.find('>', at);
    // A tag that is never closed ends the conversion; the text gathered so far is kept.
    if (end == std::string::npos) break;
    const std::string tag = lowered.substr(at + 1, end - at - 1);
    at = end + 1;
    const bool closing = !tag.empty() && tag[0] == '/';
    // The name ends at the first blank or slash, so "br/" and "br class=x" both give "br". Without
    // such a character find_first_of returns npos, and the count is still large enough to take the
    // rest of the tag.
    const std::string name = tag.substr(closing ? 1 : 0, tag.find_first_of(" \t\n/", closing ? 1 : 0) - (closing ? 1 : 0));
    if (!closing && std::find(std::begin(dropped), std::end(dropped), name) != std::end(dropped)) {
      const size_t close = lowered.find("</" + name, at);
      // Without a closing tag the rest of the input counts as the element's content and is
      // dropped.
      at = close == std::string::npos ? html.size() : html.find('>', close);
      at = at == std::string::npos ? html.size() : at + 1;
      continue;
    }
    if (std::find(std::begin(breaking), std::end(breaking), name) != std::end(breaking))
      raw += '\n';
    else if (!closing && (name == "td" || name == "th"))
      raw += ' ';
  }
  return tidyLines(raw);
}

void listModules(std::ostream& os) {
  vlm::PluginLister& lister = vlm::PluginLister::instance();
  std::vector<std::vector<std::string>> rows{{"NAME", "GROUP", "RELEASE", "EXTENSION", "INFO"}};
  for (const std::string& name : lister.availablePlugins()) {
    const vlm::Plugin* plugin = lister.pluginInformation(name);
    const auto* module = dynamic_cast<const vlm::ExportModule*>(plugin);
    // Plug-ins that are not export modules are listed too, with "-" for the extension.
    rows.push_back({name, plugin->group(), plugin->release(), module ? module->fileExtension() : "-",
                    plugin->info()});
  }
  printTable(os, rows);
}

bool describeModule(const std::string& name, std::ostream& os) {
  const vlm::Plugin* plugin = vlm::PluginLister::instance().pluginInformation(name);
  if (!plugin) return false;
  const auto* module = dynamic_cast<const vlm::ExportModule*>(plugin);
  // One more than the longest label below, "  file extension:" with 17 characters, so that the
  // values line up.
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
  // A dynamic_cast of a null pointer gives null, so an unknown name and a plug-in of another kind
  // have the same result.
  return dynamic_cast<const vlm::ExportModule*>(vlm::PluginLister::instance().pluginInformation(name));
}

std::vector<std::string> exportModuleNames() {
  std::vector<std::string> names;
  for (const std::string& name : vlm::PluginLister::instance().availablePlugins())
    if (exportModuleNamed(name)) names.push_back(name);
  return names;
}

// The comparison ignores case, and the first match in the lister's order wins. An empty string
// means that no module has the extension. The pointer needs no check because exportModuleNames
// leaves out names without an export module.
std::string exportModuleFor(const std::string& extension) {
  for (const std::string& name : exportModuleNames())
    if (lower(exportModuleNamed(name)->fileExtension()) == lower(extension)) return name;
  return std::string();
}
