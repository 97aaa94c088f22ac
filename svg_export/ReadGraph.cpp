/*
 * Turns a graph's view properties into calls on a RepresentExport. For each of nine properties the
 * constructor takes the graph's own as default, lets the data set put another in its place, and
 * stops at the first one whose class does not fit, before any output call is made. Otherwise it
 * sends the header with the bounding box, then the edges, the nodes and the end, and marks the
 * walk complete. The representation is borrowed and holds the text, so it must outlive the reader
 * for as long as the reader is streamed.
 */
#include "ReadGraph.h"

#include <memory>
#include <string>
#include <unordered_map>

#include <vlm/DataSet.h>
#include <vlm/DrawingTools.h>
#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>
#include <vlm/Graph.h>
#include <vlm/PluginProgress.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>

#include "SvgParameters.h"

namespace {

// One view property of the walk, or why there is none.
template <vlm::View V>
struct Handle {
  using Class = typename vlm::ViewClass<V>::type;
  // Null exactly when problem holds a text; lookUp and replace both keep this, so testing problem
  // alone is enough before the pointer is used.
  Class* property = nullptr;
  std::string problem;
};

// Fetches the graph's own property for V. A null from the typed call is taken as a class mismatch,
// so the untyped getProperty is then asked for the type name that goes into the message.
template <vlm::View V>
Handle<V> lookUp(vlm::Graph* graph) {
  using Class = typename Handle<V>::Class;
  const std::string name = vlm::viewProperty(V).name;
  Handle<V> handle;
  handle.property = graph->getProperty<Class>(name);
  if (!handle.property)
    handle.problem = "the property \"" + name + "\" is a " + graph->getProperty(name)->getTypename() + ", not a " +
                     Class::propertyTypename;
  return handle;
}

// Keys match whole and case-sensitive; an entry that holds no property of
// the class needed is a fault, not a reason to fall back on the default.
template <vlm::View V>
void replace(const vlm::DataSet* ds, Handle<V>& handle) {
  using Class = typename Handle<V>::Class;
  const std::string key = parameterName(V);
  // Without an entry the handle stays as lookUp left it, including a problem found there.
  if (!ds || !ds->exists(key)) return;
  Class* chosen = nullptr;
  if (ds->get(key, chosen) && chosen) {
    handle.property = chosen;
    // A fitting choice also lifts a problem of the default: if the graph's own property has the
    // wrong class but the data set supplies a right one, the walk goes ahead.
    handle.problem.clear();
    return;
  }
  handle.property = nullptr;
  // The second read, through the base class, only serves the message: it tells a property of
  // another class, which can be named, from a value that is no property at all.
  vlm::PropertyInterface* other = nullptr;
  if (ds->get(key, other) && other)
    handle.problem = "the property \"" + other->getName() + "\" chosen for \"" + key + "\" is a " +
                     other->getTypename() + ", not a " + Class::propertyTypename;
  else
    handle.problem = "the value chosen for \"" + key + "\" is not a " + std::string(Class::propertyTypename);
}

// The host's names as texts, converted once per number and walk.
template <typename Lookup>
class NameTexts {
public:
  explicit NameTexts(Lookup lookup) : _lookup(lookup) {}
  // The returned reference stays good while this object lives, since an unordered_map does not
  // move its elements when it grows. Many elements sharing one shape number thus cost a single
  // lookup and conversion.
  const QString& text(int number) {
    auto found = _texts.find(number);
    if (found == _texts.end()) found = _texts.emplace(number, QString::fromUtf8(_lookup(number).c_str())).first;
    return found->second;
  }

private:
  Lookup _lookup;
  std::unordered_map<int, QString> _texts;
};

// Deduces Lookup from the argument, because the type of a lambda has no name to write as a
// template argument.
template <typename Lookup>
NameTexts<Lookup> nameTexts(Lookup lookup) {
  return NameTexts<Lookup>(lookup);
}

void report(vlm::PluginProgress* pp, const std::string& comment, unsigned int step, int nb_elements) {
  if (!pp) return;
  pp->setComment(comment);
  // Not consulted: an export always runs to its end.
  pp->progress(int(step), nb_elements);
}

}  // namespace

ReadGraph::ReadGraph(vlm::Graph* _graph, vlm::DataSet* ds, vlm::PluginProgress* pp, RepresentExport* _r)
    : _representExport(_r) {
  // A missing graph is reported ahead of a missing representation. Either way _complete stays
  // false, and so it does after the return for a property problem below.
  if (!_graph || !_r) {
    if (pp) pp->setError(_graph ? "there is nothing to export to" : "there is no graph to export");
    return;
  }
  // Every default is looked up, and made when missing, before the data set replaces any.
  auto layout = lookUp<vlm::View::Layout>(_graph);
  auto colors = lookUp<vlm::View::Color>(_graph);
  auto shape = lookUp<vlm::View::Shape>(_graph);
  auto sizes = lookUp<vlm::View::Size>(_graph);
  auto label = lookUp<vlm::View::Label>(_graph);
  auto labelcolor = lookUp<vlm::View::LabelColor>(_graph);
  auto bordercolor = lookUp<vlm::View::BorderColor>(_graph);
  auto borderwidth = lookUp<vlm::View::BorderWidth>(_graph);
  auto rotation = lookUp<vlm::View::Rotation>(_graph);

  replace(ds, layout);
  replace(ds, colors);
  replace(ds, shape);
  replace(ds, sizes);
  replace(ds, label);
  replace(ds, labelcolor);
  replace(ds, bordercolor);
  replace(ds, borderwidth);
  replace(ds, rotation);

  // One text is reported even when several properties fail, and the order of this list decides
  // which: with both colors and label at fault, the message is about colors.
  for (const std::string* problem :
       {&layout.problem, &colors.problem, &shape.problem, &sizes.problem, &label.problem, &labelcolor.problem,
        &bordercolor.problem, &borderwidth.problem, &rotation.problem})
    if (!problem->empty()) {
      if (pp) pp->setError(*problem);
      return;
    }

  // Computed after the replacements, so the box fits the layout, sizes and rotation that are
  // really drawn. It needs a name of its own because writeHeader takes a non-const reference.
  vlm::BoundingBox graphbb =
      vlm::computeBoundingBox(_graph, layout.property, sizes.property, rotation.property, nullptr);
  _representExport->writeHeader(graphbb);
  // Edges come before nodes; in a format painted in document order, as SVG is, the nodes then
  // cover the edge ends that run to their centres.
  _representExport->groupEdge();

  const int nb_elements = int(_graph->numberOfEdges() + _graph->numberOfNodes());
  // Runs on through both loops: with 3 edges and 2 nodes the edges report steps 1 to 3 of 5 and
  // the nodes 4 and 5.
  unsigned int i = 0;

  static const std::string exporting_edges = "Exporting edges...";
  auto edge_shapes = nameTexts([](int n) -> const std::string& { return vlm::GlGraphStaticData::edgeShapeName(n); });
  std::unique_ptr<vlm::Iterator<vlm::edge>> edges(_graph->getEdges());
  while (edges->hasNext()) {
    const vlm::edge e = edges->next();
    report(pp, exporting_edges, ++i, nb_elements);
    const std::pair<vlm::node, vlm::node>& ends = _graph->ends(e);
    // The width is a fixed 0.5 for each edge; borderwidth and bordercolor are read for nodes
    // alone.
    _representExport->representExportEdge(e.id, edge_shapes.text(shape.property->getEdgeValue(e)),
                                          layout.property->getEdgeValue(e), layout.property->getNodeValue(ends.first),
                                          layout.property->getNodeValue(ends.second),
                                          colors.property->getEdgeValue(e), 0.5);
  }
  _representExport->endGroupEdge();

  _representExport->groupNode();
  static const std::string exporting_nodes = "Exporting nodes...";
  const vlm::GlyphManager& glyphs = vlm::GlyphManager::getInst();
  auto glyph_names = nameTexts([&glyphs](int n) -> const std::string& { return glyphs.glyphName(n); });
  std::unique_ptr<vlm::Iterator<vlm::node>> nodes(_graph->getNodes());
  while (nodes->hasNext()) {
    const vlm::node n = nodes->next();
    report(pp, exporting_nodes, ++i, nb_elements);
    _representExport->representExportNode(
        n.id, glyph_names.text(shape.property->getNodeValue(n)),
        QString::fromUtf8(label.property->getNodeValue(n).c_str()), labelcolor.property->getNodeValue(n),
        layout.property->getNodeValue(n), sizes.property->getNodeValue(n), colors.property->getNodeValue(n),
        bordercolor.property->getNodeValue(n), borderwidth.property->getNodeValue(n),
        rotation.property->getNodeValue(n));
  }
  _representExport->endGroupNode();
  _representExport->writeEnd();
  // Set last, after writeEnd, so that true means the representation has received a whole document.
  _complete = true;
}

// Call this on a completed walk: a reader built without a representation holds a null pointer
// here.
void ReadGraph::getExport(std::ostream& os) const { _representExport->getData(os); }

std::ostream& operator<<(std::ostream& os, const ReadGraph& r) {
  r.getExport(os);
  return os;
}
