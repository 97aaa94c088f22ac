#include "DotLabels.h"

#include <algorithm>
#include <cstring>

#include "DotEntityTable.h"
#include "strings/AsciiText.h"
#include "strings/HtmlText.h"
#include "input/drawing/InputBounds.h"
#include "input/drawing/MessageText.h"
#include "strings/Utf8Text.h"

namespace {

bool isLetterOrDigit(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
bool isRecordSign(char c) { return c == '{' || c == '}' || c == '|' || c == '<' || c == '>'; }

// The lines of a label on one line, as the export writes it: a blank
// between two lines (SVG would run them together), none after the last.
void joinLines(std::string& text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  std::replace(text.begin(), text.end(), '\n', ' ');
}

// The entity at text[at] == '&' as Graphviz reads it: a name of its table
// or a character reference; its length, 0 when it is none.
size_t entity(std::string_view text, size_t at, std::string& out, bool xml_names_too) {
  const size_t end = text.find(';', at);
  if (end == std::string_view::npos || end - at > 12 || end == at + 1) return 0;
  const std::string_view name = text.substr(at + 1, end - at - 1);
  if (name[0] == '#') {
    const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (digits.empty()) return 0;
    uint32_t code = 0;
    for (char c : digits) {
      int digit = c >= '0' && c <= '9' ? c - '0' : -1;
      if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      if (digit < 0) return 0;
      code = code * (hex ? 16 : 10) + uint32_t(digit);
      if (code > 0x10FFFF) return 0;
    }
    if (!utf8_text::isCharacter(code)) return 0;
    utf8_text::append(out, code);
    return end - at + 1;
  }
  if (!xml_names_too && (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos"))
    return 0;
  const DotEntity* last = dot_entity_table + dot_entity_count;
  const DotEntity* found = std::lower_bound(dot_entity_table, last, name, [](const DotEntity& e, std::string_view n) {
    return std::string_view(e.name) < n;
  });
  if (found == last || name != found->name) return 0;
  utf8_text::append(out, found->code_point);
  return end - at + 1;
}

// Reads a label's escapes and entities into the text of its lines; for a
// record also its fields, <ports> passed over, joined by " | ".
class LabelReading {
public:
  LabelReading(const DotText& label, const DotLabels::Names& names, bool record, std::string& out, InputError& fault)
      : _label(label), _text(label.text), _names(names), _record(record), _out(out), _fault(fault) {}

  bool read() {
    _out.clear();
    for (size_t i = 0; i < _text.size();) {
      const char c = _text[i];
      if (c == '\\') {
        if (!escape(i)) return false;
      } else if (c == '&') {
        const size_t used = entity(_text, i, _field, true);
        if (used == 0) _field += c;
        i += used ? used : 1;
      } else if (_record && isRecordSign(c)) {
        i = recordSign(i);
      } else {
        _field += c;
        ++i;
      }
      if (_out.size() + _field.size() > input_bounds::value_bytes)
        return fail(0, input_bounds::valueTooLong("this label"));
    }
    endField();
    joinLines(_out);
    return true;
  }

private:
  bool escape(size_t& i) {
    if (i + 1 >= _text.size()) {
      // Graphviz drops a backslash that ends a label.
      ++i;
      return true;
    }
    const char c = _text[i + 1];
    i += 2;
    switch (c) {
      case 'N':
        _field += _names.of_node ? _names.object : std::string_view("N");
        return true;
      case 'G':
        _field += _names.graph;
        return true;
      case 'E':
        return true;
      case 'T':
      case 'H':
      case 'L':
        _field += c;
        return true;
      case 'n':
      case 'l':
      case 'r':
        _field += '\n';
        return true;
      default:
        break;
    }
    if (isLetterOrDigit(c))
      return fail(i - 2, std::string("the escape \\") + c +
                             " means nothing in a Graphviz label; the escapes are \\N, \\G, \\E, \\T, \\H, \\L, \\n, "
                             "\\l and \\r, and \\\\ stands for a backslash");
    _field += c;
    return true;
  }

  size_t recordSign(size_t i) {
    const char c = _text[i];
    if (c == '<') {
      // A port's name, which the record does not show.
      const size_t close = _text.find('>', i);
      return close == std::string_view::npos ? _text.size() : close + 1;
    }
    if (c != '>') endField();
    return i + 1;
  }

  // A record's fields are trimmed; a plain label keeps its blanks.
  void endField() {
    if (!_record) {
      _out += _field;
      _field.clear();
      return;
    }
    size_t first = 0, last = _field.size();
    while (first < last && (_field[first] == ' ' || _field[first] == '\t')) ++first;
    while (last > first && (_field[last - 1] == ' ' || _field[last - 1] == '\t')) --last;
    if (last > first) {
      if (!_out.empty()) _out += " | ";
      _out.append(_field, first, last - first);
    }
    _field.clear();
  }

  bool fail(size_t offset, const std::string& message) {
    _fault = {_label.placeOf(offset), message};
    return false;
  }

  const DotText& _label;
  std::string_view _text;
  const DotLabels::Names& _names;
  bool _record;
  std::string& _out;
  InputError& _fault;
  std::string _field;
};

// An HTML-like label's text: Graphviz's entities beyond XML's own first,
// then the text of the markup.
std::string htmlText(std::string_view html) {
  std::string decoded;
  for (size_t i = 0; i < html.size();) {
    const size_t used = html[i] == '&' ? entity(html, i, decoded, false) : 0;
    if (used) {
      i += used;
    } else {
      decoded += html[i++];
    }
  }
  std::string text = htmlToPlainText(decoded);
  joinLines(text);
  return text;
}

// One tag of HTML-like markup from its "<": its name, and where it ends.
struct Tag {
  std::string_view name;
  size_t end;
};

bool isNameByte(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// The tag that starts at the "<" at `at`, comments and end tags with no name.
Tag tagAt(std::string_view html, size_t at) {
  if (html.substr(at, 4) == "<!--") {
    const size_t close = html.find("-->", at + 4);
    return {{}, close == std::string_view::npos ? html.size() : close + 3};
  }
  size_t i = at + 1;
  while (i < html.size() && isNameByte(html[i])) ++i;
  const std::string_view name = html.substr(at + 1, i - at - 1);
  // To the ">" that is in no quotes.
  char quote = 0;
  for (; i < html.size(); ++i) {
    if (quote) {
      if (html[i] == quote) quote = 0;
    } else if (html[i] == '"' || html[i] == '\'') {
      quote = html[i];
    } else if (html[i] == '>') {
      break;
    }
  }
  return {name, i};
}

// The value of an attribute of the tag from `at` to `end`, and its offset; empty without one.
std::string_view attributeOf(std::string_view html, size_t at, size_t end, std::string_view wanted, size_t& offset) {
  size_t i = at + 1;
  while (i < end && isNameByte(html[i])) ++i;
  while (i < end) {
    while (i < end && !isNameByte(html[i])) ++i;
    const size_t name_from = i;
    while (i < end && (isNameByte(html[i]) || html[i] == '-')) ++i;
    const std::string_view name = html.substr(name_from, i - name_from);
    while (i < end && ascii_text::isLineBlankOrBreak(html[i])) ++i;
    if (i >= end || html[i] != '=') continue;
    ++i;
    while (i < end && ascii_text::isLineBlankOrBreak(html[i])) ++i;
    const char quote = i < end && (html[i] == '"' || html[i] == '\'') ? html[i] : 0;
    const size_t value_from = quote ? i + 1 : i;
    size_t value_end = value_from;
    while (value_end < end && (quote ? html[value_end] != quote : !ascii_text::isLineBlankOrBreak(html[value_end])))
      ++value_end;
    if (ascii_text::sameIgnoringCase(name, wanted)) {
      offset = value_from;
      return html.substr(value_from, value_end - value_from);
    }
    i = value_end + (quote ? 1 : 0);
  }
  return {};
}

}  // namespace

namespace DotLabels {

// The first TABLE is the outermost, and the first TD after it its first
// cell: a table within stands in a cell.
std::string_view tableColor(std::string_view html, size_t& offset) {
  bool in_table = false;
  for (size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    const Tag tag = tagAt(html, at);
    const bool table = ascii_text::sameIgnoringCase(tag.name, "table");
    if (table && in_table) return {};
    if (table || (in_table && ascii_text::sameIgnoringCase(tag.name, "td"))) {
      const std::string_view color = attributeOf(html, at, tag.end, "bgcolor", offset);
      if (!color.empty() || !table) return color;
      in_table = true;
    }
    at = tag.end;
    if (at >= html.size()) break;
  }
  return {};
}

bool text(const DotText& label, const Names& names, bool record, std::string& out, InputError& fault) {
  if (label.html) {
    out = htmlText(label.text);
    return true;
  }
  return LabelReading(label, names, record, out, fault).read();
}

}  // namespace DotLabels
