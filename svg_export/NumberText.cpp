#include "NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace NumberText {

namespace {

// Six significant digits as one whole number, 100000 to 999999, and the
// decimal exponent of the first: the value is digits * 10^(exponent - 5).
struct Rounded {
  uint32_t digits;
  int exponent;
};

// Exact in double up to 1e22, so that a product or quotient with one of
// them is rounded once.
constexpr double powers_of_ten[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int max_exact_power = 22;

bool scaled(double a, int k, double& s) {
  if (k > max_exact_power || k < -max_exact_power) return false;
  s = k >= 0 ? a * powers_of_ten[k] : a / powers_of_ten[-k];
  return true;
}

// Below 2^20 the rounded product lies within 2^-34 of the exact one: a
// fraction this far from a half is on the same side of it in both.
constexpr double doubt = 1e-9;

// The rounding read off one rounded product, where that is certain.
bool roundQuickly(double a, Rounded& r) {
  uint64_t bits;
  std::memcpy(&bits, &a, sizeof bits);
  const int binary_exponent = int(bits >> 52) - 1023;
  // floor(log10(a)) is this or one more; subnormals fall out of the exact powers.
  int exponent = (binary_exponent * 78913) >> 18;
  double s;
  if (!scaled(a, 5 - exponent, s)) return false;
  // Rounding keeps order, so the rounded product tells which power of ten
  // the exact one lies below; where it reaches 1e6 only by rounding, the
  // next power gives the same text.
  if (s >= 1e6 || s < 1e5) {
    exponent += s >= 1e6 ? 1 : -1;
    if (!scaled(a, 5 - exponent, s)) return false;
  }
  const uint32_t whole = uint32_t(s);
  const double fraction = s - whole;
  if (std::fabs(fraction - 0.5) < doubt) return false;
  r.digits = whole + (fraction > 0.5 ? 1 : 0);
  r.exponent = exponent;
  return true;
}

constexpr uint64_t powers_of_five[] = {1,       5,        25,        125,        625,        3125,       15625,
                                       78125,   390625,   1953125,   9765625,    48828125,   244140625,
                                       1220703125, 6103515625, 30517578125};

// Whether a lies exactly halfway between two numbers of six significant
// digits: a = n / 2 * 10^q with n = 2N + 1 odd and N of six digits. Then a's
// odd part and power of two are n * 5^q and q - 1 (for q < 0, n / 5^-q and
// q - 1), which only q from -9 to 15 allow. Such halves round up, as Qt
// rounds them, where the correctly rounded digits would go to the even one.
bool exactHalf(double a, Rounded& r) {
  int e;
  uint64_t m = uint64_t(std::ldexp(std::frexp(a, &e), 53));
  e -= 53;
  const int zeros = __builtin_ctzll(m);
  m >>= zeros;
  e += zeros;
  const int q = e + 1;
  uint64_t n;
  if (q >= 0) {
    if (q > 15 || m % powers_of_five[q] != 0) return false;
    n = m / powers_of_five[q];
  } else {
    if (q < -9 || m > 1999999) return false;
    n = m * powers_of_five[-q];
  }
  if (n < 200001 || n > 1999999) return false;
  r.digits = uint32_t((n + 1) / 2);
  r.exponent = q + 5;
  return true;
}

// Correctly rounded digits; with no half to settle, to_chars gives them.
Rounded roundExactly(double a) {
  Rounded r{0, 0};
  if (exactHalf(a, r)) return r;
  char text[32];
  const char* end = std::to_chars(text, text + sizeof text, a, std::chars_format::scientific, 5).ptr;
  // d.ddddde±x...
  r.digits = uint32_t(text[0] - '0');
  for (int i = 2; i < 7; ++i) r.digits = r.digits * 10 + uint32_t(text[i] - '0');
  std::from_chars(text + 9, end, r.exponent);
  if (text[8] == '-') r.exponent = -r.exponent;
  return r;
}

// "00" to "99", two characters each.
constexpr auto digit_pairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[size_t(2 * i)] = char('0' + i / 10);
    pairs[size_t(2 * i + 1)] = char('0' + i % 10);
  }
  return pairs;
}();

// The six digits, and how many of them are left without the trailing zeros.
struct Digits {
  char text[6];
  int count;
};

Digits digitsOf(uint32_t whole) {
  Digits d;
  const uint32_t high = whole / 10000, rest = whole % 10000;
  std::memcpy(d.text, &digit_pairs[2 * high], 2);
  std::memcpy(d.text + 2, &digit_pairs[2 * (rest / 100)], 2);
  std::memcpy(d.text + 4, &digit_pairs[2 * (rest % 100)], 2);
  // Counted without a loop, whose exit would be a guess each time.
  d.count = 6 - (whole % 10 == 0) - (whole % 100 == 0) - (whole % 1000 == 0) - (whole % 10000 == 0) -
            (whole % 100000 == 0);
  return d;
}

char* writeExponentForm(const Digits& d, int exponent, char* p) {
  *p++ = d.text[0];
  if (d.count > 1) {
    *p++ = '.';
    std::memcpy(p, d.text + 1, size_t(d.count - 1));
    p += d.count - 1;
  }
  *p++ = 'e';
  *p++ = exponent < 0 ? '-' : '+';
  int x = std::abs(exponent);
  if (x >= 100) {
    *p++ = char('0' + x / 100);
    x %= 100;
  }
  std::memcpy(p, &digit_pairs[size_t(2 * x)], 2);
  return p + 2;
}

// The whole part is the first exponent + 1 digits, zeros included; every
// copy is of fixed room, the length taken from the digits left.
char* writeFixedForm(const Digits& d, int exponent, char* p) {
  if (exponent < 0) {
    std::memcpy(p, "0.0000", 6);
    p += 1 - exponent;
    std::memcpy(p, d.text, 6);
    return p + d.count;
  }
  const int whole = exponent + 1;
  std::memcpy(p, d.text, size_t(whole));
  p += whole;
  if (d.count > whole) {
    *p = '.';
    std::memcpy(p + 1, d.text + whole, size_t(6 - whole));
    p += 1 + d.count - whole;
  }
  return p;
}

// As printf's %g: the exponent form where the exponent is below -4 or at
// least the number of digits, without trailing zeros.
char* writeRounded(Rounded r, char* p) {
  if (r.digits == 1000000) {
    r.digits = 100000;
    ++r.exponent;
  }
  const Digits d = digitsOf(r.digits);
  if (r.exponent < -4 || r.exponent >= 6) return writeExponentForm(d, r.exponent, p);
  return writeFixedForm(d, r.exponent, p);
}

char* writeWord(const char* word, char* p) {
  const size_t n = std::strlen(word);
  std::memcpy(p, word, n);
  return p + n;
}

}  // namespace

size_t write(double v, char* out) {
  if (std::isnan(v)) return size_t(writeWord("nan", out) - out);
  char* p = out;
  if (v < 0) *p++ = '-';
  const double a = std::fabs(v);
  if (a == 0)
    *p++ = '0';
  else if (std::isinf(a))
    p = writeWord("inf", p);
  else {
    Rounded r{0, 0};
    if (!roundQuickly(a, r)) r = roundExactly(a);
    p = writeRounded(r, p);
  }
  return size_t(p - out);
}

size_t writeWhole(unsigned int v, char* out) {
  char digits[max_whole_length];
  char* first = std::end(digits);
  do {
    *--first = char('0' + v % 10);
    v /= 10;
  } while (v != 0);
  const size_t length = size_t(std::end(digits) - first);
  std::memcpy(out, first, length);
  return length;
}

}  // namespace NumberText
