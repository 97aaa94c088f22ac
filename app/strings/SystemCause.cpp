#include "SystemCause.h"

#include <dlfcn.h>
#include <locale.h>
#include <string.h>

namespace {

// Made once; kept for the life of the program.
locale_t cLocale() {
  static const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return c_locale;
}

// What describe() says with the calling thread in the C locale, for the
// calls that translate their words and take no locale argument.
template <typename Describe>
std::string inCLocale(Describe describe) {
  const locale_t c_locale = cLocale();
  const locale_t before = c_locale ? uselocale(c_locale) : locale_t(0);
  const char* text = describe();
  std::string said = text ? text : "unknown";
  if (c_locale) uselocale(before);
  return said;
}

}  // namespace

std::string systemCause(int error) {
  const locale_t c_locale = cLocale();
  return c_locale ? strerror_l(error, c_locale) : strerror(error);
}

std::string signalCause(int signal_number) {
  return inCLocale([signal_number] { return strsignal(signal_number); });
}

std::string loaderCause() {
  return inCLocale([] { return dlerror(); });
}
