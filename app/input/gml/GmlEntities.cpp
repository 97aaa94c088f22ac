/*
 * Finds the character of an entity name by searching two fixed tables in turn, the markup names
 * before the Latin-1 ones.
 */
#include "GmlEntities.h"

#include <iterator>

namespace {

// ISO-8859-1's characters from U+00A0 on, by their HTML names, in order.
constexpr const char* latin1_names[] = {
    "nbsp",   "iexcl",  "cent",   "pound",  "curren", "yen",    "brvbar", "sect",   "uml",    "copy",   "ordf",
    "laquo",  "not",    "shy",    "reg",    "macr",   "deg",    "plusmn", "sup2",   "sup3",   "acute",  "micro",
    "para",   "middot", "cedil",  "sup1",   "ordm",   "raquo",  "frac14", "frac12", "frac34", "iquest", "Agrave",
    "Aacute", "Acirc",  "Atilde", "Auml",   "Aring",  "AElig",  "Ccedil", "Egrave", "Eacute", "Ecirc",  "Euml",
    "Igrave", "Iacute", "Icirc",  "Iuml",   "ETH",    "Ntilde", "Ograve", "Oacute", "Ocirc",  "Otilde", "Ouml",
    "times",  "Oslash", "Ugrave", "Uacute", "Ucirc",  "Uuml",   "Yacute", "THORN",  "szlig",  "agrave", "aacute",
    "acirc",  "atilde", "auml",   "aring",  "aelig",  "ccedil", "egrave", "eacute", "ecirc",  "euml",   "igrave",
    "iacute", "icirc",  "iuml",   "eth",    "ntilde", "ograve", "oacute", "ocirc",  "otilde", "ouml",   "divide",
    "oslash", "ugrave", "uacute", "ucirc",  "uuml",   "yacute", "thorn",  "yuml",
};
// The character is worked out from the index alone, so a name left out or added would shift all
// that follow it.
static_assert(std::size(latin1_names) == 96, "one name for each character from U+00A0 to U+00FF");

struct Named {
  const char* name;
  uint32_t code;
};

constexpr Named markup_names[] = {{"quot", '"'}, {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"apos", '\''}};

}  // namespace

// Letter case matters, as "Auml" and "auml" are different characters. For an unknown name code is
// left untouched, so the caller must look at the result first.
bool gmlEntityCharacter(std::string_view name, uint32_t& code) {
  for (const Named& named : markup_names)
    if (name == named.name) {
      code = named.code;
      return true;
    }
  for (size_t i = 0; i < std::size(latin1_names); ++i)
    if (name == latin1_names[i]) {
      // "nbsp" at index 0 gives U+00A0, and "copy" at index 9 gives U+00A9.
      code = static_cast<uint32_t>(0xA0 + i);
      return true;
    }
  return false;
}
