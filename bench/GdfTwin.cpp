/*
 * Writes a generated drawing as GDF text: a node table and then an edge table, each under a line
 * that names its columns. Edge rows refer to nodes by their index in g.nodes, the number the node
 * rows carry as name.
 */
#include "GdfTwin.h"

#include <algorithm>
#include <string>

#include "TextOut.h"

namespace graphgen {

namespace {

// Gephi quotes a value as it stands: a label holds no quote of its own.
std::string gdfLabel(const std::string& s) {
  std::string out = s;
  std::replace(out.begin(), out.end(), '\'', '"');
  return out;
}

}  // namespace

void writeGdf(const GenGraph& g, std::ostream& os) {
  TextOut out(os);
  out << "nodedef>name VARCHAR,label VARCHAR,width DOUBLE,height DOUBLE,x DOUBLE,y DOUBLE,color VARCHAR\n";
  for (size_t i = 0; i < g.nodes.size(); ++i) {
    const GenNode& v = g.nodes[i];
    out << std::to_string(i) << ",'" << gdfLabel(v.label) << "',";
    // Half of a width in tenths needs two decimals: 3.7 gives 1.85.
    out.num(v.w / 2, 2) << ",";
    out.num(v.w / 2, 2) << ",";
    out.num(v.x, 2) << ",";
    out.num(v.y, 2);
    out.format(",'%u,%u,%u'\n", v.color.getR(), v.color.getG(), v.color.getB());
  }
  out << "edgedef>node1 VARCHAR,node2 VARCHAR,directed BOOLEAN,weight DOUBLE,color VARCHAR\n";
  for (const GenEdge& e : g.edges)
    out.format("%u,%u,false,1.0,'%u,%u,%u'\n", e.source, e.target, e.color.getR(), e.color.getG(), e.color.getB());
}

}  // namespace graphgen
