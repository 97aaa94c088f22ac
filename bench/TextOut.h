#ifndef BENCH_TEXTOUT_H
#define BENCH_TEXTOUT_H

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>

#include <vlm/Color.h>

namespace graphgen {

/// A buffered writer of the benchmark files, which reach hundreds of
/// megabytes: the text is collected and handed on in large pieces.
class TextOut {
public:
  explicit TextOut(std::ostream& os);
  ~TextOut();
  TextOut(const TextOut&) = delete;
  TextOut& operator=(const TextOut&) = delete;

  TextOut& operator<<(const char* s);
  TextOut& operator<<(const std::string& s);
  TextOut& operator<<(uint32_t v);
  /// The number with that many decimals.
  TextOut& num(double v, int decimals);
  /// The number with enough digits that any float reads back unchanged.
  TextOut& num(double v);
  /// "#RRGGBB", or "#RRGGBBAA" with the alpha.
  TextOut& hex(const vlm::Color& c, bool alpha);
  /// What printf makes of the arguments, up to 255 bytes.
  template <typename... Args>
  TextOut& format(const char* format, Args... args) {
    char piece[256];
    const int length = std::snprintf(piece, sizeof piece, format, args...);
    if (length > 0) _text.append(piece, length < int(sizeof piece) ? size_t(length) : sizeof piece - 1);
    return spill();
  }
  void flush();

private:
  TextOut& spill();

  std::ostream& _os;
  std::string _text;
};

}  // namespace graphgen

#endif
