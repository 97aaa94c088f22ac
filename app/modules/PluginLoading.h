#ifndef PLUGINLOADING_H
#define PLUGINLOADING_H

#include <string>
#include <vector>

/// The plug-in folder of this build or installation, found from the
/// program's own place so that a moved tree still works.
std::string defaultPluginDir();

/// Loads every shared library in dir, so that their factories register.
/// A library that does not load, or a registration that goes wrong, gives
/// a warning and is otherwise passed over. Returns how many loaded.
int loadPlugins(const std::string& dir, std::vector<std::string>& warnings);

#endif
