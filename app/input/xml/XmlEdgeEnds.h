#ifndef XMLEDGEENDS_H
#define XMLEDGEENDS_H

#include "input/drawing/WaitingEdges.h"
#include "XmlEvents.h"

class XmlEventReader;

/// The ends that an XML format's edge element names in its source and
/// target attributes (GXL's from and to), placed where the element starts;
/// false, failing the reading, when one is missing or empty.
bool readEdgeEnds(XmlEventReader& xml, const XmlAttributes& attributes, EdgeEnd& source, EdgeEnd& target,
                  const char* source_name = "source", const char* target_name = "target");

#endif
