#ifndef PLUGINLIBRARY_H
#define PLUGINLIBRARY_H

#include <dlfcn.h>

#include <string>

#include <vlm/PluginLister.h>

namespace testing_support {

/// Opens the built SVG plug-in once per test program, the way a host does;
/// its factory registers itself while it loads. Empty text on success.
inline std::string loadSvgPlugin() {
  static std::string error = [] {
    const std::string path = std::string(VLM_PLUGIN_DIR) + "/libsvg_export.so";
    // Never closed: the registry keeps the factory.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return handle ? std::string() : std::string(dlerror());
  }();
  return error;
}

}  // namespace testing_support

#endif
