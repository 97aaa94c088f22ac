#include "SvgStreamWriter.h"

#include "NumberText.h"

SvgStreamWriter::SvgStreamWriter(QXmlStreamWriter& writer) : _writer(writer) {
  // Room for the common values, so that the first nodes do not grow them step by step.
  _number.reserve(NumberText::max_length);
  for (QString& t : _texts) t.reserve(64);
}
