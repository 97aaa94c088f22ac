/*
 * Stores edges whose ends can't be looked up yet and turns them into graph edges in one later
 * pass. wait() copies the id texts into one shared string and records offsets, since views into a
 * growing string could dangle. make() rebuilds the views, looks both ends up, and empties the
 * store only after getting through the whole list.
 */
#include "WaitingEdges.h"

#include "GraphBuilder.h"
#include "MessageText.h"

WaitingEdges::End WaitingEdges::keep(const EdgeEnd& end) {
  const End kept{_ids.size(), uint32_t(end.id.size()), end.kind, end.bare, end.at};
  _ids.append(end.id);
  return kept;
}

EdgeEnd WaitingEdges::endOf(const End& end) const {
  return EdgeEnd{std::string_view(_ids).substr(end.id_from, end.id_length), end.at, end.kind, end.bare};
}

size_t WaitingEdges::wait(const EdgeEnd& source, const EdgeEnd& target) {
  _edges.push_back(Edge{keep(source), keep(target)});
  return _edges.size() - 1;
}

bool WaitingEdges::make(GraphBuilder& builder, const Find& find, const Made& made, InputError& error,
                        const LeftOut& left_out) {
  for (size_t i = 0; i < _edges.size(); ++i) {
    const EdgeEnd source = endOf(_edges[i].source);
    const EdgeEnd target = endOf(_edges[i].target);
    // An edge passed over still uses up its number, so made() gets the i that wait() returned.
    if (left_out && (left_out(source) || left_out(target))) continue;
    const vlm::node from = find(source);
    const vlm::node to = find(target);
    if (!from.isValid() || !to.isValid()) {
      // With both ends unknown, the source is reported.
      const EdgeEnd& missing = from.isValid() ? target : source;
      error = {missing.at, std::string("the edge's ") + (from.isValid() ? "target " : "source ") +
                               (missing.bare ? std::string(missing.id) : quoted(missing.id)) +
                               " is no node of the file"};
      return false;
    }
    if (!made(i, builder.addEdge(from, to), error)) return false;
  }
  _edges.clear();
  _ids.clear();
  return true;
}
