#include "GraphGenJson.h"

#include <cstdio>
#include <string>

namespace graphgen {

namespace {

// Collects the text and hands it on in large pieces: the files reach hundreds of megabytes.
class JsonOut {
public:
  explicit JsonOut(std::ostream& os) : _os(os) { _text.reserve(1 << 20); }
  ~JsonOut() { flush(); }

  JsonOut& operator<<(const char* s) {
    _text += s;
    return spill();
  }
  JsonOut& operator<<(uint32_t v) { return printf("%u", v); }
  JsonOut& number(double v) { return printf("%.2f", v); }
  JsonOut& color(const vlm::Color& c) {
    return printf("\"#%02x%02x%02x%02x\"", c.getR(), c.getG(), c.getB(), c.getA());
  }
  // A JSON string: quotes, backslashes and control characters escaped.
  JsonOut& string(const std::string& s) {
    _text += '"';
    for (const char c : s) {
      if (c == '"' || c == '\\') {
        _text += '\\';
        _text += c;
      } else if (static_cast<unsigned char>(c) < 0x20) {
        printf("\\u%04x", unsigned(c));
      } else {
        _text += c;
      }
    }
    _text += '"';
    return spill();
  }

private:
  template <typename... Args>
  JsonOut& printf(const char* format, Args... args) {
    char piece[48];
    _text.append(piece, size_t(std::snprintf(piece, sizeof piece, format, args...)));
    return spill();
  }
  JsonOut& spill() {
    if (_text.size() > (1u << 20)) flush();
    return *this;
  }
  void flush() {
    _os.write(_text.data(), std::streamsize(_text.size()));
    _text.clear();
  }

  std::ostream& _os;
  std::string _text;
};

}  // namespace

void writeNodeLink(const GenGraph& g, std::ostream& os) {
  JsonOut out(os);
  out << "{\"directed\": false, \"multigraph\": false, \"graph\": {}, \"nodes\": [";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << (i ? ", {\"x\": " : "{\"x\": ");
    out.number(v.x) << ", \"y\": ";
    out.number(v.y) << ", \"size\": ";
    out.number(v.w) << ", \"color\": ";
    out.color(v.color) << ", \"label\": ";
    out.string(v.label) << ", \"id\": \"n" << uint32_t(i) << "\"}";
  }
  out << "], \"links\": [";
  for (size_t i = 0; i < g.edges.size(); ++i) {
    const GenEdge& e = g.edges[i];
    out << (i ? ", {\"color\": " : "{\"color\": ");
    out.color(e.color) << ", \"source\": \"n" << e.source << "\", \"target\": \"n" << e.target << "\"}";
  }
  out << "]}";
}

void writeCytoscape(const GenGraph& g, std::ostream& os) {
  JsonOut out(os);
  out << "{\n  \"format_version\" : \"1.0\",\n  \"generated_by\" : \"graphgen\",\n"
         "  \"target_cytoscapejs_version\" : \"~2.1\",\n  \"data\" : {\n    \"name\" : \"benchmark\"\n  },\n"
         "  \"elements\" : {\n    \"nodes\" : [ ";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << (i ? ", {\n" : "{\n") << "      \"data\" : {\n        \"id\" : \"n" << uint32_t(i)
        << "\",\n        \"name\" : ";
    out.string(v.label) << ",\n        \"selected\" : false\n      },\n      \"position\" : {\n        \"x\" : ";
    // Cytoscape's y points down.
    out.number(v.x) << ",\n        \"y\" : ";
    out.number(-v.y) << "\n      },\n      \"selected\" : false\n    }";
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
