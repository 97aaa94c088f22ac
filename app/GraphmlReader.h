#ifndef GRAPHMLREADER_H
#define GRAPHMLREADER_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <vlm/Elements.h>

#include "NodeIds.h"
#include "PropertyColumn.h"

class QIODevice;

namespace vlm {
class Graph;
class LayoutProperty;
class SizeProperty;
class ColorProperty;
}  // namespace vlm

/// A place in the input: line and column, both from 1.
struct InputPosition {
  qint64 line = 0;
  qint64 column = 0;
};

/// What is wrong with the input, and where.
struct InputError {
  InputPosition position;
  std::string message;
};

/// Reads a graph drawing from GraphML as a stream, into a host graph:
/// nodes and edges in file order, each key a property named by its
/// attr.name. Never fetches external entities or DTDs and refuses entity
/// declarations, so no text can grow beyond the file.
class GraphmlReader {
public:
  GraphmlReader();
  ~GraphmlReader();

  /// The property of that name takes this kind whatever its key says, and
  /// the file must have it; `why` tells the user who asked for it. False,
  /// with the reason in `problem`, when the name's class is fixed otherwise.
  bool requireProperty(const std::string& name, ValueKind kind, const std::string& why, std::string& problem);

  /// Reads the whole input into graph, which should be empty; false on the
  /// first fault, which error() describes.
  bool read(QIODevice& input, vlm::Graph& graph);
  const InputError& error() const { return _error; }

  /// The kind of one of the nine view properties; false for other names.
  static bool viewKind(const std::string& name, ValueKind& kind);

private:
  enum class Domain { Node, Edge, All, Ignored };
  enum class Fallback { None, LayoutX, LayoutY, SquareSize, Red, Green, Blue, Label };
  struct Key;
  struct Requirement {
    ValueKind kind;
    std::string why;
  };

  bool readDocument();
  bool readGraphml();
  bool readKey();
  bool readGraph();
  bool readNode();
  bool readEdge();
  template <typename Element>
  bool readContent(Element element);
  template <typename Element>
  bool readData(Element element);
  bool readText();
  bool nextChild();
  bool skipElement();

  bool resolveKeys();
  bool kindOf(const Key& key, ValueKind& kind);
  bool attachColumn(Key& key);
  bool applyDefault(Key& key);
  bool requirementsMet();
  void chooseFallbacks();
  bool hasNodeKey(const std::string& name) const;
  Key* findKey(QStringView id);
  bool setFallback(const Key& key, const vlm::node* n, QStringView text, ValueSyntax::ValueError& error);

  bool fail(const std::string& message);
  bool failAt(InputPosition position, const std::string& message);
  bool failInValue(InputPosition start, QStringView text, const ValueSyntax::ValueError& error,
                   const std::string& what);
  InputPosition here() const;

  QXmlStreamReader _xml;
  vlm::Graph* _graph = nullptr;
  std::vector<Key> _keys;
  size_t _last_key = 0;
  QHash<QString, size_t> _key_index;
  // The element slots that the values read so far take in their properties.
  uint64_t _value_slots = 0;
  std::map<std::string, std::unique_ptr<PropertyColumn>> _columns;
  std::map<std::string, Requirement> _required;
  NodeIds _node_ids;
  bool _graph_seen = false;
  // The value text of the data element being read; its capacity is kept.
  QString _text;
  InputPosition _text_start;
  // The view properties that keys of other names fill.
  vlm::LayoutProperty* _fallback_layout = nullptr;
  vlm::SizeProperty* _fallback_size = nullptr;
  vlm::ColorProperty* _fallback_color = nullptr;
  PropertyColumn* _fallback_label = nullptr;
  InputError _error;
  bool _failed = false;
};

#endif
