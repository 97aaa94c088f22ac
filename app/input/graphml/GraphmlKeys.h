#ifndef GRAPHMLKEYS_H
#define GRAPHMLKEYS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "GraphmlDataContent.h"
#include "input/drawing/InputError.h"
#include "input/drawing/AttributeTable.h"
#include "input/xml/ValueText.h"

/// The elements a GraphML key serves, from its for attribute.
enum class KeyDomain { Graph, Node, Edge, All, Other };

/// One <key> of a GraphML file and what its data fill.
struct GraphmlKey {
  std::string id;
  std::string name;
  KeyDomain domain = KeyDomain::All;
  // The for attribute as it stands, which tells two other domains apart.
  std::string domain_text;
  std::string type;
  InputPosition at;
  bool has_default = false;
  ValueText default_text;
  // Every attribute of the <key> as it stands, for readers of other tools' keys.
  std::vector<std::pair<std::string, std::string>> attributes;
  // What its data fill: a property, and a view they may stand in for.
  AttributeTable::Attribute* attribute = nullptr;
  // The reader of another tool that reads this key's data instead.
  GraphmlDataContent* content = nullptr;
  // graph-tool's attr.type of a vector or an object, whose values are kept as their text.
  bool graph_tool_text = false;

  bool servesNodes() const { return domain == KeyDomain::Node || domain == KeyDomain::All; }
  bool servesEdges() const { return domain == KeyDomain::Edge || domain == KeyDomain::All; }
  /// Whether its data become a property: it has a name and serves nodes or
  /// edges, and no reader of another tool reads it.
  bool isRead() const { return !content && !name.empty() && (servesNodes() || servesEdges()); }
};

/// The keys of a GraphML file, found by id within a domain: a graph key
/// and a node key may share an id, two keys of one domain may not.
class GraphmlKeys {
public:
  static KeyDomain domainOf(std::string_view for_attribute);
  /// The kind an attr.type declares; false for a type GraphML does not have.
  static bool declaredKind(std::string_view type, ValueKind& kind);

  /// Adds the key; false when a key of an overlapping domain has its id.
  bool add(GraphmlKey key);
  /// The key of that id that serves nodes, or edges; nullptr when none does.
  GraphmlKey* findForNodes(std::string_view id) { return find(id, true); }
  GraphmlKey* findForEdges(std::string_view id) { return find(id, false); }
  /// Any key of that id, for a message; nullptr when there is none.
  GraphmlKey* findAny(std::string_view id);

  std::vector<GraphmlKey>& all() { return _keys; }
  /// Whether a key of that name serves nodes, or edges.
  bool hasKey(const std::string& name, bool of_nodes) const;

private:
  GraphmlKey* find(std::string_view id, bool nodes);
  static bool serves(const GraphmlKey& key, bool nodes) { return nodes ? key.servesNodes() : key.servesEdges(); }

  static constexpr size_t no_key = size_t(-1);

  std::vector<GraphmlKey> _keys;
  std::unordered_map<std::string, std::vector<size_t>> _by_id;
  // By key: the last two keys found after it that do not follow it.
  struct Successors {
    size_t recent = no_key;
    size_t earlier = no_key;
  };
  std::vector<Successors> _successors;
  size_t _last_found = no_key;
};

#endif
