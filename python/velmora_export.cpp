// The Python module velmora_export: networkx, igraph and plain-data graphs
// to SVG in the process, through the program's readers, module and output.
#include <pybind11/pybind11.h>

#include <cerrno>
#include <cmath>
#include <cstring>

#include "DocumentExport.h"
#include "ExportErrors.h"
#include "ModulePlugins.h"
#include "ProgramJob.h"
#include "SvgDrawing.h"
#include "strings/AsciiText.h"
#include "output/MemoryOutput.h"
#include "output/OutputChoice.h"

namespace py = pybind11;

namespace {

// Written gzip-compressed when its name ends so, as the program does.
const char* const compressed_extension = ".svgz";
// What a file object is handed at a time.
constexpr size_t piece_size = size_t(1) << 24;

// "auto" leaves the FitOptions as constructed; a number turns the automatic fit off. Booleans are
// refused by name, since Python counts True as the integer 1, and so are number texts such as "2".
// Zero, negative numbers and NaN fail the comparison with 0, and infinity fails isfinite.
FitOptions fitOf(const py::object& scale) {
  FitOptions fit;
  if (py::isinstance<py::str>(scale) && scale.cast<std::string>() == "auto") return fit;
  if (!py::isinstance<py::str>(scale) && !py::isinstance<py::bool_>(scale) && PyNumber_Check(scale.ptr())) {
    const double factor = py::float_(scale).cast<double>();
    if (factor > 0 && std::isfinite(factor)) {
      fit.automatic = false;
      fit.factor = factor;
      return fit;
    }
  }
  throw py::value_error("scale takes a positive number or \"auto\", not " + py::repr(scale).cast<std::string>());
}

// Takes a dict or any iterable of pairs and turns both halves into text with str(), so {"width":
// 2} gives ("width", "2"). Order and repeated names are kept as the iterable gives them.
std::vector<std::pair<std::string, std::string>> paramsOf(const py::object& params) {
  std::vector<std::pair<std::string, std::string>> entries;
  if (params.is_none()) return entries;
  const py::object items = py::isinstance<py::dict>(params) ? py::object(params.attr("items")()) : params;
  for (py::handle item : items) {
    // The conversion to a tuple lets a list of two serve as a pair as well.
    const py::tuple pair = py::reinterpret_borrow<py::object>(item).cast<py::tuple>();
    if (pair.size() != 2) throw py::value_error("params are pairs of a parameter's name and its value");
    entries.emplace_back(py::str(pair[0]).cast<std::string>(), py::str(pair[1]).cast<std::string>());
  }
  return entries;
}

DocumentExport::Options optionsOf(const py::object& scale, const py::object& params) {
  DocumentExport::Options options;
  options.fit = fitOf(scale);
  options.params = paramsOf(params);
  return options;
}

bool endsCompressed(const std::string& name) {
  const size_t size = std::strlen(compressed_extension);
  // The length is compared first because a shorter name would make the subtraction wrap around.
  // Case is ignored, so "A.SVGZ" counts too.
  return name.size() >= size && ascii_text::sameIgnoringCase(std::string_view(name).substr(name.size() - size),
                                                              compressed_extension);
}

// Only None leaves the choice to the name; any other value counts by its truth, so compress=False
// writes plain SVG even to a name ending in ".svgz".
bool compressedFor(const py::object& compress, const std::string& name) {
  return compress.is_none() ? endsCompressed(name) : py::bool_(compress).cast<bool>();
}

// A file object: closed ones are refused before the export, as the program
// refuses a closed descriptor; the document goes to it in pieces, each
// write checked.
void writeToFileObject(const py::object& file, DocumentExport& job, const py::object& compress) {
  // The name of a file object need not be text: one opened from a descriptor has a number there.
  // Only a text is used in messages and for the choice of compression, while the errors carry the
  // object as it is.
  const py::object name = py::getattr(file, "name", py::none());
  const std::string where = py::isinstance<py::str>(name) ? name.cast<std::string>() : "the file object";
  if (py::getattr(file, "closed", py::bool_(false)).cast<bool>())
    ExportErrors::throwOsError(EBADF, "cannot write " + where + ": " + std::strerror(EBADF), name);
  MemoryOutput output(where, compressedFor(compress, py::isinstance<py::str>(name) ? where : std::string()));
  // The whole document is made in memory before the first write, so an export that throws has
  // written nothing to the file object.
  job.run(output, name);
  const std::string document = output.take();
  const py::object write = file.attr("write");
  for (size_t at = 0; at < document.size();) {
    // With pieces of 16 MiB, a document of 40 MiB is offered as 16, 16 and 8.
    const size_t size = std::min(piece_size, document.size() - at);
    // The view borrows the document's memory without a copy, so the document must stay unchanged
    // while the loop runs.
    const py::object written = write(py::memoryview::from_memory(document.data() + at, py::ssize_t(size)));
    // A raw stream in non-blocking mode returns None when it could take nothing, which is reported
    // as EAGAIN.
    if (written.is_none())
      ExportErrors::throwOsError(EAGAIN, "cannot write " + where + ": " + std::strerror(EAGAIN), name);
    const size_t count = written.cast<size_t>();
    // A write may take less than it was offered, and the next piece then starts where it stopped.
    // A count of zero would repeat the same piece for ever, so it is an error.
    if (count == 0) ExportErrors::throwOsError(EIO, "cannot write " + where + ": " + std::strerror(EIO), name);
    at += count;
  }
}

void writeSvg(const py::object& graph, const py::object& path, const py::object& pos, const py::object& scale,
              const py::object& params, const py::object& compress) {
  // The kind of path is settled before the graph is read, so a wrong argument fails without that
  // work. Whatever is text, bytes or path-like is a file name, even if it also has a write method.
  const bool is_path = py::isinstance<py::str>(path) || py::isinstance<py::bytes>(path) || py::hasattr(path, "__fspath__");
  if (!is_path && !py::hasattr(path, "write"))
    throw py::type_error("path is a file name or a binary file object, not " +
                         std::string(Py_TYPE(path.ptr())->tp_name));
  DocumentExport job(optionsOf(scale, params));
  // The graph is built before the output is opened below, so a graph that is refused does not
  // touch the file.
  job.build(graph, pos);
  if (!is_path) return writeToFileObject(path, job, compress);
  // fsencode turns text, bytes and path-like objects alike into the bytes the file system uses,
  // which also keeps names that are not valid UTF-8.
  const std::string name = py::module_::import("os").attr("fsencode")(path).cast<std::string>();
  const std::unique_ptr<Output> output = outputFor(name, compressedFor(compress, name));
  job.run(*output, path);
}

std::string documentOf(const py::object& graph, const py::object& pos, const py::object& scale,
                       const py::object& params, bool compressed) {
  DocumentExport job(optionsOf(scale, params));
  job.build(graph, pos);
  MemoryOutput output("the document", compressed);
  job.run(output, py::none());
  return output.take();
}

py::bytes toSvg(const py::object& graph, const py::object& pos, const py::object& scale, const py::object& params,
                const py::object& compress) {
  // There is no file name to judge by, so None means uncompressed here.
  const bool compressed = !compress.is_none() && py::bool_(compress).cast<bool>();
  const std::string document = documentOf(graph, pos, scale, params, compressed);
  // The size is passed along because gzip data may contain zero bytes.
  return py::bytes(document.data(), document.size());
}

// Never compressed, since the page receives the document as SVG text or as an image declared as
// SVG.
SvgDrawing svg(const py::object& graph, const py::object& pos, const py::object& scale, const py::object& params) {
  return SvgDrawing(documentOf(graph, pos, scale, params, false));
}

}  // namespace

PYBIND11_MODULE(velmora_export, m) {
  m.doc() =
      "networkx, igraph and plain-data graphs to SVG in the process, as velmora-export exports their files.";
  m.def("write_svg", &writeSvg, py::arg("graph"), py::arg("path"), py::kw_only(), py::arg("pos") = py::none(),
        py::arg("scale") = "auto", py::arg("params") = py::none(), py::arg("compress") = py::none(),
        "Writes the SVG document of the graph's drawing to path, a file name (\".svgz\" or compress=True: "
        "gzip-compressed) or a binary file object.");
  m.def("to_svg", &toSvg, py::arg("graph"), py::kw_only(), py::arg("pos") = py::none(), py::arg("scale") = "auto",
        py::arg("params") = py::none(), py::arg("compress") = py::none(),
        "The SVG document of the graph's drawing, as bytes (gzip-compressed with compress=True).");
  // The class is registered before the function that returns it, so that the signature pybind11
  // writes for svg shows the Python class name.
  SvgDrawing::define(m);
  m.def("svg", &svg, py::arg("graph"), py::kw_only(), py::arg("pos") = py::none(), py::arg("scale") = "auto",
        py::arg("params") = py::none(),
        "The SVG document of the graph's drawing as an SvgDrawing, which a notebook shows as a picture.");
  // The options arrive as free keywords, so pybind11 does not check their names; exportFile
  // refuses the unknown ones itself.
  m.def("export_file", &ProgramJob::exportFile, py::arg("input"), py::arg("output") = py::none(),
        "Exports a drawing file as velmora-export does, with its options by their long names: module, gzip, "
        "from_ (--from), nodes, scale, params, plugin_dir.");
  m.def("plugin_dir", &ModulePlugins::folder, "The plug-in folder the module loads its export from.");
}
