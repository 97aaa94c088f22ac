/*
 * Turns the program's arguments into Options and writes the help text. The arguments are read once
 * from left to right through a cursor, which also fetches the values that options take; small
 * setters check each value that has a restricted form. A fault travels up as a plain sentence in
 * problem until parseCommandLine makes it a usage Failure with the hint at the help. Rules that
 * span several arguments, such as which actions take inputs, are checked after the loop, when all
 * arguments are known. The help takes its format and layout names from the same functions as the
 * error messages.
 */
#include "CommandLine.h"

#include "failures/ProgramMessages.h"
#include "input/DrawingFormats.h"
#include "layout/LayoutKinds.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <utility>

namespace {

// An option that takes a value, as "-o FILE", "-oFILE", "--output FILE" or
// "--output=FILE".
class ArgumentCursor {
public:
  // Keeps a reference, so the vector must outlive the cursor.
  explicit ArgumentCursor(const std::vector<std::string>& arguments) : _arguments(arguments) {}

  bool atEnd() const { return _next >= _arguments.size(); }
  // Does not check the range; atEnd() must be false before the call.
  const std::string& take() { return _arguments[_next++]; }

  /// When argument is one of the names: the value, from "=...", from the
  /// rest of a short option, or the next argument.
  bool value(const std::string& argument, const char* short_name, const char* long_name, std::string& value,
             bool& missing) {
    // The form with "=" is tried first and may give an empty value: "--output=" is a value of no
    // characters, not a missing one.
    const std::string long_prefix = std::string(long_name) + "=";
    if (argument.compare(0, long_prefix.size(), long_prefix) == 0) {
      value = argument.substr(long_prefix.size());
      return true;
    }
    const size_t short_length = short_name ? std::char_traits<char>::length(short_name) : 0;
    // Only an argument longer than the short name matches here, so "-o" alone goes on to the next
    // argument. The rest is taken as it stands: "-j4" gives "4", and "-j=4" gives "=4".
    if (short_name && argument.size() > short_length && argument.compare(0, short_length, short_name) == 0) {
      value = argument.substr(short_length);
      return true;
    }
    // False means that the argument is another option. True means that it is this one, even if its
    // value is missing, so the caller must look at missing as well.
    if (argument != long_name && (!short_name || argument != short_name)) return false;
    if (atEnd()) {
      missing = true;
      return true;
    }
    // The next argument is taken whatever it looks like, which lets "-o -" name standard output.
    value = take();
    return true;
  }

private:
  const std::vector<std::string>& _arguments;
  size_t _next = 0;
};

// "auto" or a positive finite number.
bool setScale(const std::string& text, Options& options, std::string& problem) {
  if (text == "auto") {
    // Zero stands for auto; it cannot be confused with a factor, since those must be above 0.
    options.scale = 0;
    return true;
  }
  double factor = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), factor);
  // from_chars stops at the first character it cannot use, so comparing ptr with the end refuses
  // "1.5x". It also reads "nan" and "inf": the comparison written as !(factor > 0) refuses the
  // first, isfinite the second.
  if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || !(factor > 0) || !std::isfinite(factor)) {
    problem = "--scale takes a positive number or auto, not \"" + text + "\"";
    return false;
  }
  options.scale = factor;
  return true;
}

// A whole number from 1 on.
bool setJobs(const std::string& text, Options& options, std::string& problem) {
  int jobs = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), jobs);
  // "0" and "-2" parse but fall below 1; a number too large for int is refused through ec.
  if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || jobs < 1) {
    problem = "--jobs takes a whole number from 1 on, not \"" + text + "\"";
    return false;
  }
  options.jobs = jobs;
  return true;
}

bool setLayout(const std::string& name, Options& options, std::string& problem) {
  // The name that keeps the file's positions is no layout of its own, so it is accepted
  // separately.
  if (name != no_layout && !layoutNamed(name)) {
    problem = "--layout takes " + layoutNamesInHelp() + ", or " + std::string(no_layout) + "; not \"" + name + "\"";
    return false;
  }
  options.layout.name = name;
  return true;
}

bool setFrom(const std::string& name, Options& options, std::string& problem) {
  // The name is checked here, so a misspelled format is reported as a usage fault before an input
  // is opened.
  if (!formatNamed(drawingFormats(), name)) {
    problem = "--from takes " + fromNamesInHelp(drawingFormats()) + "; not \"" + name + "\"";
    return false;
  }
  options.from = name;
  return true;
}

// A whole number of 64 bits.
bool setSeed(const std::string& text, Options& options, std::string& problem) {
  uint64_t seed = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), seed);
  // For an unsigned type from_chars accepts no minus sign, so "-1" is refused rather than wrapped
  // round to a large number. A value above the 64-bit range is refused through ec.
  if (parsed.ec != std::errc() || parsed.ptr != text.data() + text.size() || text.empty()) {
    problem = "--seed takes a whole number from 0 to 18446744073709551615, not \"" + text + "\"";
    return false;
  }
  options.layout.seed = seed;
  return true;
}

bool addParam(const std::string& entry, Options& options, std::string& problem) {
  // Only the first "=" separates: "a=b=c" gives the key "a" and the value "b=c". The value may be
  // empty, the key may not.
  const size_t equals = entry.find('=');
  if (equals == std::string::npos || equals == 0) {
    problem = "--param takes KEY=VALUE, not \"" + entry + "\"";
    return false;
  }
  // Entries are appended in the order given, and a repeated key stays in the list twice.
  options.params.emplace_back(entry.substr(0, equals), entry.substr(equals + 1));
  return true;
}

// The options the arguments give; false with the reason.
bool readArguments(const std::vector<std::string>& arguments, Options& options, std::string& problem) {
  ArgumentCursor cursor(arguments);
  std::vector<std::string> inputs;
  bool options_end = false;
  while (!cursor.atEnd()) {
    // Refers to the element in arguments, not to the cursor, so it stays valid when value() takes
    // the next one, and the message about a missing value can still name the option.
    const std::string& argument = cursor.take();
    std::string value;
    bool missing = false;
    // A lone "-" is an input, and so is an empty argument, which has no first character to test.
    // After "--" everything is an input, even a name that starts with '-'.
    if (options_end || argument == "-" || argument.empty() || argument[0] != '-') {
      inputs.push_back(argument);
    } else if (argument == "--") {
      options_end = true;
    } else if (cursor.value(argument, "-o", "--output", value, missing)) {
      options.output = value;
    } else if (cursor.value(argument, "-m", "--module", value, missing)) {
      options.module = value;
    } else if (cursor.value(argument, "-p", "--param", value, missing)) {
      // With a missing value the check is skipped, so the user is told below that the value is
      // missing and not that an empty one is wrong.
      if (!missing && !addParam(value, options, problem)) return false;
    } else if (cursor.value(argument, nullptr, "--from", value, missing)) {
      if (!missing && !setFrom(value, options, problem)) return false;
    } else if (cursor.value(argument, nullptr, "--nodes", value, missing)) {
      options.nodes = value;
    } else if (cursor.value(argument, nullptr, "--scale", value, missing)) {
      if (!missing && !setScale(value, options, problem)) return false;
    } else if (cursor.value(argument, "-j", "--jobs", value, missing)) {
      if (!missing && !setJobs(value, options, problem)) return false;
    } else if (cursor.value(argument, nullptr, "--layout", value, missing)) {
      if (!missing && !setLayout(value, options, problem)) return false;
    } else if (cursor.value(argument, nullptr, "--seed", value, missing)) {
      if (!missing && !setSeed(value, options, problem)) return false;
    } else if (cursor.value(argument, nullptr, "--plugin-dir", value, missing)) {
      options.plugin_dir = value;
    } else if (cursor.value(argument, nullptr, "--describe", value, missing)) {
      options.action = Options::Action::Describe;
      options.described = value;
    } else if (argument == "--list") {
      options.action = Options::Action::List;
    } else if (argument == "-q" || argument == "--quiet") {
      options.quiet = true;
    } else if (argument == "--gzip") {
      options.gzip = true;
    } else if (argument == "-h" || argument == "--help") {
      options.action = Options::Action::Help;
      // Returns at once: what follows is not read, and the checks after the loop, such as the one
      // for an input file, do not apply. A fault in an earlier argument has already been reported.
      return true;
    } else if (argument == "--version") {
      options.action = Options::Action::Version;
      return true;
    } else {
      problem = "unknown option " + argument;
      return false;
    }
    // The one place where a missing value is reported, for all options that take one; an empty
    // value stored above does no harm because reading fails here.
    if (missing) {
      problem = "the option " + argument + " needs a value";
      return false;
    }
  }
  // These checks wait for the end of the arguments because --list may come after an input file,
  // and --nodes before the second one.
  if (options.action != Options::Action::Export) {
    if (!inputs.empty()) {
      problem = "--list and --describe take no input file";
      return false;
    }
    return true;
  }
  if (inputs.empty()) {
    problem = "no input file";
    return false;
  }
  if (!options.nodes.empty() && inputs.size() > 1) {
    problem = "--nodes gives the node table of one input, not of " + std::to_string(inputs.size());
    return false;
  }
  // Inputs reach options only here, so they are set only for an export that passed the checks.
  options.inputs = std::move(inputs);
  return true;
}

// Words in lines of at most 80 characters, as a terminal shows them; the
// lines after the first start with indent blanks.
std::string wrapped(const std::string& text, size_t indent = 0) {
  constexpr size_t width = 80;
  std::string lines;
  // The line so far, with the blank after its last word.
  size_t line_length = 0;
  size_t start = 0;
  // Each round copies one word and one blank. A blank at the very start counts as a word of no
  // characters, so leading blanks are kept: a text that begins with 25 of them starts at column
  // 25, in line with later lines of indent 25.
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    // The blank after the new word is not counted. With line_length 75 a word of 5 characters
    // still fits, as 75 + 5 = 80, and one of 6 moves to the next line. A word longer than the
    // width is not split.
    if (!lines.empty() && line_length + (end - start) > width) {
      // The last character is always the blank after the previous word; turning it into the
      // newline leaves no blank at the end of the line.
      lines.back() = '\n';
      lines.append(indent, ' ');
      line_length = indent;
    }
    lines.append(text, start, end - start);
    lines += ' ';
    line_length += end - start + 1;
    start = end + 1;
  }
  // Ends the last line in the same way; an empty text gives an empty string without a newline.
  if (!lines.empty()) lines.back() = '\n';
  return lines;
}

}  // namespace

// Expects options with their default values, as an option that is not given leaves its field
// untouched. failure is written only when the result is false.
bool parseCommandLine(const std::vector<std::string>& arguments, Options& options, Failure& failure) {
  std::string problem;
  if (readArguments(arguments, options, problem)) return true;
  failure = Failure(Failure::Kind::Usage, problem + "\n" + program_messages::helpHint());
  return false;
}

std::string usageText() {
  // Only the parts with generated names go through wrapped(), as their length depends on the
  // formats; the other lines are broken by hand and need their columns kept when edited.
  return "Usage: " + std::string(program_messages::program_name) + " [options] INPUT... [-o OUTPUT]\n" +
         wrapped("Reads graph drawings (" + formatsInHelp(drawingFormats()) +
                 "; gzip-compressed or not) and exports each with a plug-in module. INPUT \"-\" reads standard "
                 "input.") +
         "\n" +
         "      --from NAME        read each INPUT as the format NAME, one of\n" +
         wrapped("                         " + fromNamesInHelp(drawingFormats()) +
                     "; default: told by the content where it tells, else by INPUT's extension (after .gz)",
                 25) +
         "      --nodes FILE       the table of the nodes of INPUT, a table of its edges\n"
         "                         (CSV): their ids, labels and other columns\n" +
         "  -o, --output FILE      where to write; default: INPUT with its extension replaced\n"
         "                         by the module's (.svg), or standard output when INPUT is\n"
         "                         \"-\" or no regular file; \"-\" writes to standard output;\n"
         "                         a file is replaced only once the document is complete\n"
         "  -o, --output DIR/      each INPUT's output into that folder (also without \"/\"\n"
         "                         when DIR is a folder); several INPUTs take no -o FILE\n"
         "  -m, --module NAME      export module to run; default: the module whose file\n"
         "                         extension matches OUTPUT's (.svgz: .svg, compressed), or\n"
         "                         the only one when OUTPUT has no extension\n"
         "      --gzip             compress the output with gzip\n"
         "      --scale FACTOR     scale a drawing of another tool by FACTOR (1 keeps the file's\n"
         "                         coordinates); default: auto, chosen from the drawing\n"
         "      --layout NAME      lay the graph out anew; NAME is one of\n"
         "                         " + layoutNamesInHelp() + ",\n"
         "                         or none to keep the file's positions; default: one\n"
         "                         chosen for the graph of a file without node positions\n"
         "      --seed N           the seed of the layout's random numbers; default: " +
         std::to_string(default_layout_seed) + "\n"
         "  -p, --param KEY=VALUE  a data-set entry for the export, repeatable; for a property\n"
         "                         parameter VALUE names a graph property\n"
         "  -j, --jobs N           export up to N inputs at once; default: the number of\n"
         "                         processors\n"
         "      --plugin-dir DIR   where to load plug-ins from; default: the plug-in folder\n"
         "                         beside this program\n"
         "      --list             list the registered modules\n"
         "      --describe NAME    a module's identity and parameters\n"
         "  -q, --quiet            no progress display\n"
         "  -h, --help             this text\n"
         "      --version          the program's release\n"
         "\n"
         "Exit status: 0 done, 1 no such module or an export or write failed, 2 bad input\n"
         "or usage; of several INPUTs the worst: 1 if any export failed, else 2 if any\n"
         "input was refused.\n";
}
