/*
 * Raises failures and warnings in Python by setting the interpreter's error and throwing
 * error_already_set, so callers must hold the GIL.
 */
#include "ExportErrors.h"

#include <cstring>

namespace py = pybind11;

namespace ExportErrors {

void throwOsError(int error_number, const std::string& message, py::object path) {
  py::object exception;
  if (error_number)
    exception = py::reinterpret_borrow<py::object>(PyExc_OSError)(error_number, std::strerror(error_number), path);
  else
    exception = py::reinterpret_borrow<py::object>(PyExc_OSError)(message);
  if (error_number && py::hasattr(exception, "add_note")) exception.attr("add_note")(message);
  // Python's OSError picks a subclass by number, ENOENT giving FileNotFoundError, so the type is
  // read from the object made.
  PyErr_SetObject(reinterpret_cast<PyObject*>(Py_TYPE(exception.ptr())), exception.ptr());
  throw py::error_already_set();
}

void throwMemoryError(const std::string& message) {
  PyErr_SetString(PyExc_MemoryError, message.c_str());
  throw py::error_already_set();
}

void warn(const std::vector<std::string>& warnings) {
  // A filter that turns warnings into errors ends the loop with that exception.
  for (const std::string& warning : warnings)
    if (PyErr_WarnEx(PyExc_UserWarning, warning.c_str(), 2) != 0) throw py::error_already_set();
}

}  // namespace ExportErrors
