/*
 * Runs the command: it parses the arguments, answers help and version at once, loads the plug-ins,
 * then lists, describes or exports. An export first settles its module and output, and its
 * parameters are checked before the drawing is read because they tell the reader which properties
 * to look for. The graph that comes back, the data set and the progress display are then handed to
 * a plug-in object, which writes into an output that is committed only after success. Helpers
 * return an exit status or fill a problem text, and the first failure ends the run.
 */
#include "Application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>

#include <vlm/DataSet.h>
#include <vlm/ExportModule.h>
#include <vlm/Graph.h>
#include <vlm/PluginContext.h>
#include <vlm/PluginLister.h>
#include <vlm/PluginProgress.h>

#include "CommandLine.h"
#include "ExportParameters.h"
#include "ModuleInfo.h"
#include "PluginLoading.h"
#include "TerminalProgress.h"
#include "input/DrawingReader.h"
#include "input/bytes/InputOpening.h"
#include "layout/DrawingLayout.h"
#include "output/OutputChoice.h"

namespace {

const char* const program_name = "velmora-export";
// Written when no module is named and nothing else tells the format.
const char* const default_extension = "svg";

// Gives the status back so that a caller can report and leave in a single return statement.
int complain(int status, const std::string& message) {
  std::cerr << program_name << ": " << message << '\n';
  return status;
}

void warn(const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) std::cerr << program_name << ": warning: " << warning << '\n';
}

// Replaces the last extension and supplies the dot itself: "a/net.graphml" with "svg" becomes
// "a/net.svg", and "net.xml.gz" becomes "net.xml.svg". A path without an extension gets one.
std::string withExtension(const std::string& path, const std::string& extension) {
  return std::filesystem::path(path).replace_extension(extension).string();
}

// Without the dot, as the module lookup expects it: "out.svg" gives "svg". A name such as ".svg"
// counts as having no extension and gives an empty string.
std::string extensionOf(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  return extension.empty() ? extension : extension.substr(1);
}

// The same file, also through links: both exist and are one inode.
bool samePlace(const std::string& a, const std::string& b) {
  // An inode number is unique only within its device, so both are compared. An output that does
  // not exist yet makes stat fail, which gives false and lets the export go on.
  struct stat first, second;
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
         first.st_ino == second.st_ino;
}

// What an export writes, and where.
struct Destination {
  std::string module;
  std::string output;
  // Starts as the --gzip choice; the output's name can turn it on later but does not turn it off.
  bool compressed = false;
};

// The module writing files with this extension; failing that, a module's
// extension followed by "z" (".svgz") means that module, compressed.
std::string moduleForExtension(const std::string& extension, bool& compressed) {
  // The full extension is tried first, so a module whose own extension ends in "z" is found
  // uncompressed. "svgz" falls through to "svg" when no module claims it. The size check keeps a
  // bare "z" from becoming an empty extension, and the cast is needed because tolower is undefined
  // for negative char values.
  std::string module = exportModuleFor(extension);
  if (!module.empty() || extension.size() < 2 || std::tolower(static_cast<unsigned char>(extension.back())) != 'z')
    return module;
  module = exportModuleFor(extension.substr(0, extension.size() - 1));
  // Set on a match and otherwise left alone, so a true that came from --gzip survives.
  if (!module.empty()) compressed = true;
  return module;
}

std::string withModuleExtension(const std::string& input, const std::string& extension, bool compressed) {
  return withExtension(input, compressed ? extension + "z" : extension);
}

// With a module named, the output's extension no longer selects anything: it may be arbitrary, and
// is looked at just to see whether it asks for compression.
bool chooseNamedModule(const Options& options, Destination& to, std::string& problem) {
  const vlm::ExportModule* named = exportModuleNamed(options.module);
  if (!named) {
    problem = "no export module is named \"" + options.module + "\"; --list shows the modules";
    return false;
  }
  to.module = options.module;
  if (to.output.empty()) {
    to.output = withModuleExtension(options.input, named->fileExtension(), to.compressed);
  } else if (to.output != "-") {
    // A local flag, because the "z" counts only if the extension leads to the named module. With
    // an SVG module, "out.svgz" turns compression on; the same name with a module for another
    // format leaves it as it was.
    bool compressed = false;
    if (moduleForExtension(extensionOf(to.output), compressed) == to.module && compressed) to.compressed = true;
  }
  return true;
}

// For an output such as "out/drawing", whose name says nothing about the format. Having no modules
// is refused just like having several.
bool chooseOnlyModule(Destination& to, std::string& problem) {
  const std::vector<std::string> modules = exportModuleNames();
  if (modules.size() == 1) {
    to.module = modules.front();
    return true;
  }
  problem = "the output " + to.output + " has no extension to choose a module by; --module chooses one, --list shows them";
  return false;
}

// The module and the output of an export: a named module gives the default
// extension, else the output's extension chooses the module.
bool chooseModuleAndOutput(const Options& options, Destination& to, std::string& problem) {
  to.output = options.output;
  to.compressed = options.gzip;
  if (!options.module.empty()) return chooseNamedModule(options, to, problem);
  if (to.output.empty()) to.output = withModuleExtension(options.input, default_extension, to.compressed);
  // Standard output has no name to read a format from, so it is treated as the default extension.
  const std::string extension = to.output == "-" ? default_extension : extensionOf(to.output);
  if (extension.empty()) return chooseOnlyModule(to, problem);
  to.module = moduleForExtension(extension, to.compressed);
  if (to.module.empty()) {
    problem = "no export module writes \"." + extension + "\" files; --list shows the modules, --module chooses one";
    return false;
  }
  return true;
}

// Warnings are printed before the result is looked at, so they appear even when reading fails. A
// syntax error is reported as path:line:column, the form that editors and build tools recognise.
int readGraph(const std::string& path, DrawingReader& reader, vlm::Graph& graph) {
  std::string problem;
  const std::unique_ptr<ByteSource> input = openDrawing(path, problem);
  if (!input) return complain(EXIT_BAD_INPUT, path + ": cannot be read: " + problem);
  const bool read = reader.read(*input, graph);
  for (const std::string& warning : reader.warnings()) std::cerr << path << ": warning: " << warning << '\n';
  if (!read) {
    const InputError& error = reader.error();
    std::cerr << path << ':' << error.position.line << ':' << error.position.column << ": " << error.message << '\n';
    return EXIT_BAD_INPUT;
  }
  return EXIT_DONE;
}

// The stream's failure with its cause comes first: the module only sees
// that its stream failed.
std::string exportFailure(const Output& output, const vlm::PluginProgress& progress) {
  const std::string written = output.streamProblem();
  if (!written.empty()) return written;
  const std::string& reason = progress.getError();
  return "the export failed: " + (reason.empty() ? "the module gave no reason" : reason);
}

// Everything that can be checked from the options alone is checked before the input is opened, and
// the output is opened last, once the graph, the data set and the exporter exist.
int exportGraph(const Options& options) {
  Destination to;
  std::string problem;
  if (!chooseModuleAndOutput(options, to, problem)) return complain(EXIT_EXPORT_FAILED, problem);
  const std::string& module_name = to.module;
  // "-" is no path and is left out of the comparison. The check has to come before the output is
  // opened, since writing over the input would destroy the drawing.
  if (to.output != "-" && samePlace(to.output, options.input))
    return complain(EXIT_BAD_INPUT, "the output " + to.output + " would replace the input");

  DrawingReader reader;
  std::vector<ParameterChoice> choices;
  const vlm::Plugin* information = vlm::PluginLister::instance().pluginInformation(module_name);
  // Must precede the read: it tells the reader which properties the parameters name. The choices
  // are kept and resolved against the graph afterwards.
  if (!chooseParameters(*information, options.params, reader, choices, problem))
    return complain(EXIT_BAD_INPUT, problem);

  FitOptions fit;
  // A scale of 0 stands for "auto"; the command line accepts no other value that is not positive.
  fit.automatic = options.scale == 0;
  fit.factor = options.scale;
  reader.setFit(fit);
  // The display shows the layout, if the drawing gets one, then the export.
  std::unique_ptr<vlm::PluginProgress> progress;
  // Progress goes to standard error, so it does not mix with a document written to standard
  // output. It is left out when that stream is redirected to a file or pipe.
  if (!options.quiet && isatty(STDERR_FILENO))
    progress = std::make_unique<TerminalProgress>(std::cerr);
  else
    progress = std::make_unique<vlm::PluginProgress>();
  DrawingLayout layout(options.layout, *progress);
  auto* terminal = dynamic_cast<TerminalProgress*>(progress.get());
  // The reader calls this during read, between obtaining the drawing and fitting it. It holds
  // layout by reference, so layout has to live until the read is over.
  reader.setStepBeforeFit([&layout, terminal](DrawingViews& views, std::vector<std::string>& warnings) {
    layout.apply(views, warnings);
    // The reader's warnings come next, each on its own line.
    if (terminal) terminal->endLine();
  });
  vlm::Graph graph;
  // EXIT_DONE is 0, so a nonzero status is a failure that has already been reported.
  if (int status = readGraph(options.input, reader, graph)) return status;
  vlm::DataSet ds;
  if (!fillDataSet(choices, graph, ds, problem)) return complain(EXIT_BAD_INPUT, problem);

  // The context holds pointers to the graph, the data set and the progress. They are declared
  // before the plug-in object and so are destroyed after it.
  vlm::AlgorithmContext context(&graph, &ds, progress.get());
  std::unique_ptr<vlm::Plugin> plugin(vlm::PluginLister::instance().getPluginObject(module_name, &context));
  // Null both when no object was made and when the object is no export module.
  auto* exporter = dynamic_cast<vlm::ExportModule*>(plugin.get());
  if (!exporter) return complain(EXIT_EXPORT_FAILED, "the module \"" + module_name + "\" made no export object");

  const std::unique_ptr<Output> output = outputFor(to.output, to.compressed);
  if (!output->open(problem)) return complain(EXIT_EXPORT_FAILED, problem);
  const bool exported = exporter->exportGraph(output->stream());
  // Ends the display before any failure message is printed.
  if (terminal) terminal->finish();
  if (!exported) return complain(EXIT_EXPORT_FAILED, exportFailure(*output, *progress));
  // Reached only after a successful export; each earlier return leaves the output uncommitted.
  if (!output->commit(problem)) return complain(EXIT_EXPORT_FAILED, problem);
  return EXIT_DONE;
}

}  // namespace

int runApplication(const std::vector<std::string>& arguments) {
  Options options;
  std::string problem;
  if (!parseCommandLine(arguments, options, problem))
    return complain(EXIT_BAD_INPUT, problem + "\nTry '" + program_name + " --help'.");
  if (options.action == Options::Action::Help) {
    std::cout << usageText();
    return EXIT_DONE;
  }
  if (options.action == Options::Action::Version) {
    std::cout << program_name << ' ' << VLM_APP_VERSION << '\n';
    return EXIT_DONE;
  }

  std::vector<std::string> warnings;
  // Has to come before listing, describing or exporting, which all look modules up by name. Help
  // and version have returned by now and so work without any plug-in folder.
  loadPlugins(options.plugin_dir.empty() ? defaultPluginDir() : options.plugin_dir, warnings);
  warn(warnings);

  switch (options.action) {
    case Options::Action::List:
      listModules(std::cout);
      return EXIT_DONE;
    case Options::Action::Describe:
      if (!describeModule(options.described, std::cout))
        return complain(EXIT_EXPORT_FAILED, "no module is named \"" + options.described + "\"; --list shows the modules");
      return EXIT_DONE;
    // Export is what remains here, as Help and Version returned above.
    default:
      return exportGraph(options);
  }
}
