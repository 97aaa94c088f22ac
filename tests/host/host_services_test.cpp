/*
 * Exercises a typed key-value set, a progress record and the name tables of glyphs and edge
 * shapes, without drawing anything. The DataSet tests store values under a key and read them back
 * through an output variable, whose type takes part in the lookup. The table tests walk every
 * entry, look it up again by its name, and then try ids that must fall back to a default name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <vlm/DataSet.h>
#include <vlm/GlGraphStaticData.h>
#include <vlm/GlyphManager.h>
#include <vlm/Graph.h>
#include <vlm/PluginProgress.h>

namespace {

TEST(DataSet, GetCopiesWhatIsThereAndSaysSo) {
  vlm::DataSet ds;
  // Starts at a value that is never stored, which shows that a failed get leaves the variable
  // alone.
  int value = 3;
  EXPECT_FALSE(ds.get("n", value));
  EXPECT_EQ(value, 3);
  ds.set("n", 42);
  // The type is named because the get below asks for a std::string, and a value is found only
  // under its own type.
  ds.set<std::string>("s", "text");
  EXPECT_TRUE(ds.get("n", value));
  EXPECT_EQ(value, 42);
  std::string s;
  EXPECT_TRUE(ds.get("s", s));
  EXPECT_EQ(s, "text");
  double wrong = 0;
  EXPECT_FALSE(ds.get("n", wrong)) << "a value is found only under its own type";
  EXPECT_FALSE(ds.get("N", value)) << "keys match case-sensitively";

  // Taken while n is still 42, so the later change to 1 must not reach it.
  vlm::DataSet copy(ds);
  ds.set("n", 1);
  EXPECT_TRUE(copy.get("n", value));
  EXPECT_EQ(value, 42);
  EXPECT_EQ(copy.keys(), (std::vector<std::string>{"n", "s"}));
}

TEST(DataSet, PropertiesAreFoundUnderTheirOwnClassOnly) {
  vlm::Graph g;
  vlm::ColorProperty* color = g.getProperty<vlm::ColorProperty>("c");
  vlm::DataSet ds;
  ds.set("p", color);
  vlm::ColorProperty* as_color = nullptr;
  EXPECT_TRUE(ds.get("p", as_color));
  EXPECT_EQ(as_color, color);
  // The base class counts as a match too: a stored ColorProperty is found as a PropertyInterface,
  // but not as its sibling DoubleProperty.
  vlm::PropertyInterface* as_base = nullptr;
  EXPECT_TRUE(ds.get("p", as_base));
  EXPECT_EQ(as_base, color);
  vlm::DoubleProperty* as_double = nullptr;
  EXPECT_FALSE(ds.get("p", as_double));
  EXPECT_TRUE(ds.exists("p"));
}

TEST(PluginProgress, RecordsWhatIsReported) {
  vlm::PluginProgress pp;
  pp.setComment("Exporting edges...");
  EXPECT_EQ(pp.progress(3, 10), vlm::VLM_CONTINUE);
  // Cancelling changes the answer of the next progress call, which still records its step: 4 of 10
  // is what is read back below.
  pp.cancel();
  EXPECT_EQ(pp.progress(4, 10), vlm::VLM_CANCEL);
  pp.setError("bad");
  EXPECT_EQ(pp.getComment(), "Exporting edges...");
  EXPECT_EQ(pp.step(), 4);
  EXPECT_EQ(pp.maxStep(), 10);
  EXPECT_EQ(pp.getError(), "bad");
}

TEST(Glyphs, TheNamesTheWriterKnowsAndOneItDoesNot) {
  const vlm::GlyphManager& glyphs = vlm::GlyphManager::getInst();
  EXPECT_EQ(&glyphs, &vlm::GlyphManager::getInst());
  const std::set<std::string> known{
      "2D - Circle",    "2D - Billboard", "2D - Cross",         "2D - Diamond",      "2D - Hexagone",
      "2D - Pentagone", "2D - Ring",      "2D - Rounded Box",   "2D - Square",       "2D - Triangle",
      "2D - Window",    "3D - ChristmasTree", "3D - Cone",      "3D - Cube",         "3D - Cube OutLined",
      "3D - Cube OutLined Transparent", "3D - Cylinder", "3D - Half Cylinder", "3D - Sphere"};
  // Every table entry is either collected here or counted as unknown. Equality with known then
  // proves that no listed name is missing, and the count that the table also holds a glyph outside
  // the list.
  std::set<std::string> seen;
  int unknown = 0;
  for (const auto& glyph : glyphs.glyphs()) {
    EXPECT_EQ(glyphs.glyphName(glyph.first), glyph.second);
    EXPECT_EQ(glyphs.glyphId(glyph.second), glyph.first);
    if (known.count(glyph.second))
      seen.insert(glyph.second);
    else
      ++unknown;
  }
  EXPECT_EQ(seen, known);
  EXPECT_GE(unknown, 1);
  EXPECT_EQ(glyphs.glyphName(vlm::GlyphManager::defaultGlyph), "2D - Circle");
  EXPECT_EQ(glyphs.glyphName(0), "2D - Circle") << "the integer default is the circle";
  // An id without a glyph falls back to the circle, while a name without one gives -1. Names match
  // case-sensitively, so a lower-case d is enough to miss.
  EXPECT_EQ(glyphs.glyphName(-5), "2D - Circle");
  EXPECT_EQ(glyphs.glyphId("2d - circle"), -1);
}

TEST(Glyphs, EdgeShapes) {
  std::set<std::string> names;
  for (const auto& shape : vlm::GlGraphStaticData::edgeShapes()) {
    names.insert(shape.second);
    EXPECT_EQ(vlm::GlGraphStaticData::edgeShapeId(shape.second), shape.first);
  }
  EXPECT_EQ(names, (std::set<std::string>{"Polyline", "Bezier Curve", "Catmull-Rom Spline", "Cubic B-Spline"}));
  EXPECT_EQ(vlm::GlGraphStaticData::edgeShapeName(0), "Polyline") << "the integer default is the polyline";
  // An id outside the table reads as the polyline instead of failing.
  EXPECT_EQ(vlm::GlGraphStaticData::edgeShapeName(99), "Polyline");
}

}  // namespace
