#!/usr/bin/python3
"""Writes examples/graph-tool-football.gt, the drawing of a graph as
graph-tool keeps it in its own binary format: the American college
football games of its collection, with its stored layout as pos, each
team's conference as the vertex's fill_color (a vector of RGBA fractions)
and shape, its degree as size, and graph_draw's vertex_color and
pen_width; the teams' names stay the collection's label, which graph_draw
does not draw (as text it would grow each vertex to hold its name). The
same file on every run.

Needs Debian's python3-graph-tool:
  scripts/examples/make_graph_tool_example.py
"""

import os

import graph_tool.all as gt

root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
g = gt.collection.data["football"]
g = gt.Graph(g)
# The collection's readme and description are the graph's, which the drawing has no place for.
for name in list(g.graph_properties.keys()):
    del g.graph_properties[name]
palette = [(0.12, 0.47, 0.71), (1.0, 0.5, 0.05), (0.17, 0.63, 0.17), (0.84, 0.15, 0.16), (0.58, 0.4, 0.74),
           (0.55, 0.34, 0.29), (0.89, 0.47, 0.76), (0.5, 0.5, 0.5), (0.74, 0.74, 0.13), (0.09, 0.75, 0.81),
           (0.68, 0.78, 0.91), (1.0, 0.73, 0.47)]
shapes = ["circle", "triangle", "square", "pentagon", "hexagon", "double_circle"]
conference = g.vp.value
g.vp.fill_color = g.new_vp("vector<double>", vals=[list(palette[conference[v] % len(palette)]) + [0.9]
                                                   for v in g.vertices()])
g.vp.shape = g.new_vp("string", vals=[shapes[conference[v] % len(shapes)] for v in g.vertices()])
g.vp.size = g.new_vp("double", vals=[8 + v.out_degree() for v in g.vertices()])
g.vp.color = g.new_vp("string", vals=["#333333"] * g.num_vertices())
g.vp.pen_width = g.new_vp("double", vals=[1.0] * g.num_vertices())
g.ep.color = g.new_ep("vector<double>", vals=[[0.3, 0.3, 0.3, 0.6]] * g.num_edges())
g.save(os.path.join(root, "examples", "graph-tool-football.gt"))
print(os.path.join(root, "examples", "graph-tool-football.gt"))
