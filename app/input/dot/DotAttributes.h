#ifndef DOTATTRIBUTES_H
#define DOTATTRIBUTES_H

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "DotText.h"

/// What an attribute belongs to: DOT keeps the names of each kind apart.
enum class DotKind : uint8_t { Graph, Node, Edge };
constexpr size_t dot_kinds = 3;

/// One attribute as the grammar hands it on: its name, the name's number
/// among the names of its kind, and the value.
struct DotAttribute {
  uint32_t id;
  std::string_view name;
  DotText value;
  /// A default's value has a number of its own, the same at every element
  /// that takes it, so that what is read of it can be kept; 0 for the
  /// value of a statement.
  uint32_t default_number = 0;
  /// A position that a reader of numbers gives as read (Graphviz's plain),
  /// in points, x and y after each other: point_count points, each as DOT
  /// writes it from its double, and the text empty. Drawn as the text of
  /// those points is drawn.
  const double* points = nullptr;
  size_t point_count = 0;
};

/// A run of attributes.
struct DotAttributes {
  const DotAttribute* first = nullptr;
  size_t count = 0;

  const DotAttribute* begin() const { return first; }
  const DotAttribute* end() const { return first + count; }
  bool empty() const { return count == 0; }
};

/// The attribute names of one kind, numbered from 0 in the order they come.
class DotNames {
public:
  uint32_t idOf(std::string_view name);
  /// The name's number; false when no such name has come.
  bool find(std::string_view name, uint32_t& id) const;
  std::string_view name(uint32_t id) const { return _names[id]; }
  size_t size() const { return _names.size(); }

private:
  // A deque, so that the texts stay where they are as names are added.
  std::deque<std::string> _names;
  std::unordered_map<std::string_view, uint32_t> _ids;
};

/// The attributes of one statement, copied out of the tokens as they come.
class DotAttributeList {
public:
  void clear();
  void add(uint32_t id, std::string_view name, const DotText& value);
  bool empty() const { return _entries.empty(); }
  /// The attributes, valid until the list changes.
  DotAttributes attributes() const;

private:
  struct Entry {
    uint32_t id;
    std::string_view name;
    size_t text_begin, text_size;
    bool html;
    size_t pieces_begin, pieces_count;
  };
  std::string _text;
  std::vector<DotPiece> _pieces;
  std::vector<Entry> _entries;
  mutable std::vector<DotAttribute> _attributes;
};

#endif
