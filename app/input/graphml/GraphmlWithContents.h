#ifndef GRAPHMLWITHCONTENTS_H
#define GRAPHMLWITHCONTENTS_H

#include <memory>
#include <vector>

#include "GraphmlDataContent.h"
#include "GraphmlReader.h"

class GraphBuilder;
class XmlEventReader;

/// The readers of other tools' data that a GraphML reader asks to claim its keys.
struct GraphmlContents {
  std::vector<GraphmlDataContent*> pointers() const {
    std::vector<GraphmlDataContent*> pointers;
    for (const auto& content : owned) pointers.push_back(content.get());
    return pointers;
  }

  std::vector<std::unique_ptr<GraphmlDataContent>> owned;
};

/// The GraphML reader with the readers of what other tools keep in its
/// data, asked in the order given to claim each key.
template <typename... Contents>
class GraphmlWithContents : private GraphmlContents, public GraphmlReader {
public:
  // The contents are made first: the base that holds them comes first.
  GraphmlWithContents(XmlEventReader& xml, GraphBuilder& builder)
      : GraphmlContents(made(xml, builder)), GraphmlReader(xml, builder, pointers()) {}

private:
  static GraphmlContents made(XmlEventReader& xml, GraphBuilder& builder) {
    GraphmlContents made;
    (made.owned.push_back(std::make_unique<Contents>(xml, builder)), ...);
    return made;
  }
};

#endif
