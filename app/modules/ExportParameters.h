#ifndef EXPORTPARAMETERS_H
#define EXPORTPARAMETERS_H

#include <string>
#include <utility>
#include <vector>

#include "input/drawing/PropertyColumn.h"

class DrawingReader;
struct Failure;

namespace vlm {
class DataSet;
class Graph;
class Plugin;
struct ParameterDescription;
struct ViewProperty;
}  // namespace vlm

/// One --param entry matched with the parameter the module declares.
struct ParameterChoice {
  std::string key;
  std::string value;
  std::string type_name;
  /// True when the value names a graph property.
  bool names_property = false;
  /// The view a parameter draws whose default is that view's property
  /// ("viewLabel"); nullptr for another.
  const vlm::ViewProperty* view = nullptr;
};

/// Matches the entries with the module's parameters, and tells the reader
/// which properties they name and of what class. False with the failure.
bool chooseParameters(const vlm::Plugin& module, const std::vector<std::pair<std::string, std::string>>& params,
                      DrawingReader& reader, std::vector<ParameterChoice>& choices, Failure& failure);

/// The data set of the export: the named properties of graph, other values
/// by their type. A property chosen for a view also draws that view of the
/// graph, so that the drawing's box holds what the export draws with it.
/// False with the failure.
bool fillDataSet(const std::vector<ParameterChoice>& choices, vlm::Graph& graph, vlm::DataSet& ds,
                 Failure& failure);

#endif
