/*
 * Fits QXmlStreamWriter to the calls that floor_document::write makes. Both entry points go
 * through writeDocument and differ in what the writer fills: a QString that is encoded at the end,
 * or a QByteArray that receives UTF-8 directly. The Qt writer keeps track of open elements and
 * escaping, so the adapter holds only the texts being built, one for each slot.
 */
#include "Floor.h"

#include <array>
#include <string>
#include <string_view>

#include <QString>
#include <QXmlStreamWriter>

#include "FloorDocument.h"

namespace {

// The floor's way of writing: a new string for every number and every
// attribute value, each number from QString::number, the names made once.
class FloorWriter {
public:
  using Text = QString;

  // Set before the first element and for both entry points, so their layout is the same.
  explicit FloorWriter(QXmlStreamWriter& w) : _w(w) { _w.setAutoFormatting(true); }

  void startDocument() { _w.writeStartDocument(); }
  // Qt also closes the elements that are still open here.
  void endDocument() { _w.writeEndDocument(); }
  void start(Word element) { _w.writeStartElement(SvgWords::qtext(element)); }
  void end() { _w.writeEndElement(); }

  void attribute(Word name, Word value) { _w.writeAttribute(SvgWords::qtext(name), SvgWords::qtext(value)); }
  void attribute(Word name, double number) { _w.writeAttribute(SvgWords::qtext(name), num(number)); }
  void attribute(Word name, const QString& text) { _w.writeAttribute(SvgWords::qtext(name), text); }

  // A new string, its room made at once where the length is known, as
  // concatenation makes it.
  QString& text(Slot slot, size_t room) {
    // Assigning a new string drops the slot's old storage, where clearing might keep it. A
    // reference from written shows the new text from then on.
    QString& t = _texts[size_t(slot)];
    t = QString();
    // A room of zero means the length is not known, and the string grows as pieces are added.
    if (room) t.reserve(qsizetype(room));
    return t;
  }
  const QString& written(Slot slot) const { return _texts[size_t(slot)]; }

  void put(QString& t, double number) { t += num(number); }
  void put(QString& t, unsigned int whole) { t += QString::number(whole); }
  void put(QString& t, char ascii) { t += QLatin1Char(ascii); }
  // Latin-1 turns each byte into one character, which is right for ASCII only; labels are UTF-8
  // and are decoded in characters.
  void put(QString& t, std::string_view ascii) { t += QLatin1String(ascii.data(), qsizetype(ascii.size())); }

  void characters(Word text) { _w.writeCharacters(SvgWords::qtext(text)); }
  void characters(const std::string& label) {
    _w.writeCharacters(QString::fromUtf8(label.data(), qsizetype(label.size())));
  }

private:
  // Six significant digits, without trailing zeros: 12.3456789 gives 12.3457, and 1234567 gives
  // 1.23457e+06.
  static QString num(double v) { return QString::number(v, 'g', 6); }

  QXmlStreamWriter& _w;
  std::array<QString, size_t(Slot::count)> _texts;
};

void writeDocument(QXmlStreamWriter& w, const graphgen::GenGraph& g, const vlm::BoundingBox& bb) {
  FloorWriter out(w);
  floor_document::write(out, g, bb);
}

}  // namespace

QByteArray floorDocument(const graphgen::GenGraph& g, const vlm::BoundingBox& bb) {
  QString text;
  QXmlStreamWriter w(&text);
  writeDocument(w, g, bb);
  // The only conversion of the whole document, which floorDocumentUtf8 does without.
  return text.toUtf8();
}

QByteArray floorDocumentUtf8(const graphgen::GenGraph& g, const vlm::BoundingBox& bb) {
  QByteArray bytes;
  QXmlStreamWriter w(&bytes);
  writeDocument(w, g, bb);
  return bytes;
}
