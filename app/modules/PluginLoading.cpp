/*
 * Locates the plug-in folder and opens the shared libraries in it, which is what makes their
 * factories register. A library that fails becomes a warning, and the loop goes on to the next.
 */
#include "PluginLoading.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <vlm/PluginLister.h>

#include "strings/SystemCause.h"

namespace fs = std::filesystem;

std::string defaultPluginDir() {
  std::error_code failed;
  const fs::path program = fs::read_symlink("/proc/self/exe", failed);
  // Without the link the relative folder is returned as it is, and so is resolved against the
  // working directory.
  if (failed) return VLM_PLUGIN_RELATIVE_DIR;
  return (program.parent_path() / VLM_PLUGIN_RELATIVE_DIR).lexically_normal().string();
}

int loadPlugins(const std::string& dir, std::vector<std::string>& warnings) {
  std::error_code failed;
  std::vector<fs::path> libraries;
  for (fs::directory_iterator it(dir, failed), end; !failed && it != end; it.increment(failed))
    if (it->path().extension() == ".so" && !it->is_directory()) libraries.push_back(it->path());
  // An error partway through the listing ends here too, and the libraries found until then are not
  // loaded.
  if (failed) {
    warnings.push_back("cannot read the plug-in folder " + dir + ": " + systemCause(failed.value()));
    return 0;
  }
  // Registration order decides the order of --list.
  std::sort(libraries.begin(), libraries.end());
  int loaded = 0;
  for (const fs::path& library : libraries) {
    // Kept open: the registry holds the factories that live in it.
    if (dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL)) {
      ++loaded;
    } else {
      warnings.push_back("cannot load the plug-in " + library.string() + ": " + loaderCause());
    }
    // Collected after each library, loaded or not, so that a message appears under the library it
    // came with.
    for (std::string& message : vlm::PluginLister::instance().takeMessages())
      warnings.push_back(library.string() + ": " + message);
  }
  return loaded;
}
