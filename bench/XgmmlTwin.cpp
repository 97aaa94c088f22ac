/*
 * Streams a generated graph as one XGMML document: the header, a block for each node, a block for
 * each edge, then the closing tag. The text goes through a single TextOut, whose num and hex
 * return the writer so that a chain of output can go on after them. Nodes and edges draw their ids
 * from one shared sequence, and an edge finds its endpoints by computing their ids from the node
 * indices rather than looking them up.
 */
#include "XgmmlTwin.h"

#include <string>

#include "TextOut.h"

namespace graphgen {

namespace {

// Cytoscape 3's node shape nearest to each glyph number.
const char* cytoscapeType(int glyph) {
  static const char* const types[] = {"ELLIPSE", "RECTANGLE", "RECTANGLE", "DIAMOND", "HEXAGON", "HEXAGON",
                                      "ELLIPSE", "ROUND_RECTANGLE", "RECTANGLE", "TRIANGLE", "RECTANGLE",
                                      "TRIANGLE", "TRIANGLE", "RECTANGLE", "RECTANGLE", "RECTANGLE",
                                      "RECTANGLE", "RECTANGLE", "ELLIPSE", "ELLIPSE", "ELLIPSE"};
  // The sign is tested before the cast, since a negative glyph would turn into a huge index. Glyph
  // 3 gives DIAMOND; -1 and 21, just outside the 21 entries, both give ELLIPSE.
  return glyph >= 0 && size_t(glyph) < sizeof types / sizeof *types ? types[glyph] : "ELLIPSE";
}

// Writes value as it stands, so a caller must escape text that may hold markup; the labels passed
// here already are, the other values are fixed words or numbers.
TextOut& att(TextOut& out, const char* indent, const char* name, const std::string& value, const char* type,
             const char* cy_type) {
  return out << indent << "<att name=\"" << name << "\" value=\"" << value << "\" type=\"" << type
             << "\" cy:type=\"" << cy_type << "\"/>\n";
}

}  // namespace

void writeXgmml(const GenGraph& g, std::ostream& os) {
  TextOut out(os);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<graph id=\"1\" label=\"benchmark\" directed=\"1\" cy:documentVersion=\"3.0\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
         "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\" xmlns:cy=\"http://www.cytoscape.org\" "
         "xmlns=\"http://www.cs.rpi.edu/XGMML\">\n";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    // Ids start at 2 because the graph element has id 1.
    const std::string id = std::to_string(i + 2);
    const std::string label = xmlEscaped(v.label);
    out << "    <node id=\"" << id << "\" label=\"" << label << "\">\n";
    att(out, "        ", "shared name", label, "string", "String");
    att(out, "        ", "name", label, "string", "String");
    att(out, "        ", "selected", "0", "boolean", "Boolean");
    out << "        <graphics type=\"" << cytoscapeType(v.glyph) << "\" h=\"";
    out.num(v.h, 2) << "\" w=\"";
    out.num(v.w, 2) << "\" x=\"";
    out.num(v.x, 2) << "\" y=\"";
    // The sign flips because XGMML's y grows downwards.
    out.num(-v.y, 2) << "\" fill=\"";
    out.hex(v.color, false) << "\" width=\"";
    out.num(v.border_width, 2) << "\" outline=\"";
    out.hex(v.border_color, false) << "\" z=\"0.0\">\n";
    att(out, "            ", "NODE_LABEL", label, "string", "String");
    out << "            <att name=\"NODE_LABEL_COLOR\" value=\"";
    out.hex(v.label_color, false) << "\" type=\"string\" cy:type=\"String\"/>\n";
    att(out, "            ", "NODE_LABEL_FONT_SIZE", "12", "string", "String");
    // The fill above is written without its alpha, so the opacity travels here, as a decimal
    // number.
    att(out, "            ", "NODE_TRANSPARENCY", std::to_string(v.color.getA()), "string", "String");
    out << "        </graphics>\n    </node>\n";
  }
  for (size_t i = 0; i < g.edges.size(); ++i) {
    const GenEdge& e = g.edges[i];
    // Edge ids go on where the node ids stop: with 10 nodes these have 2 to 11 and the first edge
    // gets 12. Source and target add the same 2 as the node loop, so the two offsets must change
    // together.
    out << "    <edge id=\"" << std::to_string(g.nodes.size() + i + 2) << "\" source=\"" << e.source + 2
        << "\" target=\"" << e.target + 2 << "\" cy:directed=\"1\">\n";
    att(out, "        ", "interaction", "pp", "string", "String");
    att(out, "        ", "selected", "0", "boolean", "Boolean");
    out << "        <graphics width=\"2.0\" fill=\"";
    out.hex(e.color, false) << "\"/>\n    </edge>\n";
  }
  out << "</graph>\n";
}

}  // namespace graphgen
