#ifndef DOTDRAWING_H
#define DOTDRAWING_H

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <vlm/Color.h>
#include <vlm/Elements.h>

#include "DotGraphHandler.h"
#include "DotValues.h"
#include "input/drawing/PassedOver.h"
#include "input/drawing/ValueSyntax.h"

class GraphBuilder;
class DrawingViews;
struct DotShape;

/// The drawing a DOT file holds, as `neato -n2` draws it, in the view
/// properties of the host graph: nodes by their pos, width, height, shape,
/// colours, pen width and label; edges by their pos and colour; clusters
/// as boxes behind the nodes that follow them. Every statement that gives
/// a node or an edge attributes draws it again from all it has been given.
class DotDrawing : public DotGraphHandler {
public:
  explicit DotDrawing(GraphBuilder& builder);
  ~DotDrawing() override;

  bool beginGraph(bool strict, bool directed, const DotText& name) override;
  uint32_t node(const DotText& name, bool& made) override;
  bool nodeStatement(uint32_t node, const DotText& name, DotAttributes defaults, DotAttributes attributes) override;
  uint32_t edge(uint32_t tail, uint32_t head, const DotText& key) override;
  bool edgeStatement(uint32_t edge, DotAttributes defaults, DotAttributes ports, DotAttributes attributes) override;
  bool beginSubgraph(uint32_t subgraph, const DotText& name, bool made, DotAttributes inherited) override;
  bool graphStatement(uint32_t subgraph, DotAttributes attributes) override;
  bool endSubgraph(uint32_t subgraph) override;
  bool endGraph() override;

private:
  // A colour as given: its colour, and the name it was given by when the
  // colour scheme decides what the name means.
  struct ColorSpec {
    vlm::Color color;
    uint32_t name = 0;
    bool given = false;
  };
  // What one attribute's value reads as; kept for a default, whose value is
  // the same at every element that takes it.
  struct Reading {
    bool ready = false;
    float number = 0;
    int integer = 0;
    uint8_t style = 0;
    float line_width = -1;
    ColorSpec color;
    const DotShape* shape = nullptr;
  };
  // What a node has been given, and a cluster.
  struct Look {
    float width = -1, height = -1, pen_width = -1, font_size = -1, orientation = 0, line_width = -1;
    ColorSpec color, fill, font;
    uint32_t scheme = 0;
    const DotShape* shape = nullptr;
    int16_t sides = 4;
    int8_t peripheries = -1;
    uint8_t style = 0;
    bool fixed_size = false, regular = false;
  };
  struct ClusterLook : Look {
    ColorSpec pen, background;
  };
  struct EdgeLook {
    ColorSpec color;
    uint32_t scheme = 0;
    float pen_width = -1, line_width = -1;
    uint8_t style = 0;
    uint32_t route = 0, route_count = 0;
  };
  // The colours and texts given by the statement being read, for the places of their faults.
  struct Given {
    const DotAttribute* color = nullptr;
    const DotAttribute* fill = nullptr;
    const DotAttribute* font = nullptr;
    const DotAttribute* pen = nullptr;
    const DotAttribute* background = nullptr;
    const DotAttribute* scheme = nullptr;
    const DotAttribute* label = nullptr;
    const DotAttribute* pos = nullptr;
    const DotAttribute* bb = nullptr;
    bool shape = false;
  };
  struct Cluster {
    bool has_node = false;
    vlm::node node;
    std::string name;
    ClusterLook look;
    std::string label;
    std::vector<DotPiece> label_pieces;
    bool label_html = false;
    bool has_box = false;
    float box[4] = {0, 0, 0, 0};
  };

  using Role = DotValues::Role;
  Role role(DotKind kind, const DotAttribute& attribute);
  const Reading* reading(Role role, const DotAttribute& attribute);
  bool readValue(Role role, const DotAttribute& attribute, Reading& reading);
  bool readLook(Role role, const DotAttribute& attribute, const Reading& value, Look& look, Given& given);
  bool readNode(const DotAttribute& attribute, vlm::node n, Look& look, Given& given);
  bool readEdge(const DotAttribute& attribute, EdgeLook& look, Given& given);
  bool readCluster(const DotAttribute& attribute, Cluster& cluster, Given& given);
  // A colour name its element's colour scheme does not know yet: a later
  // statement may give the scheme that knows it.
  struct Unresolved {
    DotKind kind;
    uint32_t element;
    int field;
    InputPosition at;
    std::string message;
  };
  void resolveColor(ColorSpec& color, uint32_t scheme, const DotAttribute* given, const DotAttribute* scheme_given,
                    Unresolved where);
  bool resolveName(ColorSpec& color, uint32_t scheme, ValueSyntax::ValueError& error);
  bool checkUnresolved();
  bool fault(const DotAttribute& attribute, const ValueSyntax::ValueError& error);
  const DotAttribute& asText(const DotAttribute& attribute);
  uint32_t word(std::string_view text);

  bool nodeLabel(vlm::node n, const DotText& name, const Look& look, const Given& given);
  void drawNode(vlm::node n, const Look& look);
  void drawEdge(vlm::edge e, const EdgeLook& look);
  bool drawCluster(Cluster& cluster);
  void drawRoutes();
  void giveHints();

  GraphBuilder& _builder;
  DrawingViews& _views;
  std::string _graph_name;
  std::vector<Role> _roles[dot_kinds];
  std::vector<Reading> _default_readings;
  // By role: the last few texts statements gave and their readings, the
  // oldest given up first.
  struct KeptReadings {
    static constexpr size_t size = 8;
    std::string texts[size];
    Reading readings[size];
    size_t count = 0, next = 0;
  };
  KeptReadings _kept_readings[size_t(DotValues::Role::Bb) + 1];
  Reading _statement_reading;
  std::vector<Look> _nodes;
  std::vector<EdgeLook> _edges;
  // The label of a node as the file gives it, kept where the shape decides
  // how it reads (a record's fields, a point's hidden label).
  struct RawLabel {
    std::string text;
    std::vector<DotPiece> pieces;
    bool html;
  };
  std::unordered_map<uint32_t, RawLabel> _raw_labels;
  // By node: whether its label is drawn, for the fonts the scale goes by,
  // and its extent in points, for the size of a node the file gives none.
  std::vector<bool> _label_drawn;
  std::vector<std::pair<float, float>> _label_extent;
  std::unordered_map<uint32_t, Cluster> _clusters;
  std::vector<float> _route_points;
  std::vector<float> _points;
  std::string _points_text;
  DotAttribute _points_attribute{};
  std::unordered_map<std::string, uint32_t> _word_ids;
  std::vector<std::string> _words;
  std::unordered_map<uint64_t, vlm::Color> _named_colors;
  std::vector<Unresolved> _unresolved;
  std::vector<int> _glyphs;
  std::string _label;
  PassedOver _unknown_shapes{"node shape", "node shapes", "that Graphviz does not know"};
};

#endif
