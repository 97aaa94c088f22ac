#ifndef PROGRAMJOB_H
#define PROGRAMJOB_H

#include <pybind11/pybind11.h>

/// export_file: the program's job on a file, run in the process with the
/// program's options and code, its warnings and failure turned into
/// Python's warnings and exceptions.
namespace ProgramJob {

/// Exports input to output (None: as the program chooses) with the options
/// of the command line by their long names: module, gzip, from_ (--from,
/// with Python's trailing underscore for a keyword), nodes, scale, params,
/// plugin_dir.
void exportFile(const pybind11::object& input, const pybind11::object& output, const pybind11::kwargs& options);

}  // namespace ProgramJob

#endif
