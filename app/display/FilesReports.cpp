/*
 * Turns warnings and failures into message lines and passes them to say, which hands them to the
 * display when there is one, so that its block is redrawn below them.
 */
#include "FilesReports.h"

#include "FilesDisplay.h"
#include "failures/ProgramMessages.h"

FilesReports::FilesReports(std::ostream& os, FilesDisplay* display) : _os(os), _display(display) {}

void FilesReports::warn(const Warning& warning) { say(program_messages::warningText(warning)); }

void FilesReports::fail(const Failure& failure) { say(program_messages::failureText(failure, true)); }

void FilesReports::say(const std::string& line) {
  if (_display) {
    _display->say(line);
  } else {
    _os << line + '\n';
    _os.flush();
  }
}
