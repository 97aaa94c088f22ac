#ifndef MESSAGETEXT_H
#define MESSAGETEXT_H

#include <string>
#include <string_view>
#include <vector>

#include "InputError.h"

/// A text of the file as a message shows it: on one line, shortened after
/// a few dozen characters, so that a megabyte id still gives one readable line.
std::string shown(std::string_view text);

/// The same in double quotes.
std::string quoted(std::string_view text);

/// What a message says of a value of a property that does not parse.
std::string valueFault(std::string_view value, std::string_view property, const std::string& message);

/// A place as messages give it: "3:19".
std::string placeText(InputPosition at);

/// Words as a message lists the choices there are: "a, b or c".
std::string alternatives(const std::vector<std::string>& words);

#endif
