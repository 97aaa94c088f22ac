// NaN and the infinities, as programs write them, in every coordinate and
// size of every format: refused at the value, as the bound of coordinates
// and sizes says, never drawn at the origin.
#include <gtest/gtest.h>

#include <string>

#include "OtherToolReading.h"

namespace {

using testing_support::faultOf;
using Fault = testing_support::TextFault;

// Each case holds a name, a whole drawing and the fault expected of it, written as line, colon,
// column and message.
class NonFiniteNumber : public testing::TestWithParam<Fault> {};

// The whole fault is compared as text, so a value refused with the right words but at the wrong
// place fails too.
TEST_P(NonFiniteNumber, IsRefusedAtTheValue) { EXPECT_EQ(faultOf(GetParam().text), GetParam().fault); }

// Every expected fault ends with these words except that of DotPos, which goes on to say how a pos
// is written.
const std::string not_allowed = "NaN and infinite numbers are not allowed";

const std::string graphml_head =
    "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
    "xmlns:y=\"http://www.yworks.com/xml/graphml\">\n";

std::string yfilesHtml(const std::string& graph) {
  // The first literal is made a std::string so that the plus signs join text; two plain character
  // pointers cannot be added.
  auto key = [](const char* id, const char* domain, const char* name) {
    return std::string("<key id=\"") + id + "\" for=\"" + domain + "\" attr.name=\"" + name +
           "\" y:attr.uri=\"http://www.yworks.com/xml/yfiles-common/2.0/" + name + "\"/>";
  };
  // The prefix y is bound to another namespace here than in graphml_head, so the same prefix does
  // not mean the same elements.
  return "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
         "xmlns:y=\"http://www.yworks.com/xml/yfiles-common/3.0\" "
         "xmlns:x=\"http://www.yworks.com/xml/yfiles-common/markup/3.0\">\n" +
         key("geometry", "node", "NodeGeometry") + key("bends", "edge", "EdgeGeometry") + "\n<graph>\n" + graph +
         "</graph>\n</graphml>\n";
}

const std::string gexf_head =
    "<?xml version=\"1.0\"?>\n<gexf xmlns=\"http://gexf.net/1.3\" xmlns:viz=\"http://gexf.net/1.3/viz\" "
    "version=\"1.3\">\n<graph><nodes>\n";

// Where the column points depends on the format. A bad XML attribute is reported at the start of
// its element: in YedGeometry the tags before it take 40 characters, which gives column 41.
// GraphML data is reported at its text. GML counts from the opening quote, column 26 in
// GmlGraphics, while JSON and DOT count from the character after it, columns 30 and 11 in
// JsonNodeLink and DotPos. PajekX holds two bad numbers, and the first alone is reported.
INSTANTIATE_TEST_SUITE_P(
    EveryFormat, NonFiniteNumber,
    testing::Values(
        Fault{"GraphmlViewLayout",
              graphml_head + "<key id=\"p\" for=\"node\" attr.name=\"viewLayout\"/>\n<graph>\n"
                             "<node id=\"a\"><data key=\"p\">nan,0</data></node></graph></graphml>\n",
              "5:28: the value \"nan,0\" of \"viewLayout\": " + not_allowed},
        Fault{"GraphmlOtherToolsX",
              graphml_head + "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n<graph>\n"
                             "<node id=\"a\"><data key=\"x\">-inf</data></node></graph></graphml>\n",
              "5:28: the value \"-inf\" of \"x\": " + not_allowed},
        Fault{"YedGeometry",
              graphml_head + "<key id=\"g\" for=\"node\" yfiles.type=\"nodegraphics\"/>\n<graph>\n<node id=\"a\">"
                             "<data key=\"g\"><y:ShapeNode><y:Geometry x=\"NaN\" y=\"0\" width=\"3\" height=\"3\"/>"
                             "</y:ShapeNode></data></node></graph></graphml>\n",
              "5:41: the value \"NaN\" of the attribute x of <Geometry>: " + not_allowed},
        Fault{"YedBend",
              graphml_head + "<key id=\"e\" for=\"edge\" yfiles.type=\"edgegraphics\"/>\n<graph>\n<node id=\"a\"/>"
                             "<node id=\"b\"/><edge source=\"a\" target=\"b\"><data key=\"e\"><y:PolyLineEdge><y:Path>"
                             "<y:Point x=\"0\" y=\"inf\"/></y:Path></y:PolyLineEdge></data></edge></graph></graphml>\n",
              "5:95: the value \"inf\" of the attribute y of <Point>: " + not_allowed},
        Fault{"YfilesHtmlBox",
              yfilesHtml("<node id=\"a\"><data key=\"geometry\"><y:RectD X=\"0\" Y=\"0\" Width=\"Infinity\" "
                         "Height=\"3\"/></data></node>\n"),
              "5:35: the value \"Infinity\" of the attribute Width of <RectD>: " + not_allowed},
        Fault{"YfilesHtmlBend",
              yfilesHtml("<node id=\"a\"/><node id=\"b\"/><edge source=\"a\" target=\"b\"><data key=\"bends\">"
                         "<x:List><y:Bend Location=\"1,nan\"/></x:List></data></edge>\n"),
              "5:83: the value \"1,nan\" of the attribute Location of <Bend>: " + not_allowed},
        Fault{"GexfPosition", gexf_head + "<node id=\"a\"><viz:position x=\"nan\" y=\"0\"/></node>\n</nodes></graph></gexf>\n",
              "4:14: the value \"nan\" of the attribute x of <viz:position>: " + not_allowed},
        Fault{"GexfSize", gexf_head + "<node id=\"a\"><viz:size value=\"inf\"/></node>\n</nodes></graph></gexf>\n",
              "4:14: the value \"inf\" of the attribute value of <viz:size>: " + not_allowed},
        Fault{"GmlGraphics", "graph [\nnode [ id 1 graphics [ x \"nan\" y 0 ] ]\n]\n",
              "2:26: the value \"nan\" of \"x\" in graphics: " + not_allowed},
        Fault{"GmlLinePoint",
              "graph [\nnode [ id 1 ] node [ id 2 ]\nedge [ source 1 target 2 graphics [ Line [ point [ x 0 y \"-inf\" ] "
              "] ] ]\n]\n",
              "3:58: the value \"-inf\" of \"y\" in a point of the Line: " + not_allowed},
        // As networkx's write_pajek writes a position that is NaN.
        Fault{"PajekX", "*Vertices 2\n1 \"a\" nan nan ellipse\n2 \"b\" 0.1 0.2 ellipse\n",
              "2:7: the number \"nan\": " + not_allowed},
        Fault{"PajekY", "*Vertices 1\n1 \"a\" 0.5 inf\n", "2:11: the number \"inf\": " + not_allowed},
        Fault{"PajekFactor", "*Vertices 1\n1 \"a\" 0.5 0.5 x_fact -Infinity\n",
              "2:22: the number \"-Infinity\": " + not_allowed},
        Fault{"JsonNodeLink", "{\"nodes\": [{\"id\": \"a\", \"x\": \"nan\", \"y\": 0}], \"links\": []}",
              "1:30: the value \"nan\" of \"x\": " + not_allowed},
        Fault{"JsonGraphology", "{\"nodes\": [{\"key\": \"a\", \"attributes\": {\"x\": 0, \"y\": \"-inf\"}}], \"edges\": []}",
              "1:54: the value \"-inf\" of \"y\": " + not_allowed},
        Fault{"DotPos", "digraph {\n  a [pos=\"inf,0\"]\n}\n",
              "2:11: the value \"inf,0\" of \"pos\": " + not_allowed + ": a node's pos is x,y, maybe with a ! after it"},
        Fault{"DotWidth", "digraph {\n  a [width=nan]\n}\n", "2:12: the value \"nan\" of \"width\": " + not_allowed}),
    testing_support::caseName<Fault>);

}  // namespace
