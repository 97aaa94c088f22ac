#ifndef DRAWINGREADING_H
#define DRAWINGREADING_H

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <vlm/Graph.h>

#include "input/bytes/ByteSource.h"
#include "input/DrawingReader.h"

namespace testing_support {

/// Reads a drawing's text into graph at the file's own coordinates, so that
/// what was read is seen as it stands; the reader's fault, with its place,
/// when it fails.
inline testing::AssertionResult readInto(const std::string& text, vlm::Graph& graph, DrawingReader& reader) {
  FitOptions as_read;
  as_read.automatic = false;
  reader.setFit(as_read);
  MemorySource source(text);
  if (reader.read(source, graph)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << reader.error().position.line << ":" << reader.error().position.column << ": "
                                     << reader.error().message;
}

inline testing::AssertionResult readInto(const std::string& text, vlm::Graph& graph) {
  DrawingReader reader;
  return readInto(text, graph, reader);
}

/// The reader's warnings but the one of a file without node positions.
inline std::vector<std::string> warningsBesidesNoPositions(const DrawingReader& reader) {
  std::vector<std::string> warnings = reader.warnings();
  const std::string no_positions = "the file holds no node positions; every node is drawn at the origin";
  warnings.erase(std::remove(warnings.begin(), warnings.end(), no_positions), warnings.end());
  return warnings;
}

/// The graph's property of that name and class; throws when it has none.
template <typename P>
P& property(vlm::Graph& graph, const std::string& name) {
  auto* found = dynamic_cast<P*>(graph.getProperty(name));
  if (!found) throw std::runtime_error("no " + std::string(P::propertyTypename) + " named " + name);
  return *found;
}

}  // namespace testing_support

#endif
