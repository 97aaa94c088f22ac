#ifndef GMLENTITIES_H
#define GMLENTITIES_H

#include <cstdint>
#include <string_view>

/// The character of a named entity of GML strings, without '&' and ';':
/// the ISO-8859-1 characters by their HTML names ("auml") and quot, amp,
/// lt, gt and apos; false for another name.
bool gmlEntityCharacter(std::string_view name, uint32_t& code);

#endif
