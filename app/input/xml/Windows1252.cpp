/*
 * Recognises the code page under either of two names, whatever their case, and turns its bytes
 * into code points.
 */
#include "Windows1252.h"

#include "strings/AsciiText.h"

namespace {

// 0x80 to 0x9F; the rest of the code page is ISO-8859-1.
constexpr int upper_control_block[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

bool isWindows1252(std::string_view encoding) {
  return ascii_text::sameIgnoringCase(encoding, "windows-1252") || ascii_text::sameIgnoringCase(encoding, "cp1252");
}

// Byte 0x80 takes entry 0, 0x20AC; 0xA0 lies just past the table and stays 0xA0.
int windows1252CodePoint(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? upper_control_block[byte - 0x80] : byte;
}
