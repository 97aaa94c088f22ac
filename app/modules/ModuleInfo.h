#ifndef MODULEINFO_H
#define MODULEINFO_H

#include <ostream>
#include <string>
#include <vector>

namespace vlm {
class ExportModule;
}

/// Every registered module: name, group, release, file extension, info.
void listModules(std::ostream& os);

/// A module's identity and parameters; false when no module has that name.
bool describeModule(const std::string& name, std::ostream& os);

/// The export module of that name; nullptr when there is none.
const vlm::ExportModule* exportModuleNamed(const std::string& name);

/// The names of the registered export modules, in registration order.
std::vector<std::string> exportModuleNames();

/// The name of the export module that writes files with this extension
/// (compared without letter case); empty when none does.
std::string exportModuleFor(const std::string& extension);

#endif
