#ifndef EXPORTERRORS_H
#define EXPORTERRORS_H

#include <pybind11/pybind11.h>

#include <string>
#include <vector>

/// The program's faults as Python exceptions, raised by throwing.
namespace ExportErrors {

/// OSError(errno, strerror, path), with the program's message as a note;
/// OSError(message) when no system call failed (error_number 0).
[[noreturn]] void throwOsError(int error_number, const std::string& message, pybind11::object path);

/// MemoryError with the message: memory ran out in the export.
[[noreturn]] void throwMemoryError(const std::string& message);

/// Each warning as a Python UserWarning.
void warn(const std::vector<std::string>& warnings);

}  // namespace ExportErrors

#endif
