#ifndef EXITSTATUS_H
#define EXITSTATUS_H

/// Exit statuses of the program.
enum ExitStatus { EXIT_DONE = 0, EXIT_EXPORT_FAILED = 1, EXIT_BAD_INPUT = 2 };

/// The worse of two statuses: 1 outranks 2, which outranks 0.
inline int worseStatus(int a, int b) {
  if (a == EXIT_EXPORT_FAILED || b == EXIT_EXPORT_FAILED) return EXIT_EXPORT_FAILED;
  return a > b ? a : b;
}

#endif
