#ifndef OUTPUTCHOICE_H
#define OUTPUTCHOICE_H

#include <memory>
#include <string>

#include "Output.h"

/// The output for a path as the user gave it: "-", and the names of the
/// program's own descriptors (/dev/stdout, /dev/fd/N, ...), are written on
/// that descriptor; anything else that exists and is no regular file is
/// written in place; regular files, names with nothing there yet and
/// symbolic links to either are replaced all or nothing.
std::unique_ptr<Output> outputFor(const std::string& path, bool compressed);

#endif
