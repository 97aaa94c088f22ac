/*
 * Writes the messages of a single job and its progress bar to the same stream. The bar's line has
 * to be ended by layoutEnded or exportEnded before a message is written, or the message would run
 * on from it.
 */
#include "TerminalReports.h"

#include "TerminalProgress.h"
#include "failures/ProgramMessages.h"

TerminalReports::TerminalReports(std::ostream& os, bool progress_shown)
    : _os(os), _bar(progress_shown ? std::make_unique<TerminalProgress>(os) : nullptr) {}

// Defined here, where TerminalProgress is complete, as the unique_ptr needs to delete it; the
// header just declares the class.
TerminalReports::~TerminalReports() = default;

vlm::PluginProgress& TerminalReports::progress() { return _bar ? static_cast<vlm::PluginProgress&>(*_bar) : _silent; }

void TerminalReports::layoutEnded() {
  // The reader's warnings come next, each on its own line.
  if (_bar) _bar->endLine();
}

void TerminalReports::exportEnded() {
  if (_bar) _bar->finish();
}

void TerminalReports::warn(const Warning& warning) { say(program_messages::warningText(warning)); }

void TerminalReports::fail(const Failure& failure) { say(program_messages::failureText(failure, false)); }

void TerminalReports::say(const std::string& line) {
  _os << line + '\n';
  _os.flush();
}
