#ifndef DOTLABELS_H
#define DOTLABELS_H

#include <string>
#include <string_view>

#include "DotText.h"
#include "input/drawing/InputError.h"

/// The text a Graphviz label shows, in UTF-8, on one line: the export
/// writes a label as one line, and its lines are joined by a blank.
namespace DotLabels {

/// What \N and \G stand for in a label: a node's name and the graph's, or
/// a cluster's own name for \G.
struct Names {
  std::string_view object;
  std::string_view graph;
  bool of_node = true;
};

/// The text of a label: an HTML-like label's text; a record's fields, each
/// after the other ("a | b | c"); otherwise the label with Graphviz's
/// escapes (\N, \G, \E, \T, \H, \L; \n, \l, \r ending lines; a backslash
/// before any other sign standing for the sign) and HTML entities (&beta;)
/// read. A backslash before another letter or digit, which Graphviz would
/// show as the bare letter, is refused. False with the place of the fault.
bool text(const DotText& label, const Names& names, bool record, std::string& out, InputError& fault);

/// The colour an HTML-like label's outermost table gives the area it
/// covers: the table's BGCOLOR, else that of its first cell, as written,
/// with its byte offset in the label's text; empty when neither has one.
std::string_view tableColor(std::string_view html, size_t& offset);

}  // namespace DotLabels

#endif
