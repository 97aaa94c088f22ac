#include "XmlEdgeEnds.h"

#include <string>

#include "XmlEventReader.h"

bool readEdgeEnds(XmlEventReader& xml, const XmlAttributes& attributes, EdgeEnd& source, EdgeEnd& target) {
  const InputPosition at = xml.here();
  source = EdgeEnd{attributes.value("source"), at};
  target = EdgeEnd{attributes.value("target"), at};
  const char* missing = source.id.empty() ? "source" : target.id.empty() ? "target" : nullptr;
  if (!missing) return true;
  xml.fail(std::string("an <edge> without a ") + missing);
  return false;
}
