#ifndef VLM_GRAPH_H
#define VLM_GRAPH_H

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <vlm/Elements.h>
#include <vlm/Export.h>
#include <vlm/Iterator.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

namespace vlm {

/// A directed graph, or a subgraph of one. Elements live in the root graph
/// and are numbered there; a subgraph holds some of its parent's elements
/// and sees the properties of all its ancestors.
class VLM_CORE_API Graph {
public:
  Graph();
  ~Graph();
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  /// A new node, added to this graph and to every ancestor.
  node addNode();
  /// Adds an existing node of the parent graph.
  void addNode(node n);
  /// A new edge between two nodes of this graph, added to every ancestor too.
  edge addEdge(node source, node target);
  /// Adds an existing edge of the parent graph whose ends are in this graph.
  void addEdge(edge e);

  bool isElement(node n) const;
  bool isElement(edge e) const;

  unsigned int numberOfNodes() const { return static_cast<unsigned int>(_nodes.size()); }
  unsigned int numberOfEdges() const { return static_cast<unsigned int>(_edges.size()); }

  node source(edge e) const { return _root->_ends[e.id].first; }
  node target(edge e) const { return _root->_ends[e.id].second; }
  const std::pair<node, node>& ends(edge e) const { return _root->_ends[e.id]; }

  /// The elements in creation order; for range-for loops.
  const std::vector<node>& nodes() const { return _nodes; }
  const std::vector<edge>& edges() const { return _edges; }
  /// The same as cursors; the caller deletes them.
  Iterator<node>* getNodes() const;
  Iterator<edge>* getEdges() const;

  Graph* addSubGraph(const std::string& name = std::string());
  const std::vector<std::unique_ptr<Graph>>& subGraphs() const { return _subgraphs; }
  Graph* getSuperGraph() const { return _super; }
  Graph* getRoot() const { return _root; }
  const std::string& getName() const { return _name; }

  /// The property of that name that this graph sees, its own or an
  /// ancestor's; nullptr when there is none.
  PropertyInterface* getProperty(const std::string& name) const;
  PropertyInterface* getLocalProperty(const std::string& name) const;
  bool existProperty(const std::string& name) const { return getProperty(name) != nullptr; }
  bool existLocalProperty(const std::string& name) const { return getLocalProperty(name) != nullptr; }
  /// Names of the properties this graph sees, its own first, then its ancestors'.
  std::vector<std::string> getProperties() const;

  /// The property of that name that this graph sees; when there is none, a new
  /// local one of class T. nullptr when the name is taken by another class.
  template <typename T>
  T* getProperty(const std::string& name) {
    if (PropertyInterface* found = getProperty(name)) return dynamic_cast<T*>(found);
    return addLocalProperty(std::make_unique<T>(this, name));
  }
  /// A property of this graph itself, created when missing; an ancestor's
  /// property of the same name is hidden by it. nullptr when the name is taken
  /// here by another class.
  template <typename T>
  T* getLocalProperty(const std::string& name) {
    if (PropertyInterface* found = getLocalProperty(name)) return dynamic_cast<T*>(found);
    return addLocalProperty(std::make_unique<T>(this, name));
  }

  /// Room for this many elements in all, so that building a large graph does not reallocate.
  void reserve(size_t nodes, size_t edges);

  /// Draws one view of this graph and its subgraphs with the property of
  /// that name rather than the one the view is named by ("viewLabel"), as
  /// a host does that exports with another property chosen; the drawing's
  /// box (DrawingTools.h) follows the choice.
  void setViewProperty(View view, const std::string& name);
  /// The name of the property that draws the view: the one set here or for
  /// an ancestor, else the view's own name.
  const std::string& viewPropertyName(View view) const;

private:
  Graph(Graph* super, std::string name);

  template <typename T>
  T* addLocalProperty(std::unique_ptr<T> property) {
    T* raw = property.get();
    _properties.emplace(raw->getName(), std::move(property));
    return raw;
  }

  Graph* _super;
  Graph* _root;
  std::string _name;
  std::vector<node> _nodes;
  std::vector<edge> _edges;
  // Membership by id, kept by subgraphs only: the root holds every id below its counts.
  std::vector<bool> _node_member;
  std::vector<bool> _edge_member;
  // Ends by edge id, kept by the root only.
  std::vector<std::pair<node, node>> _ends;
  std::vector<std::unique_ptr<Graph>> _subgraphs;
  std::map<std::string, std::unique_ptr<PropertyInterface>> _properties;
  // Names set with setViewProperty, by view; empty where none is set.
  std::vector<std::string> _view_names;
};

}  // namespace vlm

#endif
