#ifndef PROGRAMMESSAGES_H
#define PROGRAMMESSAGES_H

#include <string>

#include "Failure.h"
#include "Warning.h"

/// Every message of the program, as it writes them, made from the values
/// of its failures and warnings.
namespace program_messages {

/// The program's name, as its messages, its help and its release name it.
inline constexpr char program_name[] = "velmora-export";

/// The input as messages name it: "<stdin>" for standard input.
std::string inputName(const std::string& input);

/// "FILE:LINE:COLUMN: message" for a fault in the input's content;
/// "velmora-export: FILE: message" when the input cannot be read, and for
/// any failure of one input among several; "velmora-export: message"
/// otherwise. Without its line break.
std::string failureText(const Failure& failure, bool among_several);

/// "FILE: warning: message", or "velmora-export: warning: message" for the
/// program's own. Without its line break.
std::string warningText(const Warning& warning);

/// The line that follows a fault of the command line.
std::string helpHint();

}  // namespace program_messages

#endif
