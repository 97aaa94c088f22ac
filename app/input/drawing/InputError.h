#ifndef INPUTERROR_H
#define INPUTERROR_H

#include <cstdint>
#include <string>
#include <utility>

/// A place in the input: line and column, both from 1; a column counts characters.
struct InputPosition {
  int64_t line = 0;
  int64_t column = 0;
};

/// What is wrong with the input, and where.
struct InputError {
  InputError() = default;
  InputError(InputPosition position, std::string message, std::string file = std::string())
      : position(position), message(std::move(message)), file(std::move(file)) {}

  InputPosition position;
  std::string message;
  /// The file the fault is in when it is another than the input: the node
  /// table given beside it. Empty for the input.
  std::string file;
};

#endif
