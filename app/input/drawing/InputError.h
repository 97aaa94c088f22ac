#ifndef INPUTERROR_H
#define INPUTERROR_H

#include <cstdint>
#include <string>

/// A place in the input: line and column, both from 1; a column counts characters.
struct InputPosition {
  int64_t line = 0;
  int64_t column = 0;
};

/// What is wrong with the input, and where.
struct InputError {
  InputPosition position;
  std::string message;
};

#endif
