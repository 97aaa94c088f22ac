/*
 * Turns the program's plain-text failures and warnings into Python exceptions and warnings. The
 * system's error number is recovered from the end of the message, so that OSError can carry it
 * along with the path.
 */
#include "ExportErrors.h"

#include <cstring>

namespace py = pybind11;

namespace ExportErrors {

namespace {

// Beyond every errno Linux has.
constexpr int largest_errno = 256;

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int errnoOf(const std::string& message) {
  int best = 0;
  size_t best_size = 0;
  for (int error = 1; error < largest_errno; ++error) {
    const std::string cause = std::string(": ") + std::strerror(error);
    // The longest matching cause wins, and of equal texts the lowest number; on Linux a message
    // ending in ": No space left on device" gives 28.
    if (cause.size() > best_size && endsWith(message, cause)) {
      best = error;
      best_size = cause.size();
    }
  }
  return best;
}

void throwOsError(const std::string& message, py::object path) {
  const int error = errnoOf(message);
  py::object exception;
  if (error)
    exception = py::reinterpret_borrow<py::object>(PyExc_OSError)(error, std::strerror(error), path);
  else
    exception = py::reinterpret_borrow<py::object>(PyExc_OSError)(message);
  if (error && py::hasattr(exception, "add_note")) exception.attr("add_note")(message);
  // OSError called with an errno may make a subclass, such as FileNotFoundError for ENOENT, so the
  // type is taken from the object.
  PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(exception.ptr())), exception.ptr());
  throw py::error_already_set();
}

void warn(const std::vector<std::string>& warnings) {
  // Where Python's filters turn a warning into an error, that one is thrown and the rest are not
  // issued.
  for (const std::string& warning : warnings)
    if (PyErr_WarnEx(PyExc_UserWarning, warning.c_str(), 2) != 0) throw py::error_already_set();
}

}  // namespace ExportErrors
