#ifndef FILESREPORTS_H
#define FILESREPORTS_H

#include <ostream>
#include <string>

#include "jobs/RunReports.h"

class FilesDisplay;

/// The warnings and failures of a run of several inputs as the program's
/// messages, each naming its input: above the display of the files when
/// there is one, else on the stream, each line in one write.
class FilesReports : public RunReports {
public:
  FilesReports(std::ostream& os, FilesDisplay* display);

  void warn(const Warning& warning) override;
  void fail(const Failure& failure) override;

private:
  void say(const std::string& line);

  std::ostream& _os;
  FilesDisplay* _display;
};

#endif
