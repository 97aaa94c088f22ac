/*
 * Turns HTML into plain lines in two passes. The first walks the markup once, copying text and
 * decoded entities into a raw string and turning tags into line breaks or blanks; the second
 * tidies that string. The first pass can therefore emit breaks and blanks freely, since surplus
 * ones disappear in the second. Tags are not matched into a tree, so badly nested markup is read
 * like any other.
 */
#include "HtmlText.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "AsciiText.h"
#include "Utf8Text.h"

namespace {

// One entity at text[at] == '&'; appends its character and returns the length it took, 0 if none.
size_t decodeEntity(const std::string& text, size_t at, std::string& out) {
  const size_t end = text.find(';', at);
  // At most nine characters between "&" and ";", so a stray "&" does not pair with a distant
  // semicolon. This also bounds the numbers below to eight decimal or seven hexadecimal digits,
  // which stoul can hold.
  if (end == std::string::npos || end - at > 10) return 0;
  const std::string name = text.substr(at + 1, end - at - 1);
  static const std::pair<const char*, const char*> named[] = {
      {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
  for (const auto& entry : named)
    if (name == entry.first) {
      out += entry.second;
      return end - at + 1;
    }
  if (name.size() > 1 && name[0] == '#') {
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string digits = name.substr(hex ? 2 : 1);
    // stoul would accept a sign or leading blanks and throws when there are no digits, so only
    // plain digits get through.
    if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
      return 0;
    unsigned long code = std::stoul(digits, nullptr, hex ? 16 : 10);
    // Zero and values past the last Unicode code point stay as literal text. "&#x41;" passes with
    // code 65 and a returned length of 6.
    if (code == 0 || code > 0x10FFFF) return 0;
    utf8_text::append(out, uint32_t(code));
    return end - at + 1;
  }
  return 0;
}

// Blanks collapsed, blank lines dropped, each line trimmed.
std::string tidyLines(const std::string& raw) {
  std::string result, line;
  // Ends the current line: a line left empty adds nothing, and the separator goes before each line
  // but the first, so the result has no trailing line break.
  auto flush = [&]() {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) result += (result.empty() ? "" : "\n") + line;
    line.clear();
  };
  for (char c : raw) {
    if (c == '\n') {
      flush();
    } else if (ascii_text::isBlank(c)) {
      // A blank is added only after a non-blank, which trims the start of the line and collapses
      // runs: "  a \t b" gives "a b".
      if (!line.empty() && line.back() != ' ') line += ' ';
    } else {
      line += c;
    }
  }
  // The last line need not end in a line break.
  flush();
  return result;
}

}  // namespace

std::string htmlToPlainText(const std::string& html) {
  static const char* dropped[] = {"head", "style", "script", "title"};
  static const char* breaking[] = {"br", "p", "div", "tr", "li", "table", "ul", "ol", "h1", "h2", "h3", "h4",
                                   "h5", "h6", "body", "html", "pre", "dt", "dd"};
  // Lower-casing ASCII letters keeps every byte in its place, so positions found in this copy are
  // valid in html too.
  const std::string lowered = ascii_text::lowered(html);
  std::string raw;
  size_t at = 0;
  while (at < html.size()) {
    const char c = html[at];
    if (c == '&') {
      // Decoded characters go straight to raw and are not scanned again, so "&lt;b&gt;" yields the
      // text "<b>" and not a tag. When nothing was decoded, the "&" itself is copied.
      const size_t used = decodeEntity(html, at, raw);
      if (used) {
        at += used;
        continue;
      }
      raw += c;
      ++at;
      continue;
    }
    if (c != '<') {
      // Line breaks of the source are blanks; only tags break lines.
      raw += c == '\n' || c == '\r' || c == '\t' ? ' ' : c;
      ++at;
      continue;
    }
    if (html.compare(at, 4, "<!--") == 0) {
      // A comment is skipped to its own end mark because it may contain ">". One that is never
      // closed takes the rest of the document with it.
      const size_t end = html.find("-->", at);
      at = end == std::string::npos ? html.size() : end + 3;
      continue;
    }
    const size_t end = html.find('>', at);
    if (end == std::string::npos) break;
    const std::string tag = lowered.substr(at + 1, end - at - 1);
    at = end + 1;
    const bool closing = !tag.empty() && tag[0] == '/';
    // The name ends at a blank or slash, so "br/" and "br class=x" both give "br". For a closing
    // tag the search starts after its slash.
    const std::string name = tag.substr(closing ? 1 : 0, tag.find_first_of(" \t\n/", closing ? 1 : 0) - (closing ? 1 : 0));
    if (!closing && std::find(std::begin(dropped), std::end(dropped), name) != std::end(dropped)) {
      // The content is passed over unparsed, since a script or style may hold "<" and "&" that are
      // no markup. Without a closing tag the rest is dropped.
      const size_t close = lowered.find("</" + name, at);
      at = close == std::string::npos ? html.size() : html.find('>', close);
      at = at == std::string::npos ? html.size() : at + 1;
      continue;
    }
    // Opening and closing tags both break the line. "<tr><td>a</td><td>b</td></tr>" gives a break,
    // " a b" and a break, which is tidied to "a b".
    if (std::find(std::begin(breaking), std::end(breaking), name) != std::end(breaking))
      raw += '\n';
    else if (!closing && (name == "td" || name == "th"))
      raw += ' ';
  }
  return tidyLines(raw);
}
