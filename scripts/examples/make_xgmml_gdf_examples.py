#!/usr/bin/python3
"""Writes the XGMML and GDF examples into examples/, written by hand from
the formats' published descriptions in the form their tools write them,
since Debian ships neither Cytoscape nor Gephi:

  cytoscape3-yeast.xgmml  Cytoscape 3's export of a network with its view
                          (File > Export > Network to File, XGMML): the
                          yeast network of cytoscape-yeast.cyjs, each node's
                          <att> values and <graphics> (x, y its centre, w, h,
                          type, fill mapped from its expression, outline,
                          width) with the visual properties Cytoscape 3
                          writes within as <att name="NODE_...">; edges with
                          their width and fill, the transcription edges wider.
  cytoscape2-yeast.xgmml  Cytoscape 2.8's export of the same network, in its
                          own style: transparencies from 0 to 1, Java font
                          names, and three nodes collapsed into a metanode
                          group, its members nested in it without graphics.
  gephi-lesmis.gdf        Gephi's GDF export of the co-appearance network of
                          Les Miserables that networkx ships, drawn as
                          networkx.gexf: its spring layout as x and y, a size
                          that grows with the degree, the colour of each
                          community as 'r,g,b', the weights of the edges.

Needs Debian's python3-networkx; the same files come out on every run of the
same networkx version.
"""

import os
from xml.sax.saxutils import quoteattr

import networkx as nx

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
EXAMPLES = os.path.join(ROOT, "examples")

# The yeast network of make_json_examples.py, with an expression value of each gene.
YEAST_NODES = [
    ("YKR026C", 1456.0, 1022.0, -0.111), ("YGL122C", 1301.0, 889.0, 0.448), ("YDR299W", 1612.0, 905.0, -0.621),
    ("YGR218W", 1720.0, 1130.0, 0.156), ("YOL123W", 1523.0, 1238.0, 1.017), ("YLR197W", 1297.0, 1186.0, -0.328),
    ("YPR102C", 1140.0, 1030.0, 0.732), ("YIL133C", 1010.0, 1150.0, -1.193), ("YNL050C", 1150.0, 760.0, 0.266),
    ("YNL069C", 1430.0, 730.0, -0.045), ("YJR022W", 1835.0, 960.0, 0.880), ("YER116C", 1640.0, 1360.0, -0.702),
]
YEAST_EDGES = [
    (0, 1, "pp"), (0, 2, "pp"), (0, 4, "pp"), (1, 5, "pd"), (1, 8, "pp"), (1, 9, "pp"), (2, 3, "pp"),
    (2, 10, "pd"), (3, 4, "pp"), (4, 11, "pp"), (5, 6, "pp"), (6, 7, "pd"), (7, 5, "pp"), (8, 9, "pp"),
]

NAMESPACES = ('xmlns:dc="http://purl.org/dc/elements/1.1/" xmlns:xlink="http://www.w3.org/1999/xlink" '
              'xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#" xmlns:cy="http://www.cytoscape.org" '
              'xmlns="http://www.cs.rpi.edu/XGMML"')


def write(name, text):
    with open(os.path.join(EXAMPLES, name), "w", encoding="utf-8", newline="\n") as file:
        file.write(text)


def expression_colour(value):
    """Cytoscape's continuous mapping from blue through white to red, over -1.2 to 1.2."""
    t = max(-1.0, min(1.0, value / 1.2))
    blue, white, red = (0x33, 0x66, 0xCC), (0xFF, 0xFF, 0xFF), (0xCC, 0x33, 0x33)
    low, high = (blue, white) if t < 0 else (white, red)
    f = t + 1 if t < 0 else t
    return "#%02X%02X%02X" % tuple(round(low[i] + (high[i] - low[i]) * f) for i in range(3))


def regulators():
    return {source for source, _, interaction in YEAST_EDGES if interaction == "pd"}


def metadata(step, date):
    """The network's metadata as Cytoscape writes it, indented by step a level."""
    def line(level, text):
        return " " * (step * level) + text + "\n"
    return (line(1, '<att name="networkMetadata">') + line(2, '<rdf:RDF>')
            + line(3, '<rdf:Description rdf:about="http://www.cytoscape.org/">')
            + "".join(line(4, "<dc:%s>%s</dc:%s>" % (key, value, key)) for key, value in [
                ("type", "Protein-Protein Interaction"), ("description", "N/A"), ("identifier", "N/A"),
                ("date", date), ("title", "yeast"), ("source", "http://www.cytoscape.org/"),
                ("format", "Cytoscape-XGMML")])
            + line(3, '</rdf:Description>') + line(2, '</rdf:RDF>') + line(1, '</att>'))


def cytoscape3_att(name, value, kind, cy_type, indent):
    return '%s<att name=%s value=%s type="%s" cy:type="%s"/>\n' % (" " * indent, quoteattr(name), quoteattr(value),
                                                                    kind, cy_type)


def cytoscape3_yeast():
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n',
             '<graph id="52" label="yeast" directed="1" cy:documentVersion="3.0" %s>\n' % NAMESPACES,
             metadata(4, "2024-01-01 12:00:00"),
             cytoscape3_att("shared name", "yeast", "string", "String", 4),
             cytoscape3_att("name", "yeast", "string", "String", 4),
             cytoscape3_att("selected", "1", "boolean", "Boolean", 4),
             '    <att name="__Annotations" type="list" cy:type="List" cy:elementType="String">\n    </att>\n',
             '    <graphics>\n']
    for name, value in [("NETWORK_WIDTH", "1016.0"), ("NETWORK_HEIGHT", "768.0"), ("NETWORK_SCALE_FACTOR", "1.0"),
                        ("NETWORK_CENTER_X_LOCATION", "1422.5"), ("NETWORK_CENTER_Y_LOCATION", "1045.0"),
                        ("NETWORK_BACKGROUND_PAINT", "#FFFFFF"), ("NETWORK_TITLE", "yeast")]:
        lines.append(cytoscape3_att(name, value, "string", "String", 8))
    lines.append('    </graphics>\n')
    tfs = regulators()
    for i, (name, x, y, expression) in enumerate(YEAST_NODES):
        suid = 100 + i
        lines.append('    <node id="%d" label="%s">\n' % (suid, name))
        lines.append(cytoscape3_att("shared name", name, "string", "String", 8))
        lines.append(cytoscape3_att("name", name, "string", "String", 8))
        lines.append(cytoscape3_att("selected", "0", "boolean", "Boolean", 8))
        lines.append(cytoscape3_att("gal1RGexp", repr(expression), "real", "Double", 8))
        shape, w, h = ("DIAMOND", 50.0, 50.0) if i in tfs else ("ROUND_RECTANGLE", 75.0, 35.0)
        lines.append('        <graphics type="%s" h="%.1f" w="%.1f" x="%.1f" y="%.1f" fill="%s" width="%.1f" '
                     'outline="#666666" z="0.0">\n' % (shape, h, w, x, y, expression_colour(expression),
                                                        3.0 if i in tfs else 1.0))
        for visual, value in [("NODE_LABEL", name), ("NODE_LABEL_COLOR", "#000000"),
                              ("NODE_LABEL_FONT_FACE", "SansSerif.plain,plain,12"), ("NODE_LABEL_FONT_SIZE", "12"),
                              ("NODE_LABEL_POSITION", "C,C,c,0.00,0.00"), ("NODE_TRANSPARENCY", "255"),
                              ("NODE_BORDER_TRANSPARENCY", "255"), ("NODE_BORDER_STROKE", "SOLID"),
                              ("NODE_VISIBLE", "true"), ("NODE_TOOLTIP", "")]:
            lines.append(cytoscape3_att(visual, value, "string", "String", 12))
        lines.append('        </graphics>\n    </node>\n')
    for j, (source, target, interaction) in enumerate(YEAST_EDGES):
        suid = 200 + j
        name = "%s (%s) %s" % (YEAST_NODES[source][0], interaction, YEAST_NODES[target][0])
        lines.append('    <edge id="%d" label="%s" source="%d" target="%d" cy:directed="1">\n'
                     % (suid, name, 100 + source, 100 + target))
        lines.append(cytoscape3_att("shared name", name, "string", "String", 8))
        lines.append(cytoscape3_att("shared interaction", interaction, "string", "String", 8))
        lines.append(cytoscape3_att("name", name, "string", "String", 8))
        lines.append(cytoscape3_att("selected", "0", "boolean", "Boolean", 8))
        lines.append(cytoscape3_att("interaction", interaction, "string", "String", 8))
        wide = interaction == "pd"
        lines.append('        <graphics width="%.1f" fill="%s">\n' % (4.0 if wide else 2.0,
                                                                      "#CC3333" if wide else "#848484"))
        for visual, value in [("EDGE_TRANSPARENCY", "255"), ("EDGE_LINE_TYPE", "SOLID"),
                              ("EDGE_TARGET_ARROW_SHAPE", "DELTA" if wide else "NONE"),
                              ("EDGE_SOURCE_ARROW_SHAPE", "NONE"), ("EDGE_CURVED", "true")]:
            lines.append(cytoscape3_att(visual, value, "string", "String", 12))
        lines.append('        </graphics>\n    </edge>\n')
    lines.append('</graph>\n')
    write("cytoscape3-yeast.xgmml", "".join(lines))


# Cytoscape 2's metanode of three genes, collapsed where their centre lies.
GROUP_MEMBERS = (5, 6, 7)


def cytoscape2_graphics(shape, w, h, x, y, fill, label, width=1):
    return ('<graphics type="%s" h="%.1f" w="%.1f" x="%.1f" y="%.1f" fill="%s" width="%d" outline="#333333" '
            'cy:nodeTransparency="0.8" cy:nodeLabelFont="SansSerif.bold-0-12" cy:nodeLabel="%s" '
            'cy:borderLineType="solid"/>' % (shape, h, w, x, y, fill, width, label))


def cytoscape2_yeast():
    lines = ['<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n',
             '<graph label="yeast" %s  directed="1">\n' % NAMESPACES,
             '  <att name="documentVersion" value="1.1"/>\n',
             metadata(2, "2011-06-28 10:30:00"),
             '  <att type="string" name="backgroundColor" value="#ffffff"/>\n',
             '  <att type="real" name="GRAPH_VIEW_ZOOM" value="0.9"/>\n',
             '  <att type="real" name="GRAPH_VIEW_CENTER_X" value="1422.5"/>\n',
             '  <att type="real" name="GRAPH_VIEW_CENTER_Y" value="1045.0"/>\n']

    def node_id(i):
        return str(-1 - i)

    def member(i, indent):
        name, _, _, expression = YEAST_NODES[i]
        return ('%s<node label="%s" id="%s">\n' % (indent, name, node_id(i))
                + '%s  <att type="string" name="canonicalName" value="%s"/>\n' % (indent, name)
                + '%s  <att type="real" name="gal1RGexp" value="%r"/>\n' % (indent, expression)
                + '%s</node>\n' % indent)

    for i, (name, x, y, expression) in enumerate(YEAST_NODES):
        if i in GROUP_MEMBERS:
            continue
        lines.append('  <node label="%s" id="%s">\n' % (name, node_id(i)))
        lines.append('    <att type="string" name="canonicalName" value="%s"/>\n' % name)
        lines.append('    <att type="real" name="gal1RGexp" value="%r"/>\n' % expression)
        lines.append('    %s\n  </node>\n' % cytoscape2_graphics("ELLIPSE", 40, 40, x, y,
                                                                   expression_colour(expression).lower(), name))
    members = [YEAST_NODES[i] for i in GROUP_MEMBERS]
    cx = sum(m[1] for m in members) / len(members)
    cy = sum(m[2] for m in members) / len(members)
    lines.append('  <node label="Group 1" id="-100">\n')
    lines.append('    <att type="string" name="canonicalName" value="Group 1"/>\n')
    lines.append('    <att type="string" name="__groupViewer" value="metaNode"/>\n')
    lines.append('    <att type="boolean" name="__metanodeHintsSet" value="true"/>\n')
    lines.append('    <att>\n      <graph>\n')
    for i in GROUP_MEMBERS:
        lines.append(member(i, "        "))
    for source, target, interaction in YEAST_EDGES:
        if source in GROUP_MEMBERS and target in GROUP_MEMBERS:
            name = "%s (%s) %s" % (YEAST_NODES[source][0], interaction, YEAST_NODES[target][0])
            lines.append('        <edge label="%s" source="%s" target="%s">\n' % (name, node_id(source), node_id(target))
                         + '          <att type="string" name="interaction" value="%s"/>\n' % interaction
                         + '        </edge>\n')
    lines.append('      </graph>\n    </att>\n')
    lines.append('    %s\n  </node>\n' % cytoscape2_graphics("ROUND_RECT", 120, 60, cx, cy, "#cccccc", "Group 1", 2))
    for source, target, interaction in YEAST_EDGES:
        if source in GROUP_MEMBERS and target in GROUP_MEMBERS:
            continue
        # Edges into the collapsed group are drawn to its node, as Cytoscape 2's metanodes draw them.
        ends = ["-100" if end in GROUP_MEMBERS else node_id(end) for end in (source, target)]
        name = "%s (%s) %s" % (YEAST_NODES[source][0], interaction, YEAST_NODES[target][0])
        lines.append('  <edge label="%s" source="%s" target="%s">\n' % (name, ends[0], ends[1]))
        lines.append('    <att type="string" name="canonicalName" value="%s"/>\n' % name)
        lines.append('    <att type="string" name="interaction" value="%s"/>\n' % interaction)
        lines.append('    <graphics width="%d" fill="%s" cy:sourceArrow="0" cy:targetArrow="%d" '
                     'cy:sourceArrowColor="#000000" cy:targetArrowColor="#000000" '
                     'cy:edgeLabelFont="Default-0-10" cy:edgeLineType="SOLID" cy:curved="STRAIGHT_LINES"/>\n'
                     % (3 if interaction == "pd" else 1, "#cc3333" if interaction == "pd" else "#0000ff",
                        3 if interaction == "pd" else 0))
        lines.append('  </edge>\n')
    lines.append('</graph>\n')
    write("cytoscape2-yeast.xgmml", "".join(lines))


# The communities' colours of make_gexf_example.py, and its seed and scale.
SEED = 7
SCALE = 400
PALETTE = [
    (230, 25, 75), (60, 180, 75), (0, 130, 200), (245, 130, 48), (145, 30, 180),
    (70, 240, 240), (240, 50, 230), (128, 128, 0), (0, 128, 128), (170, 110, 40),
]


def gephi_lesmis():
    graph = nx.les_miserables_graph()
    position = nx.spring_layout(graph, seed=SEED, scale=SCALE, weight=None)
    communities = nx.community.louvain_communities(graph, seed=SEED)
    community_of = {name: i for i, members in enumerate(communities) for name in members}
    names = sorted(graph.nodes)
    number = {name: i for i, name in enumerate(names)}
    # Gephi's exporter: the id, the label, the attributes, then size, position and colour, in single quotes.
    lines = ["nodedef>name VARCHAR,label VARCHAR,modularity_class INTEGER,width DOUBLE,height DOUBLE,"
             "x DOUBLE,y DOUBLE,color VARCHAR\n"]
    for name in names:
        # Gephi quotes a value as it stands; no name of the novel's holds a quote.
        assert "'" not in name
        size = round(3 + 1.5 * graph.degree(name) ** 0.5, 2)
        r, g, b = PALETTE[community_of[name] % len(PALETTE)]
        lines.append("%d,'%s',%d,%r,%r,%r,%r,'%d,%d,%d'\n" % (
            number[name], name, community_of[name], size, size,
            round(float(position[name][0]), 2), round(float(position[name][1]), 2), r, g, b))
    lines.append("edgedef>node1 VARCHAR,node2 VARCHAR,directed BOOLEAN,weight DOUBLE\n")
    for source, target, data in sorted(graph.edges(data=True), key=lambda e: (number[e[0]], number[e[1]])):
        lines.append("%d,%d,false,%r\n" % (number[source], number[target], float(data["weight"])))
    write("gephi-lesmis.gdf", "".join(lines))


def main():
    cytoscape3_yeast()
    cytoscape2_yeast()
    gephi_lesmis()


if __name__ == "__main__":
    main()
