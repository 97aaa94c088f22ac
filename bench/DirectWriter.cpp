/*
 * Appends the document's markup directly to one string, driven by floor_document::write. start
 * leaves its tag open so that attributes can follow, and the next start, characters or end closes
 * it. The flags _in_start and _wrote_text decide between a full and an empty tag and where a new
 * line begins, while the stack of names supplies the closing tags and the depth of the
 * indentation.
 */
#include "DirectWriter.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "FloorDocument.h"
#include "NumberText.h"

// Not part of the product: a measured answer to "what would writing the
// document without Qt cost?", for the benchmark only. It reproduces the
// auto-formatting of QXmlStreamWriter for the elements the export writes,
// and takes the export's number texts.
namespace {

class DirectWriter {
public:
  using Text = std::string;

  // The string is held by reference and must outlive the writer.
  explicit DirectWriter(std::string& out) : _out(out) {}

  void startDocument() { _out += "<?xml version=\"1.0\"?>"; }
  void start(Word element) {
    if (_in_start) _out += '>';
    _in_start = true;
    // A child that follows text stays on the same line, since added white space would become part
    // of the text.
    if (!_wrote_text) indent();
    _wrote_text = false;
    _out += '<';
    _out += SvgWords::text(element);
    // Pushed after the indentation is written, so an element is indented by its ancestors only:
    // none for the root, four spaces for its child.
    _names.push_back(element);
  }
  void attribute(Word name, std::string_view value) {
    _out += ' ';
    _out += SvgWords::text(name);
    _out += "=\"";
    escape(value, true);
    _out += '"';
  }
  void attribute(Word name, Word value) { attribute(name, SvgWords::text(value)); }
  void attribute(Word name, double number) {
    char digits[NumberText::max_length];
    attribute(name, std::string_view(digits, NumberText::write(number, digits)));
  }
  void attribute(Word name, const std::string& text) { attribute(name, std::string_view(text)); }

  // Clearing normally keeps the string's storage for the next use of the slot. The text stays
  // readable through written until text is called for that slot again.
  std::string& text(Slot slot, size_t) {
    std::string& t = _texts[size_t(slot)];
    t.clear();
    return t;
  }
  const std::string& written(Slot slot) const { return _texts[size_t(slot)]; }

  void put(std::string& t, double number) {
    char digits[NumberText::max_length];
    t.append(digits, NumberText::write(number, digits));
  }
  void put(std::string& t, unsigned int whole) {
    // Room enough for the ten digits of a 32-bit unsigned number.
    char digits[16];
    t.append(digits, std::to_chars(digits, digits + sizeof digits, whole).ptr);
  }
  void put(std::string& t, char ascii) { t += ascii; }
  void put(std::string& t, std::string_view ascii) { t += ascii; }

  void characters(Word text) { characters(SvgWords::text(text)); }
  // Even an empty text closes the start tag, so the element ends as <a></a> and not as <a/>.
  void characters(std::string_view text) {
    if (_in_start) _out += '>';
    _in_start = false;
    escape(text, false);
    _wrote_text = true;
  }
  void end() {
    const Word name = _names.back();
    // Popped before indenting, so that the closing tag lines up with its start tag.
    _names.pop_back();
    if (_in_start) {
      _out += "/>";
      _in_start = false;
      // The parent now ends with an element, not with text, so its own closing tag gets a new
      // line.
      _wrote_text = false;
      return;
    }
    if (!_wrote_text) indent();
    _wrote_text = false;
    _out += "</";
    _out += SvgWords::text(name);
    _out += '>';
  }
  // Closes whatever is still open, innermost first.
  void endDocument() {
    while (!_names.empty()) end();
    _out += '\n';
  }

private:
  void indent() {
    _out += '\n';
    _out.append(4 * _names.size(), ' ');
  }
  // The text a<"b" becomes a&lt;&quot;b&quot; in an attribute; between tags its quotes stay as
  // they are.
  void escape(std::string_view s, bool attribute) {
    for (char c : s) {
      if (c == '&') _out += "&amp;";
      else if (c == '<') _out += "&lt;";
      else if (c == '>') _out += "&gt;";
      else if (attribute && c == '"') _out += "&quot;";
      else _out += c;
    }
  }

  std::string& _out;
  std::vector<Word> _names;
  std::array<std::string, size_t(Slot::count)> _texts;
  bool _in_start = false;
  bool _wrote_text = false;
};

}  // namespace

std::string directDocument(const graphgen::GenGraph& g, const vlm::BoundingBox& bb) {
  std::string text;
  DirectWriter w(text);
  floor_document::write(w, g, bb);
  return text;
}
