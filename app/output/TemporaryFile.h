#ifndef TEMPORARYFILE_H
#define TEMPORARYFILE_H

#include <string>

/// The one temporary file of a running export. While it exists, SIGINT,
/// SIGTERM, SIGHUP, SIGQUIT and SIGPIPE remove it before the program dies of
/// the same signal; a signal that was ignored before stays ignored, and one
/// that the process handles itself keeps its handler. These
/// signals are held back while the file and its recorded name change
/// together, so that no signal finds them apart.
class TemporaryFile {
public:
  /// Makes the file from a mkstemp pattern; the descriptor, or -1 with errno set.
  static int create(const std::string& pattern);
  static std::string path();
  /// Renames the file to target; 0, or the errno of rename.
  static int moveTo(const std::string& target);
  /// Removes the file if there is one.
  static void remove();
};

#endif
