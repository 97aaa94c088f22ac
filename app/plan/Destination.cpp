/*
 * Settles an export's module, output path and compression from what the command line gave. A named
 * module is looked up directly and supplies the extension of a missing output path; without one,
 * the path's extension is looked up among the modules, and a path without an extension is accepted
 * only if there is a single module. Compression starts from the gzip flag and can be switched on
 * by a trailing "z", but is not switched off again.
 */
#include "Destination.h"

#include <filesystem>
#include <vector>

#include <vlm/ExportModule.h>

#include "failures/Failure.h"
#include "modules/ModuleInfo.h"
#include "strings/AsciiText.h"

namespace {

// Written when no module is named and nothing else tells the format.
const char* const default_extension = "svg";

std::string withExtension(const std::string& path, const std::string& extension) {
  return std::filesystem::path(path).replace_extension(extension).string();
}

// Without the dot: "a.svgz" gives "svgz". Empty for "a", for "a." and for a dot file such as
// ".svg".
std::string extensionOf(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  return extension.empty() ? extension : extension.substr(1);
}

// The module writing files with this extension; failing that, a module's
// extension followed by "z" (".svgz") means that module, compressed.
std::string moduleForExtension(const std::string& extension, bool& compressed) {
  // The whole extension is tried first, so a module whose own extension ends in "z" wins over the
  // compressed reading. A lone "z" is not shortened to nothing. compressed is written only when
  // the shortened form finds a module.
  std::string module = exportModuleFor(extension);
  if (!module.empty() || extension.size() < 2 || ascii_text::lower(extension.back()) != 'z') return module;
  module = exportModuleFor(extension.substr(0, extension.size() - 1));
  if (!module.empty()) compressed = true;
  return module;
}

std::string withModuleExtension(const std::string& beside, const std::string& extension, bool compressed) {
  return withExtension(beside, compressed ? extension + "z" : extension);
}

// No module is there for the export: a fault of the export, not of the input.
bool noModule(Failure& failure, const std::string& message) {
  failure = Failure(Failure::Kind::Export, message);
  return false;
}

bool chooseNamedModule(const std::string& name, const std::string& beside, Destination& to, Failure& failure) {
  const vlm::ExportModule* named = exportModuleNamed(name);
  if (!named) return noModule(failure, "no export module is named \"" + name + "\"; --list shows the modules");
  to.module = name;
  if (to.output.empty()) {
    to.output = withModuleExtension(beside, named->fileExtension(), to.compressed);
  } else if (to.output != "-") {
    // A local flag, so that a suffix belonging to another module leaves to.compressed alone. The
    // named module stands whatever the path's extension: with the module that writes svg, "a.svgz"
    // turns compression on and "a.txt" is simply kept as the path.
    bool compressed = false;
    if (moduleForExtension(extensionOf(to.output), compressed) == to.module && compressed) to.compressed = true;
  }
  return true;
}

// With no module or with several there is no basis for a choice, so both cases fail.
bool chooseOnlyModule(Destination& to, Failure& failure) {
  const std::vector<std::string> modules = exportModuleNames();
  if (modules.size() == 1) {
    to.module = modules.front();
    return true;
  }
  return noModule(failure, "the output " + to.output +
                               " has no extension to choose a module by; --module chooses one, --list shows them");
}

}  // namespace

bool chooseDestination(const std::string& named_module, bool gzip, const std::string& beside,
                       const std::string& output, Destination& to, Failure& failure) {
  to.output = output;
  to.compressed = gzip;
  if (!named_module.empty()) return chooseNamedModule(named_module, beside, to, failure);
  // With gzip, "in/plan.x" becomes "in/plan.svgz", and the lookup below takes that extension apart
  // again like one the user gave.
  if (to.output.empty()) to.output = withModuleExtension(beside, default_extension, to.compressed);
  // Standard output has no extension to read, so it takes the default format.
  const std::string extension = to.output == "-" ? default_extension : extensionOf(to.output);
  if (extension.empty()) return chooseOnlyModule(to, failure);
  to.module = moduleForExtension(extension, to.compressed);
  if (to.module.empty())
    return noModule(failure, "no export module writes \"." + extension +
                                 "\" files; --list shows the modules, --module chooses one");
  return true;
}
