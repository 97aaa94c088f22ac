/*
 * Builds small graphs by hand to check how a hierarchy numbers its elements, shares them between
 * levels and looks up properties. Elements added to a subgraph must show up in its ancestors, and
 * a property is sought in the ancestors before a new one is made. Each test owns its root graph on
 * the stack and reaches subgraphs and properties through raw pointers that it does not delete.
 * idsOf turns the iterators a graph hands out into id lists, so one comparison covers both content
 * and order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <vlm/Graph.h>
#include <vlm/Property.h>

namespace {

// Takes ownership of the raw iterator and deletes it on return, so it can be called straight on
// getNodes() or getEdges(). The ids are left unsorted, since callers also check the order.
template <typename T>
std::vector<uint32_t> idsOf(vlm::Iterator<T>* raw) {
  std::unique_ptr<vlm::Iterator<T>> it(raw);
  std::vector<uint32_t> ids;
  while (it->hasNext()) ids.push_back(it->next().id);
  return ids;
}

TEST(Graph, ElementsAreNumberedPerKindInCreationOrder) {
  vlm::Graph g;
  vlm::node a = g.addNode(), b = g.addNode();
  vlm::edge e0 = g.addEdge(b, a);
  vlm::node c = g.addNode();
  // A loop on one node: both of its ends must read as c.
  vlm::edge e1 = g.addEdge(c, c);
  EXPECT_EQ(std::vector<uint32_t>({a.id, b.id, c.id}), std::vector<uint32_t>({0, 1, 2}));
  EXPECT_EQ(std::vector<uint32_t>({e0.id, e1.id}), std::vector<uint32_t>({0, 1}));
  EXPECT_EQ(g.numberOfNodes(), 3u);
  EXPECT_EQ(g.numberOfEdges(), 2u);
  EXPECT_EQ(idsOf(g.getNodes()), std::vector<uint32_t>({0, 1, 2}));
  EXPECT_EQ(idsOf(g.getEdges()), std::vector<uint32_t>({0, 1}));
  EXPECT_EQ(g.source(e0), b);
  EXPECT_EQ(g.target(e0), a);
  EXPECT_EQ(g.ends(e1), std::make_pair(c, c));
}

TEST(Graph, SubgraphKeepsCreationOrderAndFeedsItsAncestors) {
  vlm::Graph root;
  vlm::node n0 = root.addNode(), n1 = root.addNode(), n2 = root.addNode();
  vlm::edge e = root.addEdge(n0, n2);
  vlm::Graph* sub = root.addSubGraph("sub");
  vlm::Graph* subsub = sub->addSubGraph();
  subsub->addNode(n2);
  subsub->addNode(n0);
  // n2 was added before n0, yet the list reads 0, 2: a subgraph lists its nodes in creation order,
  // not in the order they joined.
  EXPECT_EQ(idsOf(subsub->getNodes()), std::vector<uint32_t>({0, 2}));
  EXPECT_EQ(idsOf(sub->getNodes()), std::vector<uint32_t>({0, 2}));
  EXPECT_FALSE(sub->isElement(n1));
  // Both ends of e, n0 and n2, are already in subsub here. Only subsub is given the edge, and sub
  // must hold it as well.
  subsub->addEdge(e);
  EXPECT_TRUE(sub->isElement(e));
  // A node made at the innermost level takes the next id of the whole hierarchy, 3 after 0 to 2,
  // and raises the root's count to 4.
  vlm::node n3 = subsub->addNode();
  EXPECT_EQ(n3.id, 3u);
  EXPECT_EQ(root.numberOfNodes(), 4u);
  EXPECT_TRUE(sub->isElement(n3));
  EXPECT_EQ(sub->getRoot(), &root);
}

TEST(Graph, GetPropertyFindsOwnOrAncestorsElseMakesALocalOne) {
  vlm::Graph root;
  vlm::ColorProperty* color = root.getProperty<vlm::ColorProperty>("viewColor");
  vlm::Graph* sub = root.addSubGraph();
  EXPECT_EQ(sub->getProperty<vlm::ColorProperty>("viewColor"), color);
  EXPECT_FALSE(sub->existLocalProperty("viewColor"));

  // No ancestor has this name, so the property is made in the graph that was asked, and the root
  // does not gain it.
  vlm::SizeProperty* size = sub->getProperty<vlm::SizeProperty>("viewSize");
  EXPECT_TRUE(sub->existLocalProperty("viewSize"));
  EXPECT_FALSE(root.existProperty("viewSize"));
  EXPECT_EQ(size->getGraph(), sub);

  // A name taken by another class gives no property, and nothing new.
  EXPECT_EQ(sub->getProperty<vlm::DoubleProperty>("viewColor"), nullptr);
  EXPECT_FALSE(sub->existLocalProperty("viewColor"));

  // The local lookup passes over the root's property and makes a second one of the same name,
  // which later lookups from sub then find first.
  vlm::ColorProperty* hiding = sub->getLocalProperty<vlm::ColorProperty>("viewColor");
  EXPECT_NE(hiding, color);
  EXPECT_EQ(sub->getProperty<vlm::ColorProperty>("viewColor"), hiding);
}

// No value is set here, so each read gives the default of the property's class. Asking again for
// the same name, as for l and c, finds the property made by the first call.
TEST(Property, ClassDefaultsAreTheDocumentedOnes) {
  vlm::Graph g;
  vlm::node n = g.addNode();
  vlm::edge e = g.addEdge(n, n);
  EXPECT_EQ(g.getProperty<vlm::LayoutProperty>("l")->getNodeValue(n), vlm::Coord(0, 0, 0));
  EXPECT_TRUE(g.getProperty<vlm::LayoutProperty>("l")->getEdgeValue(e).empty());
  EXPECT_EQ(g.getProperty<vlm::ColorProperty>("c")->getNodeValue(n), vlm::Color(0, 0, 0, 255));
  EXPECT_EQ(g.getProperty<vlm::ColorProperty>("c")->getEdgeValue(e), vlm::Color(0, 0, 0, 255));
  EXPECT_EQ(g.getProperty<vlm::SizeProperty>("s")->getNodeValue(n), vlm::Size(1, 1, 1));
  EXPECT_EQ(g.getProperty<vlm::IntegerProperty>("i")->getNodeValue(n), 0);
  EXPECT_EQ(g.getProperty<vlm::StringProperty>("t")->getNodeValue(n), "");
  EXPECT_EQ(g.getProperty<vlm::DoubleProperty>("d")->getEdgeValue(e), 0.0);
  EXPECT_FALSE(g.getProperty<vlm::BooleanProperty>("b")->getNodeValue(n));
}

TEST(Property, ValuesBySetAndSetAll) {
  vlm::Graph g;
  std::vector<vlm::node> nodes;
  for (int i = 0; i < 5; ++i) nodes.push_back(g.addNode());
  vlm::DoubleProperty* p = g.getProperty<vlm::DoubleProperty>("p");
  p->setNodeValue(nodes[3], 7.5);
  // Nodes 1 and 4 lie on either side of the one stored value, so ids below and above it must both
  // read the default.
  EXPECT_EQ(p->getNodeValue(nodes[3]), 7.5);
  EXPECT_EQ(p->getNodeValue(nodes[1]), 0.0);
  EXPECT_EQ(p->getNodeValue(nodes[4]), 0.0);

  // This also replaces the 7.5 stored for node 3, which the loop covers.
  p->setAllNodeValue(2.0);
  for (vlm::node n : nodes) EXPECT_EQ(p->getNodeValue(n), 2.0);
  EXPECT_EQ(p->getNodeValue(g.addNode()), 2.0) << "a later node reads the value set for all";

  p->setNodeValue(nodes[0], -1.0);
  EXPECT_EQ(p->getNodeValue(nodes[1]), 2.0);

  vlm::LayoutProperty* layout = g.getProperty<vlm::LayoutProperty>("layout");
  vlm::edge e = g.addEdge(nodes[0], nodes[1]);
  layout->setEdgeValue(e, {vlm::Coord(1, 2), vlm::Coord(3, 4)});
  ASSERT_EQ(layout->getEdgeValue(e).size(), 2u);
  EXPECT_EQ(layout->getEdgeValue(e)[1], vlm::Coord(3, 4));
  // The edge's own two bends give way to the single one set for all, so its size drops from 2 to
  // 1.
  layout->setAllEdgeValue({vlm::Coord(9, 9)});
  EXPECT_EQ(layout->getEdgeValue(e).size(), 1u);
}

}  // namespace
