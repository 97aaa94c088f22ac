#include <vlm/PluginProgress.h>

namespace vlm {

PluginProgress::~PluginProgress() = default;

ProgressState PluginProgress::progress(int step, int max_step) {
  _step = step;
  _max_step = max_step;
  return _state;
}

// The same comment comes once per element: copy it only when it changes.
void PluginProgress::setComment(const std::string& comment) {
  if (comment != _comment) _comment = comment;
}

void PluginProgress::setError(const std::string& error) { _error = error; }

}  // namespace vlm
