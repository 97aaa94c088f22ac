#ifndef PAJEKDRAWING_H
#define PAJEKDRAWING_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <vlm/Color.h>
#include <vlm/Elements.h>

#include "PajekLines.h"
#include "input/drawing/AttributeTable.h"
#include "input/drawing/InputError.h"

class GraphBuilder;

/// What a Pajek vertex line or arc line says beyond its vertices' numbers,
/// into the view properties and other properties: a vertex's label, its
/// coordinates (in the unit square, y growing downwards as on a screen),
/// its shape and drawing parameters (ic, bc, lc, bw, x_fact, y_fact); an
/// arc's or edge's weight and colour (c). Parameters of other tools' (key
/// value, as networkx writes them) are text properties of their names.
class PajekDrawing {
public:
  explicit PajekDrawing(GraphBuilder& builder);

  /// The words of a vertex line after its number.
  bool applyVertex(vlm::node n, const TextFieldLine& line, InputError& error);
  /// The words of an arc line from `from` on: the weight and the parameters.
  bool applyArc(vlm::edge e, const TextFieldLine& line, size_t from, InputError& error);
  /// A weight of a *Matrix.
  bool setWeight(vlm::edge e, const TextField& word, InputError& error);

  /// Warns of what was passed over.
  void finish();

  /// What a drawing parameter gives.
  enum class Meaning;

private:
  template <typename Element>
  bool applyParameters(Element element, const TextFieldLine& line, size_t from, bool of_nodes, InputError& error);
  bool applyVertexParameter(vlm::node n, Meaning meaning, const TextField& value, InputError& error);
  bool readColor(const TextField& value, vlm::Color& color);
  bool readNumber(const TextField& word, float& value, InputError& error);
  bool setExtra(ValueTarget target, const TextField& key, const TextField& value, InputError& error);
  bool set(const AttributeTable::Attribute& attribute, ValueTarget target, const TextField& value,
           InputError& error);

  GraphBuilder& _builder;
  AttributeTable _table;
  AttributeTable::Attribute* _weight = nullptr;
  // Width and height factors of the vertex being read.
  float _x_fact = 1, _y_fact = 1;
  bool _fact_given = false;
  bool _empty = false;
  PassedOver _unknown_colors{"colour", "colours"};
};

#endif
