#include <gtest/gtest.h>

#include <string>

#include <vlm/Graph.h>
#include <vlm/Property.h>

#include "SvgTestSupport.h"

namespace {

// Three nodes (a circle, a labelled square, a turned ring) joined by a
// straight edge and a curved one. The box reaches to x 16 for the stroke's
// join at the bend (15, 5) and down to y -2.03906 for the label's
// descenders below its baseline at y -1.5.
void buildGraph(vlm::Graph& graph) {
  const vlm::node a = graph.addNode(), b = graph.addNode(), c = graph.addNode();
  const vlm::edge ab = graph.addEdge(a, b), bc = graph.addEdge(b, c);

  auto* layout = graph.getProperty<vlm::LayoutProperty>("viewLayout");
  layout->setNodeValue(a, vlm::Coord(0, 0));
  layout->setNodeValue(b, vlm::Coord(10, 0));
  layout->setNodeValue(c, vlm::Coord(10, 10));
  layout->setEdgeValue(bc, {vlm::Coord(15, 5)});

  auto* sizes = graph.getProperty<vlm::SizeProperty>("viewSize");
  sizes->setNodeValue(a, vlm::Size(2, 2));
  sizes->setNodeValue(b, vlm::Size(4, 2));
  sizes->setNodeValue(c, vlm::Size(2, 2));

  auto* shape = graph.getProperty<vlm::IntegerProperty>("viewShape");
  shape->setNodeValue(a, 0);   // 2D - Circle
  shape->setNodeValue(b, 8);   // 2D - Square
  shape->setNodeValue(c, 6);   // 2D - Ring
  shape->setEdgeValue(ab, 0);  // Polyline
  shape->setEdgeValue(bc, 1);  // Bezier Curve

  auto* colors = graph.getProperty<vlm::ColorProperty>("viewColor");
  colors->setNodeValue(a, vlm::Color(255, 0, 0, 255));
  colors->setNodeValue(b, vlm::Color(0, 128, 0, 255));
  colors->setNodeValue(c, vlm::Color(0, 128, 255, 128));
  colors->setEdgeValue(bc, vlm::Color(0, 0, 255, 255));

  graph.getProperty<vlm::StringProperty>("viewLabel")->setNodeValue(b, "B & C");
  graph.getProperty<vlm::ColorProperty>("viewBorderColor")->setNodeValue(b, vlm::Color(255, 255, 0, 255));
  graph.getProperty<vlm::DoubleProperty>("viewBorderWidth")->setNodeValue(b, 1.5);
  // A quarter turn leaves the box of the square ring as it is.
  graph.getProperty<vlm::DoubleProperty>("viewRotation")->setNodeValue(c, 90);
}

// The box runs from (-1, -1) to (15, 11): the bend reaches x 15, the ring y 11.
const char* const expected = R"~(<?xml version="1.0"?>
<svg width="17" height="13.0391" xmlns="http://www.w3.org/2000/svg" version="1.1">
    <g transform="translate(1,11) scale(1,-1)">
        <rect x="-1" y="-2.03906" width="17" height="13.0391" fill="white"/>
        <g id="edges">
            <desc>this is the group of edges</desc>
            <line x1="0" y1="0" x2="10" y2="0" stroke-width="0.5" stroke-opacity="1" stroke="rgb(0,0,0)" id="0"/>
            <path d="M 10,0 Q  15,5 10,10" fill="none" stroke-width="0.5" stroke="rgb(0,0,255)" id="1" stroke-opacity="1"/>
        </g>
        <g id="nodes">
            <desc>this is the group of nodes</desc>
            <ellipse cx="0" cy="0" rx="1" ry="1" fill="rgb(255,0,0)" fill-opacity="1" stroke="rgb(0,0,0)" stroke-opacity="1" stroke-width="0" transform="rotate(0,0,0)" id="0"/>
            <g>
                <rect x="8" y="-1" width="4" height="2" fill="rgb(0,128,0)" fill-opacity="1" stroke="rgb(255,255,0)" stroke-opacity="1" stroke-width="1.5" transform="rotate(0,10,0)" id="1"/>
                <text x="9" y="1.5" fill="rgb(0,0,0)" fill-opacity="1" font-size="1.5" transform="scale(1,-1)">B &amp; C</text>
            </g>
            <g id="2">
                <ellipse cx="10" cy="10" rx="1" ry="1" fill="rgb(0,128,255)" fill-opacity="0.501961" stroke="rgb(0,0,0)" stroke-opacity="1" stroke-width="0" transform="rotate(90,10,10)"/>
                <ellipse cx="10" cy="10" rx="0.333333" ry="0.333333" fill="white" stroke="rgb(0,0,0)" stroke-opacity="1" stroke-width="0" transform="rotate(90,10,10)"/>
            </g>
        </g>
    </g>
</svg>
)~";

TEST(WholeDocument, SmallGraphThroughTheWalk) {
  vlm::Graph graph;
  buildGraph(graph);
  EXPECT_EQ(testing_support::exportDocument(graph), expected);
}

}  // namespace
