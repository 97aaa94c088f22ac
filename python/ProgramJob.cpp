#include "ProgramJob.h"

#include <cerrno>
#include <string>
#include <vector>

#include <vlm/PluginProgress.h>

#include "command/Application.h"
#include "DocumentExport.h"
#include "ExportErrors.h"
#include "failures/ProgramMessages.h"
#include "jobs/JobReports.h"
#include "ModulePlugins.h"

namespace py = pybind11;

namespace {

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
    } else if (name == "nodes") {
      arguments.push_back("--nodes=" + pathText(py::reinterpret_borrow<py::object>(value)));
    } else if (name == "from_") {
      arguments.push_back("--from=" + value.cast<std::string>());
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
                           "'; it takes module, gzip, from_, nodes, scale, params and plugin_dir");
    }
  }
  return arguments;
}

// The job's warnings kept until it is done, when they can be raised with
// the GIL held; no progress is shown.
class KeptReports : public JobReports {
public:
  vlm::PluginProgress& progress() override { return _progress; }
  void warn(const Warning& warning) override { _warnings.push_back(program_messages::warningText(warning)); }
  const std::vector<std::string>& warnings() const { return _warnings; }

private:
  vlm::PluginProgress _progress;
  std::vector<std::string> _warnings;
};

// The failure as the exception a Python user expects, with the program's
// message: MemoryError when memory ran out, OSError when a system call
// failed, naming the input or the output it failed on, ValueError for bad
// input or options, RuntimeError for a module that failed.
[[noreturn]] void raiseFailure(const Failure& failure, const py::object& input, const py::object& output) {
  const std::string message = program_messages::failureText(failure, false);
  if (failure.error_number == ENOMEM) ExportErrors::throwMemoryError(message);
  // The node table beside the input is named as the program names it.
  const py::object read = failure.input.empty() || failure.input == pathText(input) ? input : py::str(failure.input);
  if (failure.error_number)
    ExportErrors::throwOsError(failure.error_number, message, failure.kind == Failure::Kind::Input ? read : output);
  if (failure.status() == EXIT_BAD_INPUT) throw py::value_error(message);
  throw std::runtime_error(message);
}

}  // namespace

namespace ProgramJob {

void exportFile(const py::object& input, const py::object& output, const py::kwargs& options) {
  bool plugin_dir_given = false;
  std::vector<std::string> arguments = argumentsOf(options, plugin_dir_given);
  // Plug-ins from the module's folder, as the program loads its own.
  if (!plugin_dir_given) arguments.push_back("--plugin-dir=" + ModulePlugins::folder());
  if (!output.is_none()) arguments.push_back("--output=" + pathText(output));
  arguments.push_back("--");
  arguments.push_back(pathText(input));
  KeptReports reports;
  Failure failure;
  bool exported = false;
  {
    py::gil_scoped_release released;
    const std::lock_guard<std::mutex> hold(DocumentExport::lock());
    exported = exportOneInput(arguments, reports, failure);
  }
  ExportErrors::warn(reports.warnings());
  if (!exported) raiseFailure(failure, input, output);
}

}  // namespace ProgramJob
