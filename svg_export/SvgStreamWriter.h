#ifndef SVGSTREAMWRITER_H
#define SVGSTREAMWRITER_H

#include <array>
#include <string_view>

#include <QString>
#include <QXmlStreamWriter>

#include "SvgDocument.h"
#include "SvgText.h"
#include "SvgWords.h"

/// How the export writes the document: on its QXmlStreamWriter, every
/// attribute value built in a text kept from one node or edge to the next,
/// its digits written straight into it, so that no value makes a string of
/// its own.
class SvgStreamWriter {
public:
  using Text = QString;

  explicit SvgStreamWriter(QXmlStreamWriter& writer);

  void startDocument() { _writer.writeStartDocument(); }
  void endDocument() { _writer.writeEndDocument(); }
  void start(Word element) { _writer.writeStartElement(SvgWords::qtext(element)); }
  void end() { _writer.writeEndElement(); }

  void attribute(Word name, Word value) { _writer.writeAttribute(SvgWords::qtext(name), SvgWords::qtext(value)); }
  void attribute(Word name, double number) {
    _number.resize(0);
    SvgText::appendNumber(_number, number);
    _writer.writeAttribute(SvgWords::qtext(name), _number);
  }
  void attribute(Word name, const QString& text) { _writer.writeAttribute(SvgWords::qtext(name), text); }

  QString& text(Slot slot, size_t) {
    QString& t = _texts[size_t(slot)];
    t.resize(0);
    return t;
  }
  const QString& written(Slot slot) const { return _texts[size_t(slot)]; }

  void put(QString& t, double number) { SvgText::appendNumber(t, number); }
  void put(QString& t, unsigned int whole) { SvgText::appendWhole(t, whole); }
  void put(QString& t, char ascii) { t.append(QLatin1Char(ascii)); }
  void put(QString& t, std::string_view ascii) { t.append(QLatin1String(ascii.data(), qsizetype(ascii.size()))); }

  void characters(Word text) { _writer.writeCharacters(SvgWords::qtext(text)); }
  /// A label, its characters that XML forbids replaced.
  void characters(const QString& label) { _writer.writeCharacters(SvgText::xmlCharacters(label)); }

private:
  QXmlStreamWriter& _writer;
  QString _number;
  std::array<QString, size_t(Slot::count)> _texts;
};

#endif
