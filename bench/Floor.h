#ifndef BENCH_FLOOR_H
#define BENCH_FLOOR_H

#include <QByteArray>

#include <vlm/BoundingBox.h>

#include "GraphGen.h"

/// The least a QXmlStreamWriter document of the drawing can cost: the same
/// elements, attribute names and numbers as the export, written with
/// auto-formatting into a QString straight from plain arrays, then encoded.
/// No host graph, no walk, no virtual calls, no name lookups.
QByteArray floorDocument(const graphgen::GenGraph& g, const vlm::BoundingBox& bb);

/// The same writer on a QByteArray, which it fills with UTF-8 as it goes:
/// no UTF-16 copy of the document and no final conversion. Its declaration
/// names the encoding, so it differs from the export by that attribute.
QByteArray floorDocumentUtf8(const graphgen::GenGraph& g, const vlm::BoundingBox& bb);

#endif
