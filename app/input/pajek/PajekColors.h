#ifndef PAJEKCOLORS_H
#define PAJEKCOLORS_H

#include <string_view>

#include <vlm/Color.h>

/// The colour of one of the names of Pajek's palette ("Red", "CadetBlue"),
/// in any letter case; false for another name.
bool pajekColorOfName(std::string_view name, vlm::Color& color);

#endif
