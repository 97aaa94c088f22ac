// gvpr: a drawn graph as far as Graphviz's plain output keeps it, and
// still under neato -n2: no subgraphs (plain has no cluster boxes), none
// of the node and edge attributes that plain leaves out (fonts, pen
// widths, peripheries, polygons' sides and turns), and nothing that has
// neato -n2 scale, turn or move the drawing.
BEG_G {
  graph_t s;
  while ((s = fstsubg($G)) != NULL) delete($G, s);
  $G.size = ""; $G.ratio = ""; $G.rotate = ""; $G.landscape = ""; $G.orientation = "";
  $G.notranslate = "true";
}
N {
  sides = ""; regular = ""; fixedsize = ""; fontcolor = ""; penwidth = "";
  fontsize = ""; peripheries = ""; orientation = "";
}
E { penwidth = ""; }
