#ifndef VLM_PLUGINPROGRESS_H
#define VLM_PLUGINPROGRESS_H

#include <string>

#include <vlm/Export.h>

namespace vlm {

enum ProgressState { VLM_CONTINUE = 0, VLM_CANCEL = 1, VLM_STOP = 2 };

/// What a plug-in reports while it runs. This one only records; a host
/// derives from it to show the reports.
class VLM_CORE_API PluginProgress {
public:
  virtual ~PluginProgress();

  /// One step of max_step; the answer says whether the user wants to go on.
  virtual ProgressState progress(int step, int max_step);
  virtual void setComment(const std::string& comment);
  virtual void setError(const std::string& error);

  const std::string& getComment() const { return _comment; }
  const std::string& getError() const { return _error; }
  int step() const { return _step; }
  int maxStep() const { return _max_step; }

  ProgressState state() const { return _state; }
  void cancel() { _state = VLM_CANCEL; }
  void stop() { _state = VLM_STOP; }

private:
  std::string _comment;
  std::string _error;
  int _step = 0;
  int _max_step = 0;
  ProgressState _state = VLM_CONTINUE;
};

}  // namespace vlm

#endif
