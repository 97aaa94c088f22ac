#ifndef XMLEVENTS_H
#define XMLEVENTS_H

#include <cstring>
#include <string_view>

/// The character between a namespace name and a local name in the names
/// the XML layer hands on; a local name never holds it.
constexpr char xml_namespace_separator = '|';

/// The name of an element or an attribute: its namespace name, empty when
/// it has none, and its local name.
class XmlName {
public:
  explicit XmlName(const char* raw) : _raw(raw) {}

  /// "namespace|local", or "local" without a namespace.
  const char* raw() const { return _raw; }
  std::string_view uri() const {
    const char* separator = std::strrchr(_raw, xml_namespace_separator);
    return separator ? std::string_view(_raw, size_t(separator - _raw)) : std::string_view();
  }
  std::string_view local() const {
    const char* separator = std::strrchr(_raw, xml_namespace_separator);
    return separator ? std::string_view(separator + 1) : std::string_view(_raw);
  }
  /// The local name when the name is in that namespace, or in none when
  /// `or_none`; nullptr otherwise. Cheap: element names are compared often.
  const char* localIn(std::string_view uri, bool or_none) const {
    if (std::strncmp(_raw, uri.data(), uri.size()) == 0 && _raw[uri.size()] == xml_namespace_separator)
      return _raw + uri.size() + 1;
    return or_none && !std::strchr(_raw, xml_namespace_separator) ? _raw : nullptr;
  }

private:
  const char* _raw;
};

/// The attributes of a start tag, names and values in UTF-8.
class XmlAttributes {
public:
  explicit XmlAttributes(const char** pairs) : _pairs(pairs) {}

  /// The value of the attribute of that local name without a namespace;
  /// nullptr when the tag has none.
  const char* find(const char* local) const {
    for (const char** pair = _pairs; *pair; pair += 2)
      if (std::strcmp(pair[0], local) == 0) return pair[1];
    return nullptr;
  }
  /// The same, in a namespace.
  const char* find(std::string_view uri, std::string_view local) const {
    for (const char** pair = _pairs; *pair; pair += 2) {
      const XmlName name(pair[0]);
      if (name.local() == local && name.uri() == uri) return pair[1];
    }
    return nullptr;
  }
  /// The value, empty when the attribute is absent.
  std::string_view value(const char* local) const {
    const char* found = find(local);
    return found ? std::string_view(found) : std::string_view();
  }

  template <typename Visit>
  void forEach(Visit visit) const {
    for (const char** pair = _pairs; *pair; pair += 2) visit(XmlName(pair[0]), std::string_view(pair[1]));
  }

private:
  const char** _pairs;
};

/// What a reader of one format does with the XML of a file, event by
/// event, in document order. Text comes in pieces: one element's text may
/// arrive in several calls. To stop at a fault, a handler calls fail() on
/// the XmlEventReader that feeds it.
class XmlEventHandler {
public:
  virtual ~XmlEventHandler() = default;
  virtual void startElement(const XmlName& name, const XmlAttributes& attributes) = 0;
  virtual void endElement(const XmlName& name) = 0;
  virtual void characters(std::string_view text) = 0;
  /// After the root element has closed and the file has ended.
  virtual void endDocument() = 0;
};

#endif
