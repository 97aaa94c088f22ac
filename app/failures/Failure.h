#ifndef FAILURE_H
#define FAILURE_H

#include <optional>
#include <string>
#include <utility>

#include "ExitStatus.h"
#include "input/drawing/InputError.h"

/// Why a run, or one export of it, cannot go on: what failed, the message,
/// and what a caller acts on without reading the message.
struct Failure {
  /// What failed; it gives the exit status.
  enum class Kind : char {
    /// The command line, or what it asks of the plan or the module's parameters: 2.
    Usage = 'U',
    /// The input cannot be read, or its content is refused: 2.
    Input = 'I',
    /// No such module, the module failed, or the process of its job did: 1.
    Export = 'E',
    /// The output cannot be written, or its folder made: 1.
    Output = 'O',
  };

  Failure() = default;
  Failure(Kind kind, std::string message, int error_number = 0)
      : kind(kind), message(std::move(message)), error_number(error_number) {}

  int status() const { return kind == Kind::Usage || kind == Kind::Input ? EXIT_BAD_INPUT : EXIT_EXPORT_FAILED; }

  Kind kind = Kind::Export;
  std::string message;
  /// The input it is about, as the user named it ("-": standard input);
  /// empty when it is about the run as a whole.
  std::string input;
  /// Where in the input, for a fault of its content.
  std::optional<InputPosition> place;
  /// The errno of the system call that failed, ENOMEM when memory ran out;
  /// 0 when neither.
  int error_number = 0;
};

#endif
