#ifndef JSONELEMENTS_H
#define JSONELEMENTS_H

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Elements.h>

#include "input/drawing/InputError.h"
#include "input/drawing/WaitingEdges.h"
#include "JsonAttributes.h"
#include "JsonElement.h"

class GraphBuilder;
class JsonPlaces;

/// The forms of JSON drawing read.
enum class JsonForm { Cytoscape, NodeLink, Graphology };

/// How one form of JSON drawing makes nodes and edges of its elements,
/// each read whole. An edge that names a node not read yet waits, with a
/// copy of its element, until every node is read.
class JsonElements {
public:
  explicit JsonElements(GraphBuilder& builder);
  virtual ~JsonElements();
  JsonElements(const JsonElements&) = delete;
  JsonElements& operator=(const JsonElements&) = delete;

  /// A node; false with the fault.
  virtual bool node(const JsonElement& element, JsonPlaces& places, InputError& error) = 0;
  /// An edge; false with the fault.
  bool edge(const JsonElement& element, JsonPlaces& places, InputError& error);
  /// An element of an array that holds both nodes and edges, which tells
  /// what it is itself (Cytoscape's).
  virtual bool nodeOrEdge(const JsonElement& element, JsonPlaces& places, InputError& error);
  /// The document has a style array, whose rules follow; the forms
  /// without styles pass them over.
  virtual void styleSheet() {}
  virtual bool styleRule(const JsonElement& rule, JsonPlaces& places, InputError& error);
  /// Every node is read (an array of nodes has ended): an edge that names
  /// another is at fault at once.
  void nodesRead() { _nodes_read = true; }
  /// Once the document is read: the edges that waited, and what the form
  /// does to the whole drawing.
  virtual bool finish(InputError& error);

protected:
  /// What an edge element names as its source and its target.
  struct Ends {
    const JsonValue* source = nullptr;
    const JsonValue* target = nullptr;
  };
  /// The ends of an edge element; false with the fault when it has none.
  virtual bool endsOf(const JsonElement& element, Ends& ends, JsonPlaces& places, InputError& error) = 0;
  /// The values of an edge made of the element.
  virtual bool edgeValues(vlm::edge e, const JsonElement& element, JsonPlaces& places, InputError& error) = 0;
  /// The node that an end names when no node has it as id: node-link
  /// data's index of a node; none in the other forms.
  virtual vlm::node byIndex(const JsonValue& end, std::string_view text) const;

  /// The next node, of that id; false with the fault at the id when it is taken.
  bool addNode(const JsonElement& element, const JsonValue& id, JsonPlaces& places, vlm::node& n,
               InputError& error);
  /// The same of the member that is the form's id (name: "id", "data.id"),
  /// a string or a number; the fault is `missing` at the element when it
  /// has none, and says what it is when it is another value.
  bool addNode(const JsonElement& element, const JsonValue* id, const char* name, const char* missing,
               JsonPlaces& places, vlm::node& n, InputError& error);
  /// The member of the object, which must be an object when it is there:
  /// nullptr without one, and false with the fault when it is another value.
  bool objectMember(const JsonElement& element, const JsonValue& object, std::string_view name,
                    const JsonValue*& found, JsonPlaces& places, InputError& error);

  GraphBuilder& _builder;
  JsonAttributes _attributes;

private:
  // An edge that waits for a node read after it, by its number among the
  // builder's waiting edges.
  struct Waiting {
    JsonElement element;
    InputPosition at;
  };

  vlm::node endNode(const JsonValue& end, std::string_view text) const;
  static EdgeEnd endOf(const JsonValue& end, std::string_view id, InputPosition at);
  /// The id an id or an end names: a string's text, a number by its value.
  static std::string_view idOf(const JsonElement& element, const JsonValue& id, std::string& scratch);
  bool checkEnd(const JsonValue* end, const char* which, const JsonElement& element, JsonPlaces& places,
                InputError& error);
  bool makeWaiting(InputError& error);

  bool _nodes_read = false;
  std::vector<Waiting> _waiting;
};

/// The elements of a form, reading into builder.
std::unique_ptr<JsonElements> makeElements(JsonForm form, GraphBuilder& builder);

#endif
