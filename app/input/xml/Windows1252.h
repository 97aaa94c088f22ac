#ifndef WINDOWS1252_H
#define WINDOWS1252_H

#include <string_view>

/// Whether an encoding name of an XML declaration means windows-1252.
bool isWindows1252(std::string_view encoding);

/// The Unicode code point of a windows-1252 byte. The five bytes the code
/// page leaves free give the control characters of their value, as web
/// browsers read them.
int windows1252CodePoint(unsigned char byte);

#endif
