/*
 * Turns the key and value pairs of --param into an export's data set, in two passes.
 * chooseParameters checks the keys against what the module declares and asks the reader for the
 * properties that values name; fillDataSet then looks those properties up in the graph, which has
 * to hold them by that time. The vector of choices carries the matched entries from one pass to
 * the other. Either pass stops at its first failure, reported as a usage error.
 */
#include "ExportParameters.h"

#include <charconv>
#include <typeinfo>

#include <vlm/DataSet.h>
#include <vlm/Graph.h>
#include <vlm/Plugin.h>
#include <vlm/Property.h>
#include <vlm/ViewProperties.h>
#include <vlm/WithParameter.h>

#include "failures/Failure.h"
#include "input/DrawingReader.h"

namespace {

// The property classes a file can fill; the integers of the parameter whose
// default is the shape view are glyph and edge-shape numbers, so its
// property also takes their names.
bool kindOfParameter(const vlm::ParameterDescription& parameter, ValueKind& kind) {
  // Shape is not among the candidates because it shares its class name with Integer and is told
  // apart below by the parameter's default. kind is left unset when nothing matches, so a caller
  // may read it only after true.
  for (ValueKind candidate : {ValueKind::Layout, ValueKind::Color, ValueKind::Integer, ValueKind::Size,
                              ValueKind::String, ValueKind::Double})
    if (parameter.typeName == propertyClassName(candidate)) {
      kind = candidate == ValueKind::Integer && parameter.defaultValue == vlm::viewProperty(vlm::View::Shape).name
                 ? ValueKind::Shape
                 : candidate;
      return true;
    }
  return false;
}

// Covers one class more than kindOfParameter, the boolean property. A parameter of that class is
// thus still seen as naming a property, and chooseParameters refuses it there instead of passing
// its value on as a plain one.
bool isPropertyClass(const std::string& type) {
  for (const char* name : {vlm::LayoutProperty::propertyTypename, vlm::ColorProperty::propertyTypename,
                           vlm::IntegerProperty::propertyTypename, vlm::SizeProperty::propertyTypename,
                           vlm::StringProperty::propertyTypename, vlm::DoubleProperty::propertyTypename,
                           vlm::BooleanProperty::propertyTypename})
    if (type == name) return true;
  return false;
}

template <typename Number>
bool parseNumber(const std::string& text, Number& value) {
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The whole text has to be the number: "12px" stops at the "p" and is refused. An empty text, a
  // leading space or plus sign, and a number out of the type's range are refused through ec.
  return result.ec == std::errc() && result.ptr == end;
}

// Values of the plain types a parameter may declare, by the names the host gives them.
bool setPlainValue(const ParameterChoice& choice, vlm::DataSet& ds) {
  const std::string& type = choice.type_name;
  if (type == "string") {
    ds.set(choice.key, choice.value);
    return true;
  }
  // The name typeid gives is the compiler's own, "i" for int with GCC and Clang, so it is compared
  // with typeid's result and not with a literal.
  if (type == typeid(int).name()) {
    int value = 0;
    if (!parseNumber(choice.value, value)) return false;
    ds.set(choice.key, value);
    return true;
  }
  if (type == typeid(double).name()) {
    double value = 0;
    if (!parseNumber(choice.value, value)) return false;
    ds.set(choice.key, value);
    return true;
  }
  if (type == typeid(bool).name()) {
    // The spelling is exact: "True", "yes" and an empty value are refused.
    if (choice.value != "true" && choice.value != "false" && choice.value != "1" && choice.value != "0")
      return false;
    ds.set(choice.key, choice.value == "true" || choice.value == "1");
    return true;
  }
  // A type not handled above is refused with the same message as a value that does not parse.
  return false;
}

// The parameters as the command line gives them do not fit the module or the graph.
bool refused(Failure& failure, const std::string& message) {
  failure = Failure(Failure::Kind::Usage, message);
  return false;
}

}  // namespace

bool chooseParameters(const vlm::Plugin& module, const std::vector<std::pair<std::string, std::string>>& params,
                      DrawingReader& reader, std::vector<ParameterChoice>& choices, Failure& failure) {
  for (size_t i = 0; i < params.size(); ++i) {
    const auto& param = params[i];
    // A later entry for the same key wins.
    bool overridden = false;
    // Given a=1, b=2, a=3, the first entry is skipped and choices receives b=2, then a=3. A
    // skipped entry's value is not checked, nor is its property asked of the reader.
    for (size_t j = i + 1; j < params.size(); ++j) overridden = overridden || params[j].first == param.first;
    if (overridden) continue;
    const vlm::ParameterDescription* parameter = module.getParameter(param.first);
    if (!parameter)
      return refused(failure, "the module \"" + module.name() + "\" has no parameter \"" + param.first +
                                  "\"; --describe lists them");
    ParameterChoice choice{param.first, param.second, parameter->typeName, isPropertyClass(parameter->typeName)};
    for (const vlm::ViewProperty& view : vlm::view_properties)
      if (choice.names_property && parameter->defaultValue == view.name) choice.view = &view;
    if (choice.names_property) {
      ValueKind kind;
      if (!kindOfParameter(*parameter, kind))
        return refused(failure, "the parameter \"" + param.first + "\" takes a " + parameter->typeName +
                                    ", which no GraphML key fills");
      std::string problem;
      if (!reader.requireProperty(param.second, kind, "--param \"" + param.first + "\"", problem))
        return refused(failure, problem);
    }
    choices.push_back(choice);
  }
  return true;
}

bool fillDataSet(const std::vector<ParameterChoice>& choices, vlm::Graph& graph, vlm::DataSet& ds,
                 Failure& failure) {
  // Nothing is rolled back on failure: entries before the failing one stay in ds, and the views
  // they set stay changed in the graph.
  for (const ParameterChoice& choice : choices) {
    if (!choice.names_property) {
      if (!setPlainValue(choice, ds))
        return refused(failure, "the parameter \"" + choice.key + "\" takes a value of type " + choice.type_name +
                                    ", not \"" + choice.value + "\"");
      continue;
    }
    vlm::PropertyInterface* property = graph.getProperty(choice.value);
    // getProperty returns the base class, so the property's own class name is compared with the
    // declared one before the module is given it.
    if (!property || choice.type_name != property->getTypename())
      return refused(failure, "the graph has no " + choice.type_name + " named \"" + choice.value + "\" for \"" +
                                  choice.key + "\"");
    ds.set(choice.key, property);
    if (choice.view) graph.setViewProperty(choice.view->view, choice.value);
  }
  return true;
}
