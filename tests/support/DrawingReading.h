#ifndef DRAWINGREADING_H
#define DRAWINGREADING_H

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <vlm/Graph.h>

#include "input/ByteSource.h"
#include "input/DrawingReader.h"

namespace testing_support {

/// Reads a drawing's text into graph; the reader's fault, with its place, when it fails.
inline testing::AssertionResult readInto(const std::string& text, vlm::Graph& graph, DrawingReader& reader) {
  MemorySource source(text);
  if (reader.read(source, graph)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << reader.error().position.line << ":" << reader.error().position.column << ": "
                                     << reader.error().message;
}

inline testing::AssertionResult readInto(const std::string& text, vlm::Graph& graph) {
  DrawingReader reader;
  return readInto(text, graph, reader);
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
