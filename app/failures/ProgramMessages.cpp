/*
 * Puts failures and warnings into words, without a line break. What a message starts with depends
 * on what is known: the place in the input, else the input, else the program's name alone.
 */
#include "ProgramMessages.h"

namespace program_messages {

namespace {

const char* const standard_stream = "-";

std::string placeText(const InputPosition& place) {
  return std::to_string(place.line) + ":" + std::to_string(place.column);
}

}  // namespace

std::string inputName(const std::string& input) { return input == standard_stream ? "<stdin>" : input; }

std::string failureText(const Failure& failure, bool among_several) {
  // A place outranks the rest: the program's name is left out, and among_several makes no
  // difference.
  if (failure.place) return inputName(failure.input) + ":" + placeText(*failure.place) + ": " + failure.message;
  // One input's own failure names it even alone: the message says the file cannot be read.
  const bool named = !failure.input.empty() && (among_several || failure.kind == Failure::Kind::Input);
  return std::string(program_name) + ": " + (named ? inputName(failure.input) + ": " : std::string()) +
         failure.message;
}

std::string warningText(const Warning& warning) {
  // Unlike a failure, a warning about an input starts with that input in place of the program's
  // name.
  const std::string about = warning.input.empty() ? std::string(program_name) : inputName(warning.input);
  return about + ": warning: " + warning.message;
}

std::string helpHint() { return std::string("Try '") + program_name + " --help'."; }

}  // namespace program_messages
