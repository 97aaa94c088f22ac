#ifndef PROPERTYKINDS_H
#define PROPERTYKINDS_H

#include <map>
#include <string>

#include "PropertyColumn.h"

/// Which class each graph property of a drawing takes: a property that the
/// export is asked to draw from takes the class asked for, a view property
/// its view class, any other the class its file declares.
class PropertyKinds {
public:
  /// The property of that name takes this kind whatever its file says, and
  /// the file must have it; `why` tells the user who asked for it. False,
  /// with the reason in `problem`, when the name's class is fixed otherwise.
  bool requireProperty(const std::string& name, ValueKind kind, const std::string& why, std::string& problem);

  /// The kind of the property of that name, given the kind its file declares.
  ValueKind kindFor(const std::string& name, ValueKind declared) const;

  struct Requirement {
    ValueKind kind;
    std::string why;
  };
  const std::map<std::string, Requirement>& required() const { return _required; }

  /// The kind of one of the nine view properties; false for other names.
  static bool viewKind(const std::string& name, ValueKind& kind);

private:
  std::map<std::string, Requirement> _required;
};

#endif
