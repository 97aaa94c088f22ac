#ifndef GMLELEMENT_H
#define GMLELEMENT_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "GmlLexer.h"

/// Where in a node or an edge of a GML file a value stands.
enum class GmlBlock {
  Element,        // the node or edge itself: id, label, source, attributes
  Graphics,       // its graphics [ ]
  LabelGraphics,  // a node's LabelGraphics [ ]
  Point,          // a point [ ] of an edge's graphics' Line [ ]
};

/// The values of one node or edge of a GML file, kept until its list ends:
/// the id, or an edge's ends, may come after everything else.
class GmlElement {
public:
  struct Entry {
    GmlBlock block;
    GmlToken::Kind kind;
    size_t key, key_size, text, text_size;
    InputPosition at;
    // The point of a Point entry, from 0.
    int point;
  };

  /// Makes it empty, for the element whose key is at that place.
  void clear(InputPosition at);
  void add(GmlBlock block, const GmlToken& key, const GmlToken& value);
  /// A point [ ] of the Line starts: the Point entries that follow are its.
  void startPoint(InputPosition at) {
    ++_points;
    _point_places.push_back(at);
  }

  std::string_view key(const Entry& entry) const { return {_arena.data() + entry.key, entry.key_size}; }
  std::string_view text(const Entry& entry) const { return {_arena.data() + entry.text, entry.text_size}; }
  const std::vector<Entry>& entries() const { return _entries; }
  /// The first entry of that key in the block; nullptr when there is none.
  const Entry* find(GmlBlock block, std::string_view key) const;
  bool has(GmlBlock block) const;
  int points() const { return _points; }
  /// Where the point's key stands, from 0.
  InputPosition pointAt(int point) const { return _point_places[static_cast<size_t>(point)]; }
  /// The place of the element's key.
  InputPosition at() const { return _at; }
  /// The bytes a copy of it takes.
  size_t heldBytes() const {
    return sizeof(GmlElement) + _arena.size() + _entries.size() * sizeof(Entry) +
           _point_places.size() * sizeof(InputPosition);
  }

private:
  std::string _arena;
  std::vector<Entry> _entries;
  int _points = 0;
  std::vector<InputPosition> _point_places;
  InputPosition _at;
};

#endif
