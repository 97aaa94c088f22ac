#include "TerminalReports.h"

#include "TerminalProgress.h"

TerminalReports::TerminalReports(std::ostream& os, bool progress_shown)
    : _os(os), _bar(progress_shown ? std::make_unique<TerminalProgress>(os) : nullptr) {}

TerminalReports::~TerminalReports() = default;

vlm::PluginProgress& TerminalReports::progress() { return _bar ? static_cast<vlm::PluginProgress&>(*_bar) : _silent; }

void TerminalReports::layoutEnded() {
  // The reader's warnings come next, each on its own line.
  if (_bar) _bar->endLine();
}

void TerminalReports::exportEnded() {
  if (_bar) _bar->finish();
}

void TerminalReports::say(const std::string& line) {
  _os << line + '\n';
  _os.flush();
}
