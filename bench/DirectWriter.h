#ifndef BENCH_DIRECTWRITER_H
#define BENCH_DIRECTWRITER_H

#include <string>

#include <vlm/BoundingBox.h>

#include "GraphGen.h"

/// The floor's document written without Qt, straight into UTF-8 with the
/// export's number texts: how far below the QXmlStreamWriter floor a writer
/// of our own could go. A measurement, not a product.
std::string directDocument(const graphgen::GenGraph& g, const vlm::BoundingBox& bb);

#endif
