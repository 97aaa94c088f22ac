/*
 * Collects text in a string and passes it to the stream in one write once it exceeds 1 MiB, and
 * passes on the rest at destruction, so the stream must outlive the object.
 */
#include "TextOut.h"

namespace graphgen {

namespace {

constexpr size_t piece_size = size_t(1) << 20;

}  // namespace

TextOut::TextOut(std::ostream& os) : _os(os) { _text.reserve(piece_size); }

TextOut::~TextOut() { flush(); }

TextOut& TextOut::operator<<(const char* s) {
  _text += s;
  return spill();
}

TextOut& TextOut::operator<<(const std::string& s) {
  _text += s;
  return spill();
}

TextOut& TextOut::operator<<(uint32_t v) { return format("%u", v); }

TextOut& TextOut::num(double v, int decimals) { return format("%.*f", decimals, v); }

TextOut& TextOut::num(double v) { return format("%.9g", v); }

TextOut& TextOut::hex(const vlm::Color& c, bool alpha) {
  if (alpha) return format("#%02X%02X%02X%02X", c.getR(), c.getG(), c.getB(), c.getA());
  return format("#%02X%02X%02X", c.getR(), c.getG(), c.getB());
}

void TextOut::flush() {
  _os.write(_text.data(), std::streamsize(_text.size()));
  _text.clear();
}

TextOut& TextOut::spill() {
  // Checked after the append, so the text may pass the limit by the length of its last piece.
  if (_text.size() > piece_size) flush();
  return *this;
}

}  // namespace graphgen
