#include "Application.h"

#include <unistd.h>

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
#include "OutputFile.h"
#include "PluginLoading.h"
#include "TerminalProgress.h"
#include "input/ByteSource.h"
#include "input/DrawingReader.h"

namespace {

const char* const program_name = "velmora-export";
// Written when no module is named and nothing else tells the format.
const char* const default_extension = "svg";

int complain(int status, const std::string& message) {
  std::cerr << program_name << ": " << message << '\n';
  return status;
}

void warn(const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) std::cerr << program_name << ": warning: " << warning << '\n';
}

std::string withExtension(const std::string& path, const std::string& extension) {
  return std::filesystem::path(path).replace_extension(extension).string();
}

std::string extensionOf(const std::string& path) {
  const std::string extension = std::filesystem::path(path).extension().string();
  return extension.empty() ? extension : extension.substr(1);
}

bool samePlace(const std::string& a, const std::string& b) {
  std::error_code failed;
  const auto first = std::filesystem::weakly_canonical(a, failed);
  const auto second = std::filesystem::weakly_canonical(b, failed);
  return !failed && first == second;
}

// The module and the output of an export: a named module gives the default
// extension, else the output's extension chooses the module.
bool chooseModuleAndOutput(const Options& options, std::string& module, std::string& output, std::string& problem) {
  module = options.module;
  output = options.output;
  if (!module.empty()) {
    const vlm::ExportModule* named = exportModuleNamed(module);
    if (!named) {
      problem = "no export module is named \"" + module + "\"; --list shows the modules";
      return false;
    }
    if (output.empty()) output = withExtension(options.input, named->fileExtension());
    return true;
  }
  if (output.empty()) output = withExtension(options.input, default_extension);
  const std::string extension = output == "-" ? default_extension : extensionOf(output);
  module = exportModuleFor(extension);
  if (module.empty()) {
    problem = "no export module writes \"." + extension + "\" files; --list shows the modules, --module chooses one";
    return false;
  }
  return true;
}

int readGraph(const std::string& path, DrawingReader& reader, vlm::Graph& graph) {
  FileSource file;
  if (!file.open(path)) return complain(EXIT_BAD_INPUT, path + ": cannot be read: " + file.problem());
  if (!reader.read(file, graph)) {
    const InputError& error = reader.error();
    std::cerr << path << ':' << error.position.line << ':' << error.position.column << ": " << error.message << '\n';
    return EXIT_BAD_INPUT;
  }
  return EXIT_DONE;
}

int exportGraph(const Options& options) {
  std::string module_name, output, problem;
  if (!chooseModuleAndOutput(options, module_name, output, problem)) return complain(EXIT_EXPORT_FAILED, problem);
  if (output != "-" && samePlace(output, options.input))
    return complain(EXIT_BAD_INPUT, "the output " + output + " would replace the input");

  DrawingReader reader;
  std::vector<ParameterChoice> choices;
  const vlm::Plugin* information = vlm::PluginLister::instance().pluginInformation(module_name);
  if (!chooseParameters(*information, options.params, reader, choices, problem))
    return complain(EXIT_BAD_INPUT, problem);

  vlm::Graph graph;
  if (int status = readGraph(options.input, reader, graph)) return status;
  vlm::DataSet ds;
  if (!fillDataSet(choices, graph, ds, problem)) return complain(EXIT_BAD_INPUT, problem);

  std::unique_ptr<vlm::PluginProgress> progress;
  if (!options.quiet && isatty(STDERR_FILENO))
    progress = std::make_unique<TerminalProgress>(std::cerr);
  else
    progress = std::make_unique<vlm::PluginProgress>();
  vlm::AlgorithmContext context(&graph, &ds, progress.get());
  std::unique_ptr<vlm::Plugin> plugin(vlm::PluginLister::instance().getPluginObject(module_name, &context));
  auto* exporter = dynamic_cast<vlm::ExportModule*>(plugin.get());
  if (!exporter) return complain(EXIT_EXPORT_FAILED, "the module \"" + module_name + "\" made no export object");

  OutputFile file(output);
  if (!file.open(problem)) return complain(EXIT_EXPORT_FAILED, problem);
  const bool exported = exporter->exportGraph(file.stream());
  if (auto* terminal = dynamic_cast<TerminalProgress*>(progress.get())) terminal->finish();
  if (!exported) {
    const std::string& reason = progress->getError();
    return complain(EXIT_EXPORT_FAILED, "the export failed: " + (reason.empty() ? "the module gave no reason" : reason));
  }
  if (!file.commit(problem)) return complain(EXIT_EXPORT_FAILED, problem);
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
    default:
      return exportGraph(options);
  }
}
