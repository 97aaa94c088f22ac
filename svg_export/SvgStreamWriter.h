#ifndef SVGSTREAMWRITER_H
#define SVGSTREAMWRITER_H

#include <array>
#include <string_view>

#include <QString>
#include <QXmlStreamWriter>

#include "AttributeText.h"
#include "NumberText.h"
#include "SvgDocument.h"
#include "SvgText.h"
#include "SvgWords.h"

/// How the export writes the document: on its QXmlStreamWriter, every
/// attribute value built in a text kept from one node or edge to the next,
/// its digits written straight into it, so that no value makes a string of
/// its own.
class SvgStreamWriter {
public:
  using Text = AttributeText;

  explicit SvgStreamWriter(QXmlStreamWriter& writer);

  void startDocument() { _writer.writeStartDocument(); }
  void endDocument() { _writer.writeEndDocument(); }
  void start(Word element) { _writer.writeStartElement(word(element)); }
  void end() { _writer.writeEndElement(); }

  void attribute(Word name, Word value) { _writer.writeAttribute(word(name), word(value)); }
  void attribute(Word name, double number) {
    _number.clear();
    put(_number, number);
    _writer.writeAttribute(word(name), _number.string());
  }
  void attribute(Word name, const AttributeText& text) { _writer.writeAttribute(word(name), text.string()); }

  AttributeText& text(Slot slot, size_t) {
    AttributeText& t = _texts[size_t(slot)];
    t.clear();
    return t;
  }
  const AttributeText& written(Slot slot) const { return _texts[size_t(slot)]; }

  void put(AttributeText& t, double number) {
    char digits[NumberText::max_length];
    t.put(std::string_view(digits, NumberText::write(number, digits)));
  }
  void put(AttributeText& t, unsigned int whole) {
    char digits[NumberText::max_whole_length];
    t.put(std::string_view(digits, NumberText::writeWhole(whole, digits)));
  }
  void put(AttributeText& t, char ascii) { t.put(ascii); }
  void put(AttributeText& t, std::string_view ascii) { t.put(ascii); }

  void characters(Word text) { _writer.writeCharacters(word(text)); }
  /// A label, its characters that XML forbids replaced.
  void characters(const QString& label) { _writer.writeCharacters(SvgText::xmlCharacters(label)); }

private:
  const QString& word(Word w) const { return _words[size_t(w)]; }

  QXmlStreamWriter& _writer;
  const QString* _words;
  AttributeText _number;
  std::array<AttributeText, size_t(Slot::count)> _texts;
};

#endif
