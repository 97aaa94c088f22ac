#ifndef APPLICATION_H
#define APPLICATION_H

#include <string>
#include <vector>

#include "failures/ExitStatus.h"

struct Failure;
class JobReports;

/// Runs the program on its arguments (without the program name) and gives its exit status.
int runApplication(const std::vector<std::string>& arguments);

/// The program's run of one input for a host that takes what it reports as
/// values rather than on a terminal: the arguments read (they name one
/// input and ask for its export), the plug-ins loaded, the plan checked and
/// its job run. The warnings go to reports as they come, with the job's
/// progress; false with the failure.
bool exportOneInput(const std::vector<std::string>& arguments, JobReports& reports, Failure& failure);

#endif
