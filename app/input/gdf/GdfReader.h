#ifndef GDFREADER_H
#define GDFREADER_H

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include <vlm/Elements.h>

#include "GdfColumns.h"
#include "GdfLines.h"
#include "input/drawing/AttributeTable.h"
#include "input/drawing/PassedOver.h"
#include "input/drawing/TextFormatReader.h"

class GraphBuilder;
class TextInput;

/// Reads a GDF file, the format of GUESS that Gephi reads and writes, as
/// Gephi's importer reads it: nodedef> and its node lines, then edgedef>
/// and its edge lines, each value of the type of its column. Gephi's own
/// columns give the views (label; x and y, y up; color as 'r,g,b'; width,
/// the node's size), every other column is a property. A node that is not
/// visible is not drawn, nor its edges; a node that only an edge names is
/// made, as Gephi makes it.
class GdfReader : public TextFormatReader {
public:
  explicit GdfReader(GraphBuilder& builder);
  ~GdfReader() override;

  /// Whether a text is GDF: nodedef> or edgedef>, in any letter case, after
  /// a byte order mark and blank lines.
  static bool startsFile(std::string_view head);

  bool read(ByteSource& text, InputError& error) override;

private:
  enum class Section { None, Nodes, Edges };

  bool readLine();
  bool startSection(bool of_nodes, size_t keyword);
  bool readNode();
  bool readEdge();
  bool withinColumns(bool of_nodes);
  bool isVisible(bool of_nodes, bool& visible);
  bool endOf(const TextField* value, vlm::node& n);
  const TextField* valueOf(bool of_nodes, GdfUse use) const;
  bool setValues(ValueTarget target);
  bool setSize(vlm::node n, const TextField& value);
  bool isLeftOut(std::string_view id) const { return !_left_out.empty() && _left_out.count(std::string(id)) > 0; }
  bool finish();
  bool fail(InputPosition at, const std::string& message);
  bool failInValue(const TextField& value, size_t offset, const std::string& message);

  GraphBuilder& _builder;
  AttributeTable _table;
  GdfColumns _columns;
  std::unique_ptr<TextInput> _input;
  InputError* _error = nullptr;
  TextFieldLine _line;
  Section _section = Section::None;
  bool _nodes_declared = false;
  bool _edges_declared = false;
  // The ids of the nodes that are not visible.
  std::unordered_set<std::string> _left_out;
  PassedOver _hidden_nodes{"node not visible", "nodes not visible", "not drawn"};
  PassedOver _hidden_edges{"edge not visible or of a node not drawn", "edges not visible or of nodes not drawn",
                           "passed over"};
  PassedOver _made_nodes{"node that only edges name", "nodes that only edges name", "made"};
};

#endif
