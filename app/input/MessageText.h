#ifndef MESSAGETEXT_H
#define MESSAGETEXT_H

#include <string>
#include <string_view>

/// A text of the file as a message shows it: on one line, shortened after
/// a few dozen characters, so that a megabyte id still gives one readable line.
std::string shown(std::string_view text);

/// The same in double quotes.
std::string quoted(std::string_view text);

#endif
