/*
 * Reads a yes-or-no attribute through its integer form, and turns a bad or absent attribute into a
 * fault of the XML reader that names the element and the attribute.
 */
#include "AttributeValues.h"

#include <string>

#include "MessageText.h"
#include "XmlEventReader.h"

// When the read fails, value keeps what the caller put in it.
bool AttributeValues::flag(const char* name, bool& value) {
  int number = 0;
  if (!read(name, ValueSyntax::parseBoolean, number)) return false;
  value = number != 0;
  return true;
}

namespace {

std::string described(const XmlName& element) { return "<" + shown(element.local()) + ">"; }

}  // namespace

void AttributeValues::fail(const char* name, const ValueSyntax::ValueError& error) {
  _xml.failAt(_xml.attributePlace(name, error.offset), "the value " + quoted(_attributes.value(name)) +
                                                           " of the attribute " + name + " of " +
                                                           described(_element) + ": " + error.message);
}

void AttributeValues::failMissing(const char* name) {
  _xml.fail("a " + described(_element) + " without the attribute " + name);
}
