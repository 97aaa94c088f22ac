#include "ProgramJob.h"

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "command/Application.h"
#include "DocumentExport.h"
#include "ExportErrors.h"
#include "ModulePlugins.h"

namespace py = pybind11;

namespace {

// What the program's warnings start with after the name of the file or program.
const char* const warning_mark = ": warning: ";

std::string pathText(const py::object& path) {
  const py::object name = py::module_::import("os").attr("fsdecode")(path);
  return name.cast<std::string>();
}

std::string scaleText(const py::handle& scale) {
  if (py::isinstance<py::str>(scale)) return scale.cast<std::string>();
  return py::str(py::float_(py::reinterpret_borrow<py::object>(scale))).cast<std::string>();
}

// Each option as the program's argument, by its long name.
std::vector<std::string> argumentsOf(const py::kwargs& options, bool& plugin_dir_given) {
  std::vector<std::string> arguments;
  for (auto option : options) {
    const std::string name = option.first.cast<std::string>();
    const py::handle value = option.second;
    if (name == "module") {
      arguments.push_back("--module=" + value.cast<std::string>());
    } else if (name == "gzip") {
      if (py::bool_(py::reinterpret_borrow<py::object>(value))) arguments.push_back("--gzip");
    } else if (name == "scale") {
      arguments.push_back("--scale=" + scaleText(value));
    } else if (name == "plugin_dir") {
      arguments.push_back("--plugin-dir=" + pathText(py::reinterpret_borrow<py::object>(value)));
      plugin_dir_given = true;
    } else if (name == "params") {
      const py::object entries = py::isinstance<py::dict>(value) ? py::object(value.attr("items")())
                                                                 : py::reinterpret_borrow<py::object>(value);
      for (py::handle entry : entries) {
        const py::tuple pair = py::reinterpret_borrow<py::object>(entry).cast<py::tuple>();
        arguments.push_back("--param=" + py::str(pair[0]).cast<std::string>() + "=" +
                            py::str(pair[1]).cast<std::string>());
      }
    } else {
      throw py::type_error("export_file() got an unexpected keyword argument '" + name +
                           "'; it takes module, gzip, scale, params and plugin_dir");
    }
  }
  return arguments;
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// The program's standard error, taken for the time of a run.
class CapturedErrors {
public:
  CapturedErrors() : _before(std::cerr.rdbuf(_text.rdbuf())) {}
  ~CapturedErrors() { std::cerr.rdbuf(_before); }
  CapturedErrors(const CapturedErrors&) = delete;
  CapturedErrors& operator=(const CapturedErrors&) = delete;
  std::string text() const { return _text.str(); }

private:
  std::ostringstream _text;
  std::streambuf* _before;
};

// The failure as the exception a Python user expects: OSError when the
// system refused a call (its errno in the message), ValueError for bad
// input or options, RuntimeError for a module that failed.
[[noreturn]] void raiseFailure(int status, const std::string& message, const py::object& input,
                               const py::object& output) {
  if (ExportErrors::errnoOf(message)) {
    const bool about_input = message.find(pathText(input) + ": cannot be read") != std::string::npos;
    ExportErrors::throwOsError(message, about_input ? input : output);
  }
  if (status == EXIT_BAD_INPUT) throw py::value_error(message);
  throw std::runtime_error(message);
}

}  // namespace

namespace ProgramJob {

void exportFile(const py::object& input, const py::object& output, const py::kwargs& options) {
  bool plugin_dir_given = false;
  std::vector<std::string> arguments = argumentsOf(options, plugin_dir_given);
  // Plug-ins from the module's folder, as the program loads its own; no
  // progress display, whose lines would be taken for messages.
  if (!plugin_dir_given) arguments.push_back("--plugin-dir=" + ModulePlugins::folder());
  arguments.push_back("--quiet");
  if (!output.is_none()) arguments.push_back("--output=" + pathText(output));
  arguments.push_back("--");
  arguments.push_back(pathText(input));
  int status = 0;
  std::string messages;
  {
    py::gil_scoped_release released;
    const std::lock_guard<std::mutex> hold(DocumentExport::lock());
    CapturedErrors captured;
    status = runApplication(arguments);
    messages = captured.text();
  }
  std::vector<std::string> warnings, faults;
  for (const std::string& line : linesOf(messages))
    (line.find(warning_mark) != std::string::npos ? warnings : faults).push_back(line);
  ExportErrors::warn(warnings);
  if (status == EXIT_DONE) return;
  std::string message;
  for (const std::string& fault : faults) message += (message.empty() ? "" : "\n") + fault;
  raiseFailure(status, message, input, output);
}

}  // namespace ProgramJob
