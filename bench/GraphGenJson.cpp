/*
 * Prints a GenGraph as JSON in two layouts, writing the punctuation directly instead of building a
 * document first. Both writers walk the nodes and then the edges by index, and edges refer to the
 * "n" ids made from those indices. The separator goes before every element but the first, so empty
 * lists stay valid. The helpers return the stream so that output can be chained after them.
 */
#include "GraphGenJson.h"

#include <cstdio>
#include <string>

#include "TextOut.h"

namespace graphgen {

namespace {

// A colour as CSS writes it, with its alpha, in quotes.
TextOut& jsonColor(TextOut& out, const vlm::Color& c) {
  // Two hexadecimal digits for each channel: 255, 0, 16 and 64 give "#ff001040".
  return out.format("\"#%02x%02x%02x%02x\"", c.getR(), c.getG(), c.getB(), c.getA());
}

// A JSON string: quotes, backslashes and control characters escaped.
TextOut& jsonString(TextOut& out, const std::string& s) {
  std::string text = "\"";
  // Bytes of UTF-8 characters pass unchanged. The cast to unsigned char below matters where char
  // is signed: those bytes would be negative and be taken for control characters.
  for (const char c : s) {
    if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
      text += escaped;
    } else {
      text += c;
    }
  }
  text += '"';
  return out << text;
}

}  // namespace

void writeNodeLink(const GenGraph& g, std::ostream& os) {
  TextOut out(os);
  out << "{\"directed\": false, \"multigraph\": false, \"graph\": {}, \"nodes\": [";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << (i ? ", {\"x\": " : "{\"x\": ");
    out.num(v.x, 2) << ", \"y\": ";
    out.num(v.y, 2) << ", \"size\": ";
    // One number stands for the size, so only the width is written.
    out.num(v.w, 2) << ", \"color\": ";
    jsonColor(out, v.color) << ", \"label\": ";
    jsonString(out, v.label) << ", \"id\": \"n" << uint32_t(i) << "\"}";
  }
  out << "], \"links\": [";
  for (size_t i = 0; i < g.edges.size(); ++i) {
    const GenEdge& e = g.edges[i];
    out << (i ? ", {\"color\": " : "{\"color\": ");
    jsonColor(out, e.color) << ", \"source\": \"n" << e.source << "\", \"target\": \"n" << e.target << "\"}";
  }
  out << "]}";
}

void writeCytoscape(const GenGraph& g, std::ostream& os) {
  TextOut out(os);
  out << "{\n  \"format_version\" : \"1.0\",\n  \"generated_by\" : \"graphgen\",\n"
         "  \"target_cytoscapejs_version\" : \"~2.1\",\n  \"data\" : {\n    \"name\" : \"benchmark\"\n  },\n"
         "  \"elements\" : {\n    \"nodes\" : [ ";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << (i ? ", {\n" : "{\n") << "      \"data\" : {\n        \"id\" : \"n" << uint32_t(i)
        << "\",\n        \"name\" : ";
    // The label is kept apart from the id, since labels may be empty or repeated.
    jsonString(out, v.label) << ",\n        \"selected\" : false\n      },\n      \"position\" : {\n        \"x\" : ";
    // Cytoscape's y points down.
    out.num(v.x, 2) << ",\n        \"y\" : ";
    out.num(-v.y, 2) << "\n      },\n      \"selected\" : false\n    }";
  }
  out << " ],\n    \"edges\" : [ ";
  for (size_t i = 0; i < g.edges.size(); ++i) {
    const GenEdge& e = g.edges[i];
    out << (i ? ", {\n" : "{\n") << "      \"data\" : {\n        \"id\" : \"e" << uint32_t(i)
        << "\",\n        \"source\" : \"n" << e.source << "\",\n        \"target\" : \"n" << e.target
        << "\",\n        \"selected\" : false\n      },\n      \"selected\" : false\n    }";
  }
  out << " ]\n  }\n}\n";
}

}  // namespace graphgen
