#ifndef MODULEPLUGINS_H
#define MODULEPLUGINS_H

#include <string>
#include <vector>

/// The plug-ins of the module's own build or installation, found from the
/// module's place as the program finds its own from the program's.
namespace ModulePlugins {

/// The plug-in folder beside the module.
std::string folder();

/// Loads the plug-ins of that folder once in the process (a later call
/// with another folder loads that one too); the warnings of the loading,
/// for the first call of each folder only.
std::vector<std::string> load(const std::string& folder);

}  // namespace ModulePlugins

#endif
