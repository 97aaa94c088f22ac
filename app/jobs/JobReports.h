#ifndef JOBREPORTS_H
#define JOBREPORTS_H

#include <string>

namespace vlm {
class PluginProgress;
}

/// Where an export tells how it goes: the module's progress, and its
/// messages, a whole line at a time.
class JobReports {
public:
  virtual ~JobReports() = default;
  /// What the module reports its steps to.
  virtual vlm::PluginProgress& progress() = 0;
  /// The layout before the export is done; what comes next starts a line of its own.
  virtual void layoutEnded() {}
  /// The module is done; a display of its progress may end.
  virtual void exportEnded() {}
  /// One message, without its line break.
  virtual void say(const std::string& line) = 0;
};

#endif
