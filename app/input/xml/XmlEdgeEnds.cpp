/*
 * Fills both ends of an edge from its tag's attributes.
 */
#include "XmlEdgeEnds.h"

#include <string>

#include "XmlEventReader.h"

bool readEdgeEnds(XmlEventReader& xml, const XmlAttributes& attributes, EdgeEnd& source, EdgeEnd& target,
                  const char* source_name, const char* target_name) {
  const InputPosition at = xml.here();
  source = EdgeEnd{attributes.value(source_name), at};
  target = EdgeEnd{attributes.value(target_name), at};
  // An absent attribute reads as an empty value, so both count as missing; the source is reported
  // first.
  const char* missing = source.id.empty() ? source_name : target.id.empty() ? target_name : nullptr;
  if (!missing) return true;
  xml.fail(std::string("an <edge> without a ") + missing);
  return false;
}
