#ifndef WARNING_H
#define WARNING_H

#include <string>

/// What the user should know of a run that goes on: what a reading passed
/// over or guessed, a plug-in that did not load.
struct Warning {
  /// The input it is about ("-": standard input); empty for the program's own.
  std::string input;
  std::string message;
};

#endif
