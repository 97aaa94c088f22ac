#ifndef APPLICATION_H
#define APPLICATION_H

#include <string>
#include <vector>

/// Exit statuses of the program.
enum ExitStatus { EXIT_DONE = 0, EXIT_EXPORT_FAILED = 1, EXIT_BAD_INPUT = 2 };

/// Runs the program on its arguments (without the program name) and gives its exit status.
int runApplication(const std::vector<std::string>& arguments);

#endif
