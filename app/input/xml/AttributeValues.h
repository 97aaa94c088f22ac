#ifndef ATTRIBUTEVALUES_H
#define ATTRIBUTEVALUES_H

#include <string>
#include <string_view>

#include "input/drawing/ValueSyntax.h"
#include "XmlEvents.h"

class XmlEventReader;

/// What a message says of a malformed attribute value: the value, the
/// attribute and its element ("viz:position"), and what is wrong.
std::string attributeFault(std::string_view element, std::string_view attribute, std::string_view value,
                           const std::string& message);

/// The attributes of a start tag of another tool's markup, each value
/// parsed whole; a malformed one stops the reading at its tag, with the
/// attribute and its element named. Only while the start tag is handled.
class AttributeValues {
public:
  template <typename Value>
  using Parser = bool (*)(std::string_view, Value&, ValueSyntax::ValueError&);

  AttributeValues(XmlEventReader& xml, const XmlName& element, const XmlAttributes& attributes)
      : _xml(xml), _element(element), _attributes(attributes) {}

  /// False when the tag has no such attribute, or when its value is
  /// malformed, which also stops the reading.
  template <typename Value>
  bool read(const char* name, Parser<Value> parse, Value& value);
  /// A boolean attribute, read as ValueSyntax::parseBoolean does.
  bool flag(const char* name, bool& value);
  /// The same, and an absent attribute stops the reading too.
  template <typename Value>
  bool require(const char* name, Parser<Value> parse, Value& value);

  /// The value as it stands; nullptr when absent.
  const char* find(const char* name) const { return _attributes.find(name); }
  const XmlAttributes& all() const { return _attributes; }

  /// Stops the reading at the tag, for the attribute's value.
  void fail(const char* name, const ValueSyntax::ValueError& error);

private:
  void failMissing(const char* name);

  XmlEventReader& _xml;
  const XmlName& _element;
  const XmlAttributes& _attributes;
};

template <typename Value>
bool AttributeValues::read(const char* name, Parser<Value> parse, Value& value) {
  const char* text = _attributes.find(name);
  if (!text) return false;
  ValueSyntax::ValueError error;
  if (parse(text, value, error)) return true;
  fail(name, error);
  return false;
}

template <typename Value>
bool AttributeValues::require(const char* name, Parser<Value> parse, Value& value) {
  if (_attributes.find(name)) return read(name, parse, value);
  failMissing(name);
  return false;
}

#endif
