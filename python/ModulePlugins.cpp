/*
 * Finds the plug-in folder from where this code was loaded, and loads each folder's plug-ins once,
 * under a lock.
 */
#include "ModulePlugins.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <set>

#include "modules/PluginLoading.h"

namespace ModulePlugins {

std::string folder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&folder), &info) || !info.dli_fname) return VLM_PLUGIN_FROM_MODULE;
  std::error_code failed;
  // Links are resolved first, so a linked module finds the folder from its real place.
  std::filesystem::path module = std::filesystem::canonical(info.dli_fname, failed);
  if (failed) module = info.dli_fname;
  return (module.parent_path() / VLM_PLUGIN_FROM_MODULE).lexically_normal().string();
}

std::vector<std::string> load(const std::string& folder) {
  static std::mutex loading;
  static std::set<std::string> loaded;
  const std::lock_guard<std::mutex> hold(loading);
  std::vector<std::string> warnings;
  // The folder is marked before loading, so one that gave warnings is not tried again.
  if (!loaded.insert(folder).second) return warnings;
  loadPlugins(folder, warnings);
  return warnings;
}

}  // namespace ModulePlugins
