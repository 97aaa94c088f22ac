#include "ExportPlan.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <optional>

#include <vlm/PluginLister.h>

#include "command/CommandLine.h"
#include "failures/Failure.h"
#include "failures/ProgramMessages.h"
#include "input/DrawingReader.h"
#include "modules/ExportParameters.h"
#include "strings/SystemCause.h"

namespace fs = std::filesystem;
using program_messages::inputName;

namespace {

const char* const standard_stream = "-";
// The names under which a program reaches descriptors it was given.
const char* const descriptor_folders[] = {"/dev/fd/", "/proc/self/fd/"};

bool startsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Standard input, one of the program's descriptors, or anything else that
// is there and is neither a regular file nor a folder (a pipe, a device):
// read as a stream, with no file name to write beside.
bool isStream(const std::string& input) {
  if (input == standard_stream || input == "/dev/stdin") return true;
  for (const char* folder : descriptor_folders)
    if (startsWith(input, folder)) return true;
  struct stat status;
  return stat(input.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// The folder that -o names, with its "/"; empty when -o names a file or
// is not given. A name that ends in "/" or is a folder is one.
std::string outputFolder(const std::string& output) {
  if (output.empty() || output == standard_stream) return std::string();
  if (output.back() == '/') return output;
  std::error_code failed;
  return fs::is_directory(output, failed) ? output + "/" : std::string();
}

// The folder -o names is there, or, when it names it with its "/", can be
// made in a folder that is: made_later then says so.
bool folderUsable(const std::string& folder, bool& made_later, Failure& failure) {
  struct stat status;
  int error = stat(folder.c_str(), &status) != 0 ? errno : !S_ISDIR(status.st_mode) ? ENOTDIR : 0;
  made_later = false;
  if (error == ENOENT) {
    const fs::path parent = fs::path(folder).parent_path().parent_path();
    const std::string above = parent.empty() ? "." : parent.string();
    error = stat(above.c_str(), &status) != 0 ? errno : !S_ISDIR(status.st_mode) ? ENOTDIR : 0;
    made_later = error == 0;
  }
  if (error == 0) return true;
  failure = Failure(Failure::Kind::Output, "cannot write into " + folder + ": " + systemCause(error), error);
  return false;
}

bool madeFolder(const std::string& folder, Failure& failure) {
  if (mkdir(folder.c_str(), 0777) == 0 || errno == EEXIST) return true;
  const int error = errno;
  failure = Failure(Failure::Kind::Output, "cannot make the folder " + folder + ": " + systemCause(error), error);
  return false;
}

// The destination of one input: where -o and the input's kind put it.
bool destinationOf(const Options& options, const std::string& folder, const std::string& input, Destination& to,
                   Failure& failure) {
  std::string beside = input;
  std::string output = options.output;
  if (!folder.empty()) {
    if (input == standard_stream) {
      failure = Failure(Failure::Kind::Usage,
                        "standard input has no file name to take into " + folder + "; -o FILE names its output");
      return false;
    }
    beside = folder + fs::path(input).filename().string();
    output.clear();
  } else if (output.empty() && isStream(input)) {
    output = standard_stream;
  }
  return chooseDestination(options.module, options.gzip, beside, output, to, failure);
}

// What a path names, the same for each of its names: the file's device and
// inode where it exists, otherwise its absolute form with links resolved.
std::string placeOf(const std::string& path) {
  if (path == standard_stream) return "standard output";
  struct stat status;
  if (stat(path.c_str(), &status) == 0)
    return "inode " + std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
  std::error_code failed;
  const fs::path resolved = fs::weakly_canonical(fs::absolute(path, failed), failed);
  return "path " + (failed ? fs::path(path).lexically_normal() : resolved).string();
}

std::string shownOutput(const std::string& output) { return output == standard_stream ? "standard output" : output; }

bool outputsApart(const std::vector<PlannedExport>& plan, Failure& failure) {
  std::map<std::string, const PlannedExport*> taken;
  for (const PlannedExport& planned : plan) {
    const auto [at, added] = taken.emplace(placeOf(planned.to.output), &planned);
    if (added) continue;
    failure = Failure(Failure::Kind::Usage, "the inputs " + inputName(at->second->input) + " and " +
                                                inputName(planned.input) + " would both be written to " +
                                                shownOutput(planned.to.output));
    return false;
  }
  return true;
}

// Only an input that exists can be replaced.
bool inputsKept(const std::vector<PlannedExport>& plan, Failure& failure) {
  std::map<std::string, const PlannedExport*> inputs;
  for (const PlannedExport& planned : plan) {
    struct stat status;
    if (planned.input != standard_stream && stat(planned.input.c_str(), &status) == 0)
      inputs.emplace(placeOf(planned.input), &planned);
  }
  for (const PlannedExport& planned : plan) {
    if (planned.to.output == standard_stream) continue;
    const auto found = inputs.find(placeOf(planned.to.output));
    if (found == inputs.end()) continue;
    std::string problem = "the output " + planned.to.output;
    if (found->second != &planned) problem += " of " + inputName(planned.input);
    problem += " would replace the input";
    if (found->second != &planned) problem += " " + found->second->input;
    failure = Failure(Failure::Kind::Usage, problem);
    return false;
  }
  return true;
}

// Nor can the node table beside the one input.
bool nodeTableKept(const Options& options, const std::vector<PlannedExport>& plan, Failure& failure) {
  struct stat status;
  if (options.nodes.empty() || plan.empty() || stat(options.nodes.c_str(), &status) != 0) return true;
  const std::string& output = plan.front().to.output;
  if (output == standard_stream || placeOf(output) != placeOf(options.nodes)) return true;
  failure = Failure(Failure::Kind::Usage, "the output " + output + " would replace the node table " + options.nodes);
  return false;
}

// Each module's parameters once, before any input is read.
bool parametersFit(const Options& options, const std::vector<PlannedExport>& plan, Failure& failure) {
  std::map<std::string, bool> checked;
  for (const PlannedExport& planned : plan) {
    if (!checked.emplace(planned.to.module, true).second) continue;
    const vlm::Plugin* module = vlm::PluginLister::instance().pluginInformation(planned.to.module);
    DrawingReader reader;
    std::vector<ParameterChoice> choices;
    if (!chooseParameters(*module, options.params, reader, choices, failure)) return false;
  }
  return true;
}

// The worst failure of the checks so far, the first of equals.
class WorstFailure {
public:
  void keep(const Failure& failure) {
    if (!_kept || worseStatus(failure.status(), _kept->status()) != _kept->status()) _kept = failure;
  }
  bool any() const { return _kept.has_value(); }
  const Failure& failure() const { return *_kept; }

private:
  std::optional<Failure> _kept;
};

}  // namespace

bool planExports(const Options& options, std::vector<PlannedExport>& plan, Failure& failure) {
  // Every check runs, whatever failed before it: only a folder to make waits for all.
  WorstFailure worst;
  Failure found;
  const std::string folder = outputFolder(options.output);
  if (options.inputs.size() > 1 && !options.output.empty() && folder.empty())
    worst.keep(Failure(Failure::Kind::Usage, "-o " + options.output + " names one output for " +
                                                 std::to_string(options.inputs.size()) +
                                                 " inputs; -o DIR/ writes each into a folder"));
  bool make_folder = false;
  if (!folder.empty() && !folderUsable(folder, make_folder, found)) worst.keep(found);
  plan.clear();
  for (const std::string& input : options.inputs) {
    PlannedExport planned{input, Destination()};
    if (destinationOf(options, folder, input, planned.to, found))
      plan.push_back(planned);
    else
      worst.keep(found);
  }
  if (!outputsApart(plan, found)) worst.keep(found);
  if (!inputsKept(plan, found)) worst.keep(found);
  if (!nodeTableKept(options, plan, found)) worst.keep(found);
  if (!parametersFit(options, plan, found)) worst.keep(found);
  if (!worst.any() && make_folder && !madeFolder(folder, found)) worst.keep(found);
  if (!worst.any()) return true;
  failure = worst.failure();
  return false;
}
