/*
 * Sets up an output whose document stays in memory for the caller.
 */
#include "MemoryOutput.h"

#include <utility>

MemoryOutput::MemoryOutput(std::string where, bool compressed) : Output(compressed), _where(std::move(where)) {}
