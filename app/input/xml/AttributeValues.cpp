/*
 * Reads a boolean attribute of an XML element and words the faults of attributes, which it passes
 * to the XML reader with the names of the element and the attribute.
 */
#include "AttributeValues.h"

#include <string>

#include "input/drawing/MessageText.h"
#include "XmlEventReader.h"

bool AttributeValues::flag(const char* name, bool& value) {
  int number = 0;
  // On failure value is left as it was, so a default set by the caller stays.
  if (!read(name, ValueSyntax::parseBoolean, number)) return false;
  value = number != 0;
  return true;
}

namespace {

std::string described(const XmlName& element) { return "<" + shown(element.local()) + ">"; }

}  // namespace

std::string attributeFault(std::string_view element, std::string_view attribute, std::string_view value,
                           const std::string& message) {
  return "the value " + quoted(value) + " of the attribute " + std::string(attribute) + " of <" + shown(element) +
         ">: " + message;
}

// expat tells where a tag starts, not where each attribute's value lies.
void AttributeValues::fail(const char* name, const ValueSyntax::ValueError& error) {
  // The message quotes the value as written, so that it can be found within the tag.
  _xml.fail(attributeFault(_element.local(), name, _attributes.value(name), error.message));
}

void AttributeValues::failMissing(const char* name) {
  _xml.fail("a " + described(_element) + " without the attribute " + name);
}
