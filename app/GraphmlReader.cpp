/*
 * Reads a GraphML stream into a graph in one forward pass. The caller states the properties it
 * needs with requireProperty, then calls read, which puts an AttributeGuard between the input and
 * the XML reader. Control goes down with the elements: document, graphml, keys and graph, nodes
 * and edges, data. Keys are only collected until the graph element begins; resolveKeys then binds
 * them to property columns, and the data that follow are written through those columns. A fault is
 * recorded by failAt and travels up as false; where the XML layer alone found it, read adds the
 * message.
 */
#include "GraphmlReader.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include <QIODevice>

#include <vlm/Graph.h>
#include <vlm/Property.h>

using ValueSyntax::ValueError;

namespace {

const QString graphml_namespace = QStringLiteral("http://graphml.graphdrawing.org/xmlns");

// Never reached while entity declarations are refused; a second guard.
constexpr int entity_expansion_limit = 1024;

// Properties keep their values densely by element id, so one value on a
// late element costs a slot for every element before it. A file may fill
// this many slots, and a few more for each of its characters.
constexpr uint64_t free_value_slots = uint64_t(1) << 22;
constexpr uint64_t value_slots_per_character = 4;

// How many keys after the last one found are compared before the index is asked.
constexpr size_t key_search_window = 8;

// How much of a faulty value a message quotes.
constexpr qsizetype quoted_value_length = 40;

// These names have a fixed kind whatever attr.type their key declares: a "viewSize" key declared
// as string is still read as a size.
const std::pair<const char*, ValueKind> view_kinds[] = {
    {"viewLayout", ValueKind::Layout},      {"viewColor", ValueKind::Color},
    {"viewShape", ValueKind::Shape},        {"viewSize", ValueKind::Size},
    {"viewLabel", ValueKind::String},       {"viewLabelColor", ValueKind::Color},
    {"viewBorderColor", ValueKind::Color},  {"viewBorderWidth", ValueKind::Double},
    {"viewRotation", ValueKind::Double},
};

// A text of the file as a message shows it: on one line, shortened when long.
std::string shown(QStringView text) {
  // The cut is made before the escapes are put in, so a text of 40 line breaks is shown as 80
  // characters.
  const bool shortened = text.size() > quoted_value_length;
  std::string shown;
  for (char c : text.left(quoted_value_length).toString().toStdString()) {
    if (c == '\n')
      shown += "\\n";
    else if (c == '\t')
      shown += "\\t";
    else if (c == '\r')
      shown += "\\r";
    else
      shown += c;
  }
  return shown + (shortened ? "..." : "");
}

std::string shown(const std::string& text) { return shown(QString::fromStdString(text)); }

std::string quoted(QStringView text) { return "\"" + shown(text) + "\""; }

std::string utf8(QStringView text) { return text.toString().toStdString(); }

// The XML layer checks each attribute of an element against all those
// before it, so one element of very many attributes takes hours; the
// device before it stops at such an element.
constexpr int max_attributes = 1000;

// Passes the input on while it follows the markup byte by byte, counting
// the attributes of each start tag as the "=" outside its quoted values.
// NUL bytes are passed over, so that UTF-16 text reads as its ASCII part.
class AttributeGuard : public QIODevice {
public:
  // Keeps a reference only, so the source must outlive the guard.
  explicit AttributeGuard(QIODevice& source) : _source(source) {}

  // The state machine has to see each byte once and in order, so the device must not offer
  // seeking.
  bool isSequential() const override { return true; }
  bool tripped() const { return _tripped; }
  /// Where the start tag with too many attributes begins.
  InputPosition where() const { return _tag_at; }

protected:
  qint64 readData(char* data, qint64 max) override {
    // The XML reader takes this as the end of its input and reports a premature end, which read()
    // turns into the message about attributes.
    if (_tripped) return -1;
    const qint64 got = _source.read(data, max);
    // What comes before the fault is passed on, so that earlier faults are found first.
    for (qint64 i = 0; i < got; ++i)
      if (!follow(data[i])) {
        _tripped = true;
        // With the fault at index 500 of a block, the 500 bytes before it are delivered and the
        // next call returns -1; at index 0 there is nothing to deliver.
        return i > 0 ? i : -1;
      }
    // A result of 0 or -1 from the source skips the loop and is handed on as it is.
    return got;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

private:
  // Open follows "<", Bang "<!" and BangDash "<!-". Declaration also takes end tags, which have no
  // attributes to count and likewise end at ">". The state is kept between calls of readData, as a
  // block may end inside a tag.
  enum class State { Content, Open, Bang, BangDash, Tag, Quoted, Comment, CData, Instruction, Declaration };

  bool follow(char c) {
    if (c == '\0') return true;
    advancePosition(c);
    switch (_state) {
      case State::Content:
        if (c == '<') {
          _state = State::Open;
          // Remembered here because the count passes its limit much later, perhaps many lines on,
          // while the message should point at the tag's beginning.
          _tag_at = _at;
        }
        break;
      case State::Open:
        _state = c == '!' ? State::Bang : c == '?' ? State::Instruction : c == '/' ? State::Declaration : State::Tag;
        _attributes = 0;
        break;
      case State::Bang:
        _state = c == '-' ? State::BangDash : c == '[' ? State::CData : State::Declaration;
        break;
      case State::BangDash:
        _state = c == '-' ? State::Comment : State::Declaration;
        // The dashes that open a comment do not count towards its end, so "<!-->" is still open.
        _run = 0;
        break;
      case State::Tag:
        if (c == '"' || c == '\'') {
          _quote = c;
          _state = State::Quoted;
        } else if (c == '>') {
          _state = State::Content;
        } else if (c == '=' && ++_attributes > max_attributes) {
          return false;
        }
        break;
      case State::Quoted:
        // Only the quote that opened the value closes it; an "=", a ">" or the other quote inside
        // is plain text.
        if (c == _quote) _state = State::Tag;
        break;
      case State::Comment:
      case State::CData:
        // Ends at "-->" or "]]>".
        if (c == '>' && _run >= 2) _state = State::Content;
        // Longer runs also satisfy the test above, so "]]]>" ends a CDATA section. The closing ">"
        // itself sets the run back to 0, which is what the next section starts from.
        _run = c == (_state == State::Comment ? '-' : ']') ? _run + 1 : 0;
        break;
      case State::Instruction:
        if (c == '>' && _run >= 1) _state = State::Content;
        _run = c == '?' ? 1 : 0;
        break;
      case State::Declaration:
        if (c == '>') _state = State::Content;
        break;
    }
    return true;
  }

  // Lines as XML ends them; columns in characters of UTF-8.
  void advancePosition(char c) {
    if (c == '\n' && _after_cr) {
      _after_cr = false;
      return;
    }
    _after_cr = c == '\r';
    if (c == '\n' || c == '\r') {
      ++_at.line;
      _at.column = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      ++_at.column;
    }
  }

  QIODevice& _source;
  State _state = State::Content;
  char _quote = '"';
  int _attributes = 0;
  int _run = 0;
  bool _after_cr = false;
  bool _tripped = false;
  InputPosition _at{1, 0};
  InputPosition _tag_at;
};

// Compares the class names as text, so two different kinds match when they are kept in the same
// class of property.
bool sameClass(ValueKind a, ValueKind b) { return std::string(propertyClassName(a)) == propertyClassName(b); }

}  // namespace

// One declared key. The reading of its element fills everything but column and fallback, which
// resolveKeys sets when the graph begins. The column belongs to _columns and is shared by keys of
// the same name; it stays null for an Ignored key, so the domain must be tested before the column
// is used.
struct GraphmlReader::Key {
  QString id;
  std::string name;
  Domain domain = Domain::All;
  QString type;
  InputPosition at;
  bool has_default = false;
  QString default_text;
  InputPosition default_at;
  PropertyColumn* column = nullptr;
  Fallback fallback = Fallback::None;

  bool servesNodes() const { return domain == Domain::Node || domain == Domain::All; }
  bool servesEdges() const { return domain == Domain::Edge || domain == Domain::All; }
};

GraphmlReader::GraphmlReader() { _xml.setEntityExpansionLimit(entity_expansion_limit); }

// Defined here because destroying the keys needs the complete Key type.
GraphmlReader::~GraphmlReader() = default;

bool GraphmlReader::viewKind(const std::string& name, ValueKind& kind) {
  for (const auto& entry : view_kinds)
    if (name == entry.first) {
      kind = entry.second;
      return true;
    }
  return false;
}

// Has to be called before read, since the requirements decide the kinds of the keys when the graph
// begins. A conflict with the fixed kind of a view property or with an earlier requirement returns
// false with the reason and adds nothing.
bool GraphmlReader::requireProperty(const std::string& name, ValueKind kind, const std::string& why,
                                    std::string& problem) {
  ValueKind fixed;
  if (viewKind(name, fixed)) {
    if (!sameClass(fixed, kind)) {
      problem = "\"" + name + "\" is a " + propertyClassName(fixed) + ", but " + why + " needs a " +
                propertyClassName(kind);
      return false;
    }
    // Same class, but the name's own kind decides how its values are parsed.
    kind = fixed;
  }
  auto found = _required.find(name);
  if (found != _required.end()) {
    if (!sameClass(found->second.kind, kind)) {
      problem = "\"" + name + "\" cannot be a " + propertyClassName(found->second.kind) + " for " +
                found->second.why + " and a " + propertyClassName(kind) + " for " + why;
      return false;
    }
    // The first request stands: its kind is used for parsing, and its reason is the one given if
    // the property is missing.
    return true;
  }
  _required.emplace(name, Requirement{kind, why});
  return true;
}

// On false the graph keeps the nodes, edges and values added before the fault, so a caller should
// not use it as a complete result.
bool GraphmlReader::read(QIODevice& input, vlm::Graph& graph) {
  _graph = &graph;
  AttributeGuard guard(input);
  guard.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
  _xml.setDevice(&guard);
  const bool ok = readDocument();
  // The guard ends the input early; a fault found before that stands.
  if (!ok && !_failed && guard.tripped() && _xml.error() == QXmlStreamReader::PrematureEndOfDocumentError)
    failAt(guard.where(), "an element with more than " + std::to_string(max_attributes) + " attributes");
  else if (!ok && !_failed)
    failAt(here(), _xml.hasError() ? _xml.errorString().toStdString() : "the file ends too early");
  // The guard is a local object, so the reader must let go of it before this method returns.
  _xml.setDevice(nullptr);
  return ok;
}

// The document, its prologue and the graphml root.
bool GraphmlReader::readDocument() {
  while (!_xml.atEnd()) {
    switch (_xml.readNext()) {
      case QXmlStreamReader::DTD:
        // The declarations are known once the DTD token is complete, which is before any element
        // is read.
        if (!_xml.entityDeclarations().isEmpty())
          return fail("the file declares entities; they are refused, so that no text grows beyond the file");
        break;
      case QXmlStreamReader::StartElement:
        if (_xml.name() != u"graphml") return fail("the root element is <" + shown(_xml.name()) + ">, not <graphml>");
        // The loop goes on after the root element, so a fault in what follows it is still found.
        if (!readGraphml()) return false;
        break;
      case QXmlStreamReader::EntityReference:
        return fail("the entity &" + shown(_xml.name()) + "; is not expanded");
      case QXmlStreamReader::Invalid:
        return false;
      default:
        break;
    }
  }
  // atEnd() is true after an error as well, so leaving the loop does not yet mean success.
  if (_xml.hasError()) return false;
  if (!_graph_seen) return fail("the file holds no <graph>");
  return true;
}

bool GraphmlReader::readGraphml() {
  while (nextChild()) {
    // Elements without a namespace count as GraphML too; a key or graph of another namespace is
    // skipped with all it holds.
    const bool ours = _xml.namespaceUri().isEmpty() || _xml.namespaceUri() == graphml_namespace;
    if (ours && _xml.name() == u"key") {
      if (!readKey()) return false;
    } else if (ours && _xml.name() == u"graph") {
      if (_graph_seen) return fail("the file holds a second <graph>; only one is read");
      if (!readGraph()) return false;
    } else if (!skipElement()) {
      return false;
    }
  }
  // nextChild returns false both at the end of the element and on a fault; this test tells the two
  // apart, here and in the other element readers.
  return !_failed && !_xml.hasError();
}

bool GraphmlReader::readKey() {
  // resolveKeys runs once, when the graph begins; a later key would get neither a column nor its
  // default.
  if (_graph_seen) return fail("a <key> after the <graph>: keys come first");
  const QXmlStreamAttributes attributes = _xml.attributes();
  Key key;
  key.at = here();
  key.id = attributes.value(QLatin1String("id")).toString();
  if (key.id.isEmpty()) return fail("a <key> without an id");
  if (findKey(key.id)) return fail("a second <key> with the id " + quoted(key.id));
  key.name = utf8(attributes.value(QLatin1String("attr.name")));
  key.type = attributes.value(QLatin1String("attr.type")).toString();
  const QStringView domain = attributes.value(QLatin1String("for"));
  // A key without a name, or for something other than nodes and edges, is kept as Ignored. Its id
  // stays known, so its data are skipped; if it were dropped, they would be refused as naming no
  // key.
  if (key.name.empty())
    key.domain = Domain::Ignored;
  else if (domain.isEmpty() || domain == u"all")
    key.domain = Domain::All;
  else if (domain == u"node")
    key.domain = Domain::Node;
  else if (domain == u"edge")
    key.domain = Domain::Edge;
  else
    key.domain = Domain::Ignored;

  while (nextChild()) {
    if (_xml.name() == u"default") {
      if (!readText()) return false;
      key.has_default = true;
      // Only stored for now: the column that parses it does not exist until resolveKeys. The
      // position is kept so that a fault found then still points into this text.
      key.default_text = _text;
      key.default_at = _text_start;
    } else if (!skipElement()) {
      return false;
    }
  }
  if (_failed || _xml.hasError()) return false;
  // The size before the push is the index the key is about to get, so this line must come first.
  _key_index.insert(key.id, _keys.size());
  _keys.push_back(std::move(key));
  return true;
}

bool GraphmlReader::readGraph() {
  _graph_seen = true;
  if (!resolveKeys()) return false;
  while (nextChild()) {
    const QStringView name = _xml.name();
    if (name == u"node") {
      if (!readNode()) return false;
    } else if (name == u"edge") {
      if (!readEdge()) return false;
    } else if (name == u"hyperedge") {
      return fail("hyperedges are not supported");
    } else if (!skipElement()) {
      return false;
    }
  }
  return !_failed && !_xml.hasError();
}

bool GraphmlReader::readNode() {
  const QStringView id = _xml.attributes().value(QLatin1String("id"));
  if (id.isEmpty()) return fail("a <node> without an id");
  const vlm::node n = _graph->addNode();
  if (!_node_ids.add(id, n)) return fail("a second node with the id " + quoted(id));
  return readContent(n);
}

bool GraphmlReader::readEdge() {
  const QXmlStreamAttributes attributes = _xml.attributes();
  if (!attributes.value(QLatin1String("sourceport")).isEmpty() || !attributes.value(QLatin1String("targetport")).isEmpty())
    return fail("ports are not supported");
  const QStringView source_id = attributes.value(QLatin1String("source"));
  const QStringView target_id = attributes.value(QLatin1String("target"));
  if (source_id.isEmpty()) return fail("an <edge> without a source");
  if (target_id.isEmpty()) return fail("an <edge> without a target");
  // Edges are linked as they are read, so both ends must stand earlier in the file; an edge placed
  // before its node is refused even if the node follows.
  const vlm::node source = _node_ids.find(source_id);
  if (!source.isValid()) return fail("the edge's source " + quoted(source_id) + " is no node declared before it");
  const vlm::node target = _node_ids.find(target_id);
  if (!target.isValid()) return fail("the edge's target " + quoted(target_id) + " is no node declared before it");
  return readContent(_graph->addEdge(source, target));
}

// The children of a node or an edge: its data.
template <typename Element>
bool GraphmlReader::readContent(Element element) {
  while (nextChild()) {
    const QStringView name = _xml.name();
    if (name == u"data") {
      if (!readData(element)) return false;
    } else if (name == u"graph") {
      return fail("nested graphs are not supported");
    } else if (name == u"port") {
      return fail("ports are not supported");
    } else if (!skipElement()) {
      return false;
    }
  }
  return !_failed && !_xml.hasError();
}

// Stores one value: finds the key, checks that it serves this kind of element, reads the text and
// lets the column parse it. Each call ends with the reader on the end tag of the data element, as
// nextChild needs.
template <typename Element>
bool GraphmlReader::readData(Element element) {
  constexpr bool is_node = std::is_same_v<Element, vlm::node>;
  const QStringView key_id = _xml.attributes().value(QLatin1String("key"));
  if (key_id.isEmpty()) return fail("a <data> without a key");
  Key* key = findKey(key_id);
  if (!key) return fail("no <key> has the id " + quoted(key_id));
  // Must come before the domain check, which an Ignored key would fail, and before any use of its
  // column, which is null.
  if (key->domain == Domain::Ignored) return skipElement();
  if (is_node ? !key->servesNodes() : !key->servesEdges())
    return fail("the key " + quoted(key->id) + " is for " + (is_node ? "edges" : "nodes") + ", not " +
                (is_node ? "nodes" : "edges"));
  if (!readText()) return false;
  ValueError error;
  bool ok;
  // A node's value goes to the property of the key's own name and, if the key stands in for a view
  // property, to that one too: a value of key "x" sets both "x" and the X of "viewLayout". Edges
  // have no such second target.
  if constexpr (is_node)
    ok = key->column->setNode(element, _text, error) &&
         (key->fallback == Fallback::None || setFallback(*key, &element, _text, error));
  else
    ok = key->column->setEdge(element, _text, error);
  if (!ok) return failInValue(_text_start, _text, error, key->name);
  _value_slots += key->column->growthFor(element);
  // The allowance grows with the part of the file read so far: after 1,000,000 characters it is
  // 4,194,304 + 4,000,000 = 8,194,304 slots. Checking at each value stops the reading near the
  // point where the limit is passed.
  if (_value_slots > free_value_slots + value_slots_per_character * uint64_t(_xml.characterOffset()))
    return fail("the values are spread too thinly: their properties would take more memory than a file of this "
                "size may ask for");
  return true;
}

// The character content of the current element, into _text.
bool GraphmlReader::readText() {
  _text.truncate(0);
  // The reader has just passed the start tag and counts columns from 0, so adding 1 gives the
  // first character of the value.
  _text_start = InputPosition{_xml.lineNumber(), _xml.columnNumber() + 1};
  while (true) {
    switch (_xml.readNext()) {
      case QXmlStreamReader::Characters:
        // Appended, because one value may arrive in several pieces, for example around a comment
        // or a CDATA section.
        _text.append(_xml.text());
        break;
      case QXmlStreamReader::EndElement:
        return true;
      case QXmlStreamReader::StartElement:
        return fail("a value is text, but this one holds an element <" + shown(_xml.name()) + ">");
      case QXmlStreamReader::EntityReference:
        return fail("the entity &" + shown(_xml.name()) + "; is not expanded");
      case QXmlStreamReader::Invalid:
        return false;
      default:
        break;
    }
  }
}

// Moves to the next child element; false at the end of the current element or on a fault.
bool GraphmlReader::nextChild() {
  // Text, comments and the like between the children are passed over. The caller must read or skip
  // each child through its end tag before calling again, or the child's end would be taken for
  // that of its parent.
  while (true) {
    switch (_xml.readNext()) {
      case QXmlStreamReader::StartElement:
        return true;
      case QXmlStreamReader::EntityReference:
        fail("the entity &" + shown(_xml.name()) + "; is not expanded");
        return false;
      case QXmlStreamReader::EndElement:
      case QXmlStreamReader::EndDocument:
      case QXmlStreamReader::Invalid:
        return false;
      default:
        break;
    }
  }
}

bool GraphmlReader::skipElement() {
  _xml.skipCurrentElement();
  return !_xml.hasError();
}

// Once all keys are known: their properties, the view properties that
// keys of other names stand in for, and the defaults.
bool GraphmlReader::resolveKeys() {
  // The order matters. Fallbacks look for columns the keys have made, requirements may be met by a
  // property that a fallback fetched, and defaults come last because they are also written through
  // the fallbacks.
  for (Key& key : _keys)
    if (key.domain != Domain::Ignored && !attachColumn(key)) return false;
  chooseFallbacks();
  if (!requirementsMet()) return false;
  for (Key& key : _keys)
    if (!applyDefault(key)) return false;
  return true;
}

bool GraphmlReader::kindOf(const Key& key, ValueKind& kind) {
  // A requirement comes first, then the fixed kind of a view property, then attr.type. So a name
  // found by the first two is accepted whatever type its key declares; only the last step can
  // refuse a type. A missing type means string.
  auto required = _required.find(key.name);
  if (required != _required.end()) {
    kind = required->second.kind;
    return true;
  }
  if (viewKind(key.name, kind)) return true;
  const QString& type = key.type;
  if (type == u"int" || type == u"long")
    kind = ValueKind::Integer;
  else if (type == u"float" || type == u"double")
    kind = ValueKind::Double;
  else if (type == u"boolean")
    kind = ValueKind::Boolean;
  else if (type.isEmpty() || type == u"string")
    kind = ValueKind::String;
  else
    return failAt(key.at, "the key " + quoted(key.id) + " has the attr.type " + quoted(type) +
                              "; known are boolean, int, long, float, double and string");
  return true;
}

bool GraphmlReader::attachColumn(Key& key) {
  ValueKind kind;
  if (!kindOf(key, kind)) return false;
  auto found = _columns.find(key.name);
  // Keys for nodes and for edges may share a name and then fill one column. If nothing requires
  // "weight", an int key and a double key of that name are refused, while int and long agree.
  if (found != _columns.end()) {
    if (found->second->kind() != kind)
      return failAt(key.at, "the key " + quoted(key.id) + " gives \"" + shown(key.name) +
                                "\" another type than an earlier key of that name");
    key.column = found->second.get();
    return true;
  }
  std::unique_ptr<PropertyColumn> column = makeColumn(*_graph, key.name, kind);
  if (!column)
    return failAt(key.at, "the graph already has a property \"" + shown(key.name) + "\" of another class than " +
                              propertyClassName(kind));
  // The pointer is taken before the column moves into the map; the move changes the owner, not the
  // object's address.
  key.column = column.get();
  _columns.emplace(key.name, std::move(column));
  return true;
}

// A key that serves edges only does not count, so a "viewLayout" for edges leaves the nodes to "x"
// and "y".
bool GraphmlReader::hasNodeKey(const std::string& name) const {
  for (const Key& key : _keys)
    if (key.name == name && key.servesNodes()) return true;
  return false;
}

// Files from other tools give positions in x and y, a size, r, g, b and a
// label; each stands in for its view property only where that has no key.
void GraphmlReader::chooseFallbacks() {
  auto mark = [this](const char* name, Fallback fallback) {
    for (Key& key : _keys)
      if (key.name == name && key.servesNodes()) key.fallback = fallback;
  };
  // Both coordinates are needed, as are all three of r, g and b below; with "x" alone, it remains
  // an ordinary property.
  if (!hasNodeKey("viewLayout") && hasNodeKey("x") && hasNodeKey("y")) {
    _fallback_layout = _graph->getProperty<vlm::LayoutProperty>("viewLayout");
    mark("x", Fallback::LayoutX);
    mark("y", Fallback::LayoutY);
  }
  if (!hasNodeKey("viewSize") && hasNodeKey("size")) {
    _fallback_size = _graph->getProperty<vlm::SizeProperty>("viewSize");
    mark("size", Fallback::SquareSize);
  }
  if (!hasNodeKey("viewColor") && hasNodeKey("r") && hasNodeKey("g") && hasNodeKey("b")) {
    _fallback_color = _graph->getProperty<vlm::ColorProperty>("viewColor");
    mark("r", Fallback::Red);
    mark("g", Fallback::Green);
    mark("b", Fallback::Blue);
  }
  if (!hasNodeKey("viewLabel") && hasNodeKey("label")) {
    // A "viewLabel" key for edges may already have made this column; it is then used again, so
    // that one column serves the property.
    auto found = _columns.find("viewLabel");
    if (found == _columns.end())
      found = _columns.emplace("viewLabel", makeColumn(*_graph, "viewLabel", ValueKind::String)).first;
    _fallback_label = found->second.get();
    mark("label", Fallback::Label);
  }
}

// Asks the graph and not the keys, so that a property fetched for a fallback, or one the graph had
// before, counts too.
bool GraphmlReader::requirementsMet() {
  for (const auto& required : _required)
    if (!_graph->existProperty(required.first))
      return fail("the file has no property \"" + required.first + "\" for " + required.second.why);
  return true;
}

bool GraphmlReader::applyDefault(Key& key) {
  if (!key.has_default || key.domain == Domain::Ignored) return true;
  ValueError error;
  // The text is parsed once for each target, and the first that refuses it ends the chain, so
  // error describes that refusal.
  const bool ok = (!key.servesNodes() || key.column->setNodeDefault(key.default_text, error)) &&
                  (!key.servesEdges() || key.column->setEdgeDefault(key.default_text, error)) &&
                  (key.fallback == Fallback::None || setFallback(key, nullptr, key.default_text, error));
  return ok || failInValue(key.default_at, key.default_text, error, key.name);
}

// Sets the share of a view property that the key stands in for, of node n
// or, without one, the default of every node.
bool GraphmlReader::setFallback(const Key& key, const vlm::node* n, QStringView text, ValueError& error) {
  // Reads the whole value, changes one part and writes it back, so keys can fill it in any order:
  // x = 3 and then y = 4 leave 3 and 4 in the same coordinate. Without a node the value is set for
  // all nodes, which would overwrite theirs; resolveKeys therefore applies defaults before the
  // first node is read.
  auto update = [n](auto* property, auto change) {
    auto value = n ? property->getNodeValue(*n) : property->getNodeDefaultValue();
    change(value);
    if (n)
      property->setNodeValue(*n, value);
    else
      property->setAllNodeValue(value);
  };
  float number = 0;
  unsigned char channel = 0;
  switch (key.fallback) {
    case Fallback::None:
      return true;
    case Fallback::LayoutX:
    case Fallback::LayoutY:
      // Parsed before the update, so a faulty text leaves the property as it was.
      if (!ValueSyntax::parseDrawingNumber(text, number, error)) return false;
      update(_fallback_layout, [&](vlm::Coord& c) {
        key.fallback == Fallback::LayoutX ? c.setX(number) : c.setY(number);
      });
      return true;
    case Fallback::SquareSize:
      if (!ValueSyntax::parseDrawingNumber(text, number, error)) return false;
      // One number gives both width and height: "2.5" makes a square of 2.5 by 2.5.
      update(_fallback_size, [&](vlm::Size& s) {
        s.setW(number);
        s.setH(number);
      });
      return true;
    case Fallback::Red:
    case Fallback::Green:
    case Fallback::Blue:
      if (!ValueSyntax::parseChannel(text, channel, error)) return false;
      update(_fallback_color, [&](vlm::Color& c) {
        if (key.fallback == Fallback::Red)
          c.setR(channel);
        else if (key.fallback == Fallback::Green)
          c.setG(channel);
        else
          c.setB(channel);
      });
      return true;
    case Fallback::Label:
      // A label is the whole value and not a share of one, so the column takes the text directly.
      return n ? _fallback_label->setNode(*n, text, error) : _fallback_label->setNodeDefault(text, error);
  }
  return true;
}

// Data usually follow the order of the keys: the few after the last one
// found are tried first, then the index, so that many keys cost no search each.
GraphmlReader::Key* GraphmlReader::findKey(QStringView id) {
  const size_t count = _keys.size();
  for (size_t i = 0; i < std::min(count, key_search_window); ++i) {
    // _last_key is the place after the last key found and may equal count, hence the remainder:
    // with 10 keys and _last_key 9, the places tried are 9, 0, 1 and on to 6. Without keys the
    // loop does not run, so there is no division by zero.
    const size_t at = (_last_key + i) % count;
    if (_keys[at].id == id) {
      _last_key = at + 1;
      return &_keys[at];
    }
  }
  // Looking up the index takes a copy of the id as a string, which a hit in the window above
  // saves.
  const auto found = _key_index.constFind(id.toString());
  if (found == _key_index.constEnd()) return nullptr;
  _last_key = found.value() + 1;
  return &_keys[found.value()];
}

// Where the XML reader stands now, which is after the token it has just read, not at its
// beginning.
InputPosition GraphmlReader::here() const { return InputPosition{_xml.lineNumber(), _xml.columnNumber()}; }

bool GraphmlReader::fail(const std::string& message) { return failAt(here(), message); }

// Returns false so that callers can report and leave in one statement. A second call would replace
// the first message, so they must return at once. A column of 0, as at the start of a line, is
// raised to 1.
bool GraphmlReader::failAt(InputPosition position, const std::string& message) {
  _failed = true;
  _error.position = position;
  if (_error.position.column < 1) _error.position.column = 1;
  _error.message = message;
  return false;
}

// The place of the fault inside a value; character references count as one character.
bool GraphmlReader::failInValue(InputPosition start, QStringView text, const ValueError& error,
                                const std::string& what) {
  InputPosition at = start;
  const qsizetype end = std::min(error.offset, text.size());
  for (qsizetype i = 0; i < end; ++i) {
    if (text[i] == u'\n') {
      ++at.line;
      at.column = 1;
    } else {
      ++at.column;
    }
  }
  return failAt(at, "the value " + quoted(text) + " of \"" + shown(what) + "\": " + error.message);
}
