#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <string>
#include <utility>
#include <vector>

#include "layout/LayoutChoice.h"

struct Failure;

/// What the user asked for on the command line.
struct Options {
  enum class Action { Export, List, Describe, Help, Version };
  Action action = Action::Export;
  /// In the order given; "-" is standard input.
  std::vector<std::string> inputs;
  /// Empty: derived from each input; "-": standard output; ending in "/"
  /// or naming a folder: each input's output in that folder.
  std::string output;
  std::string module;
  /// --param entries in the order given, as key and value.
  std::vector<std::pair<std::string, std::string>> params;
  /// Empty: the plug-in folder beside the program.
  std::string plugin_dir;
  /// The format --from names each input's to be, as the format table calls
  /// it; empty: told by the content, else by the file's extension.
  std::string from;
  /// The table of the nodes that --nodes gives beside the one input, a
  /// table of its edges; empty for none.
  std::string nodes;
  /// The module --describe names.
  std::string described;
  bool quiet = false;
  /// The output compressed with gzip, whatever its name.
  bool gzip = false;
  /// The factor a drawing of another tool is scaled by; 0: chosen from the drawing.
  double scale = 0;
  /// How many inputs are exported at once; 0: as many as there are processors.
  int jobs = 0;
  /// Which layout the drawing gets, and its seed.
  LayoutRequest layout;
};

/// Reads the arguments after the program name; false with the failure,
/// whose message ends with the line that points to --help.
bool parseCommandLine(const std::vector<std::string>& arguments, Options& options, Failure& failure);

/// The text of --help.
std::string usageText();

#endif
