#ifndef GMLDIALECT_H
#define GMLDIALECT_H

#include <string_view>

class GmlElement;

/// Which tool wrote a GML file, as far as the file tells: by its Creator
/// line, or else by the keys of the first node's graphics. What follows
/// from it is how the tool draws the values.
class GmlDialect {
public:
  enum class Tool { Unknown, Yed, Cytoscape, Gephi, Igraph };

  /// The file's top-level Creator.
  void setCreator(std::string_view creator);
  /// The first node that has a graphics block: Gephi writes z and d in it,
  /// yEd and Cytoscape neither.
  void meetGraphics(const GmlElement& node);

  Tool tool() const { return _tool; }
  /// Graphics y grows upwards, as Gephi draws; otherwise downwards, as yEd
  /// and Cytoscape draw (and as a file that does not tell is read).
  bool graphicsYUp() const { return _tool == Tool::Gephi; }
  /// Graphics w and h are the node's radius, as Gephi writes its node size;
  /// otherwise its box's width and height.
  bool graphicsSizeIsRadius() const { return _tool == Tool::Gephi; }
  /// Plain x and y keys are igraph's: larger y lower, size in pixels of its plot.
  bool plainKeysOfIgraph() const { return _tool == Tool::Igraph; }

private:
  Tool _tool = Tool::Unknown;
  bool _graphics_met = false;
};

#endif
