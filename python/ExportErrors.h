#ifndef EXPORTERRORS_H
#define EXPORTERRORS_H

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

/// The program's faults as Python exceptions, raised by throwing.
namespace ExportErrors {

/// The errno whose system text the message ends with, as the output
/// layer ends each problem of a failed call (": No space left on device");
/// 0 when it ends with none.
int errnoOf(const std::string& message);

/// OSError(errno, strerror, path), with the program's message as a note;
/// OSError(message) when the message names no errno.
[[noreturn]] void throwOsError(const std::string& message, pybind11::object path);

/// Each warning as a Python UserWarning.
void warn(const std::vector<std::string>& warnings);

}  // namespace ExportErrors

#endif
