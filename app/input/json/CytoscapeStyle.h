#ifndef CYTOSCAPESTYLE_H
#define CYTOSCAPESTYLE_H

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Color.h>

#include "CytoscapeDeclaration.h"
#include "CytoscapeSelector.h"
#include "input/drawing/PassedOver.h"

class GraphBuilder;
class JsonElement;
struct JsonValue;

/// The style of a Cytoscape.js document, applied once the graph is read,
/// as Cytoscape.js applies it: where the document has a style array, its
/// defaults (grey ellipses 30 across without border or label, grey edges
/// 3 wide), then the rules of the array in their order, a later one over
/// an earlier one, then each element's own style ("bypass").
class CytoscapeStyle {
public:
  /// The document has a style array, whose rules follow.
  void beginSheet() { _sheet = true; }
  /// A rule of the style array: {"selector": ..., "style": {...}}, or
  /// "css" as older documents name the style.
  void addRule(const JsonElement& rule);
  /// The classes of an element: names separated by blanks, or a list.
  void addClasses(bool of_node, uint32_t id, const JsonElement& element, const JsonValue& classes);
  /// An element's own style, over every rule.
  void addBypass(bool of_node, uint32_t id, const JsonElement& element, const JsonValue& style);

  /// Sets the views of the drawing from the style; what was not read goes
  /// to the builder's warnings.
  void apply(GraphBuilder& builder);

private:
  // What needs two properties at once (a fill and its opacity, a width and
  // a height), as the style has set it for one element; the rest goes to
  // the views at once.
  struct Look {
    uint8_t set = 0;
    vlm::Color fill{153, 153, 153};
    vlm::Color border{0, 0, 0};
    float fill_opacity = 1;
    float border_opacity = 1;
    float width = 30;
    float height = 30;
  };
  struct Declarations {
    std::vector<CytoscapeDeclaration> of_nodes;
    std::vector<CytoscapeDeclaration> of_edges;
  };
  struct Rule {
    CytoscapeSelector selector;
    Declarations declarations;
  };
  struct Bypass {
    bool of_node;
    uint32_t id;
    Declarations declarations;
  };
  class Data;

  void readDeclarations(const JsonElement& element, const JsonValue& style, Declarations& declarations);
  void notRead(std::string_view value, std::string_view property);
  std::vector<uint32_t> selected(const CytoscapeSelector::Simple& simple, bool of_nodes, GraphBuilder& builder) const;
  bool inClass(bool of_nodes, const std::string& name, uint32_t id) const;
  void giveDefaults(GraphBuilder& builder);
  void applyDeclarations(const std::vector<CytoscapeDeclaration>& declarations, bool of_node, uint32_t id,
                         Data& data, GraphBuilder& builder);
  void set(CytoscapeProperty property, const CytoscapeValue& value, bool of_node, uint32_t id,
           GraphBuilder& builder);
  void writeLooks(GraphBuilder& builder);
  void warn(GraphBuilder& builder) const;

  bool _sheet = false;
  std::vector<Rule> _rules;
  std::vector<Bypass> _bypasses;
  // The ids of each class's elements, in order, of nodes and of edges.
  std::map<std::string, std::vector<uint32_t>, std::less<>> _classes[2];
  std::vector<Look> _looks;
  // Each edge's line width, for the drawing's scale; empty while no edge has one.
  std::vector<float> _edge_widths;
  PassedOver _rules_passed_over{"rule", "rules", "of the style passed over"};
  PassedOver _values_not_read{"value", "values", "of the style not read"};
};

#endif
