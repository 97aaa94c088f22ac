/*
 * Records the events of an edge's claimed data and gives them back later. begin opens a list on
 * the last edge added, the other handlers fill it, and replay takes the key's own reader through
 * the same calls in the same order.
 */
#include "PendingEdges.h"

#include "GraphmlKeys.h"

// An edge must have been added first, and the key has to outlive the record, as only its address
// is kept.
void PendingEdges::Recorder::begin(const GraphmlKey& key, const GraphmlDataOwner&) {
  _edges.back().contents.push_back(Content{&key, {}});
}

void PendingEdges::Recorder::startElement(const XmlName& name, const XmlAttributes& attributes) {
  Event event{Event::Kind::Start, name.raw(), {}};
  attributes.forEach([&](const XmlName& attribute, std::string_view value) {
    event.attributes.emplace_back(attribute.raw());
    event.attributes.emplace_back(value);
  });
  events().push_back(std::move(event));
}

void PendingEdges::Recorder::endElement(const XmlName& name) {
  events().push_back(Event{Event::Kind::End, name.raw(), {}});
}

void PendingEdges::Recorder::characters(std::string_view text) {
  std::vector<Event>& recorded = events();
  // Text that comes in pieces is one piece again.
  if (!recorded.empty() && recorded.back().kind == Event::Kind::Text)
    recorded.back().name.append(text);
  else
    recorded.push_back(Event{Event::Kind::Text, std::string(text), {}});
}

void PendingEdges::replay(const Content& content, const GraphmlDataOwner& owner) {
  GraphmlDataContent& reader = *content.key->content;
  reader.begin(*content.key, owner);
  for (const Event& event : content.events) {
    const XmlName name(event.name.c_str());
    switch (event.kind) {
      case Event::Kind::Start: {
        // Names and values in turn, closed by a null. They point into the event's own strings,
        // which outlast the call.
        std::vector<const char*> pairs;
        for (const std::string& text : event.attributes) pairs.push_back(text.c_str());
        pairs.push_back(nullptr);
        reader.startElement(name, XmlAttributes(pairs.data()));
        break;
      }
      case Event::Kind::End:
        reader.endElement(name);
        break;
      case Event::Kind::Text:
        reader.characters(event.name);
        break;
    }
  }
  reader.end();
}
