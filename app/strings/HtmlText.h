#ifndef HTMLTEXT_H
#define HTMLTEXT_H

#include <string>

/// The text of an HTML document as lines: blocks and table rows on lines
/// of their own, cells separated by a blank, head and style dropped.
std::string htmlToPlainText(const std::string& html);

#endif
