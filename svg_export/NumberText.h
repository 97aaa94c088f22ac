#ifndef NUMBERTEXT_H
#define NUMBERTEXT_H

#include <cstddef>

/// The SVG writer's number text, QString::number(v, 'g', 6) to the letter,
/// written as ASCII into a caller's buffer instead of a new string.
namespace NumberText {

/// Room enough for any number's text: "-1.79769e+308" and the like.
constexpr size_t max_length = 16;

/// Writes the text of v at out and returns its length. Six significant
/// digits, trailing zeros dropped, exponent form below 1e-4 and from 1e6 on
/// ("1e-05", "1.23457e+06"); an exact half rounds away from zero, -0 gives
/// "0", and infinities and NaN give "inf", "-inf" and "nan".
size_t write(double v, char* out);

/// Room enough for any unsigned 32-bit number's text.
constexpr size_t max_whole_length = 10;

/// Writes v in decimal at out, without prefix, and returns its length.
size_t writeWhole(unsigned int v, char* out);

}  // namespace NumberText

#endif
