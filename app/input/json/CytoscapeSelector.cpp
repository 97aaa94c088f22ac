/*
 * Splits a selector list at its commas and reads each part into a kind filter, at most one id and
 * a list of classes. One part of another kind fails the whole list, and simples() may then still
 * hold the parts before it, so the caller must drop the result.
 */
#include "CytoscapeSelector.h"

#include "input/drawing/ValueSyntax.h"

namespace {

// The characters that make a selector of another kind than the plain ones.
constexpr std::string_view not_plain = ":[]>~+()!$^*=|\"' \t\r\n";

bool consume(std::string_view& text, std::string_view word) {
  if (text.substr(0, word.size()) != word) return false;
  text.remove_prefix(word.size());
  return true;
}

}  // namespace

bool CytoscapeSelector::parse(std::string_view text) {
  _simples.clear();
  if (ValueSyntax::trimmed(text) == "core") return true;
  size_t start = 0;
  // Runs one step past the last character, so the end of the text closes the last part as a comma
  // would; "node," therefore has an empty second part and fails.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != ',') continue;
    Simple simple;
    if (!parseSimple(ValueSyntax::trimmed(text.substr(start, i - start)), simple)) return false;
    _simples.push_back(std::move(simple));
    start = i + 1;
  }
  return true;
}

bool CytoscapeSelector::parseSimple(std::string_view text, Simple& simple) {
  if (text.empty()) return false;
  if (consume(text, "node")) {
    simple.edges = false;
  } else if (consume(text, "edge")) {
    simple.nodes = false;
  } else {
    consume(text, "*");
  }
  // "#a.hub" takes two rounds: id "a", then class "hub". A bare # or . and a second #id fail.
  while (!text.empty()) {
    const char kind = text[0];
    if (kind != '#' && kind != '.') return false;
    size_t end = 1;
    while (end < text.size() && text[end] != '#' && text[end] != '.') {
      if (not_plain.find(text[end]) != std::string_view::npos) return false;
      ++end;
    }
    if (end == 1) return false;
    const std::string name(text.substr(1, end - 1));
    if (kind == '#') {
      if (!simple.id.empty()) return false;
      simple.id = name;
    } else {
      simple.classes.push_back(name);
    }
    text.remove_prefix(end);
  }
  return true;
}
