#ifndef YFILESSTYLEOBJECTS_H
#define YFILESSTYLEOBJECTS_H

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <vlm/Color.h>

/// The objects of a yFiles for HTML file's markup that tell how things
/// look (styles, fills, strokes, fonts), written in place or shared under
/// a key in the file's y:SharedData, and what they give once references
/// to shared ones can be followed.
class YfilesStyleObjects {
public:
  /// The properties of an object that hold a colour or another object;
  /// GradientStops holds a list of them, kept in Object::stops.
  enum Slot { Fill, Stroke, Color, TextFill, Font, GradientStops, slot_count };

  /// A colour, an object written in place, or a reference to a shared one.
  struct Value {
    enum class Kind { None, Color, Object, Reference };
    Kind kind = Kind::None;
    vlm::Color color;
    size_t object = 0;
    std::string key;
  };

  struct Object {
    Value slots[slot_count];
    bool has_thickness = false;
    float thickness = 0;
    bool has_font_size = false;
    float font_size = 0;
    int glyph = -1;
    int edge_shape = -1;
    /// The stops of a gradient, each a stop object or a reference to one.
    std::vector<Value> stops;
    /// Where a gradient stop lies along its gradient, 0 to 1.
    float offset = 0;
    /// A shared list of values, its items in stops: a gradient's stops
    /// may be one, or stand among them.
    bool list = false;
  };

  /// The slot of a property name ("fill"); slot_count for another.
  static Slot slotOf(std::string_view property);
  /// The property name of a slot.
  static const char* propertyOf(Slot slot);

  size_t add(Object object);
  Object& at(size_t index) { return _objects[index]; }
  void share(const std::string& key, size_t index) { _shared[key] = index; }

  /// Objects added from now on can be dropped together, once nothing
  /// waits for them.
  size_t mark() const { return _objects.size(); }
  void dropFrom(size_t mark) { _objects.resize(mark); }

  /// Whether the value or an object it holds refers to a shared object.
  bool refersToShared(const Value& value) const;
  /// The object the value is or refers to; nullptr for a colour, none or
  /// a key the file does not share (which is kept as missing).
  const Object* objectOf(const Value& value) const;
  /// The colour a value gives: its own, or that of the object it stands
  /// for (its colour, else its fill; a gradient's mean colour). False when
  /// it gives none.
  bool colorOf(const Value& value, vlm::Color& color) const;
  /// How many keys references named that the file does not share.
  size_t missing() const { return _missing.size(); }

private:
  bool colorOf(const Value& value, vlm::Color& color, int& budget) const;
  bool meanOfStops(const Object& gradient, vlm::Color& color, int& budget) const;
  void gatherStops(const Value& value, std::vector<const Value*>& stops, int& budget) const;

  std::vector<Object> _objects;
  std::unordered_map<std::string, size_t> _shared;
  mutable std::unordered_set<std::string> _missing;
};

#endif
