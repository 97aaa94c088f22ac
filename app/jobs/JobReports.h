#ifndef JOBREPORTS_H
#define JOBREPORTS_H

namespace vlm {
class PluginProgress;
}
struct Warning;

/// Where an export tells how it goes: the module's progress, and the
/// warnings of the reading as they come.
class JobReports {
public:
  virtual ~JobReports() = default;
  /// What the module reports its steps to.
  virtual vlm::PluginProgress& progress() = 0;
  /// The layout before the export is done; what comes next starts a line of its own.
  virtual void layoutEnded() {}
  /// The module is done; a display of its progress may end.
  virtual void exportEnded() {}
  virtual void warn(const Warning& warning) = 0;
};

#endif
