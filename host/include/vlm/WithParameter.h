#ifndef VLM_WITHPARAMETER_H
#define VLM_WITHPARAMETER_H

#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <vlm/Export.h>
#include <vlm/Property.h>

namespace vlm {

enum ParameterDirection { IN_PARAM = 0, OUT_PARAM = 1, INOUT_PARAM = 2 };

/// One declared parameter of a plug-in.
struct VLM_CORE_API ParameterDescription {
  std::string name;
  /// The class name of a property parameter without namespace, "ColorProperty" for instance.
  std::string typeName;
  /// An HTML document.
  std::string help;
  std::string defaultValue;
  ParameterDirection direction = IN_PARAM;
  bool mandatory = true;
};

/// The parameter list of a plug-in, in declaration order.
class VLM_CORE_API WithParameter {
public:
  virtual ~WithParameter();

  template <typename T>
  void addInParameter(const std::string& name, const std::string& help,
                      const std::string& defaultValue, bool isMandatory = true) {
    addParameter(name, typeNameOf<T>(), help, defaultValue, IN_PARAM, isMandatory);
  }

  const std::vector<ParameterDescription>& getParameters() const { return _parameters; }
  /// nullptr when no parameter has that name.
  const ParameterDescription* getParameter(const std::string& name) const;

protected:
  void addParameter(const std::string& name, const std::string& typeName, const std::string& help,
                    const std::string& defaultValue, ParameterDirection direction, bool mandatory);

private:
  template <typename T>
  static std::string typeNameOf() {
    if constexpr (std::is_base_of_v<PropertyInterface, T>)
      return T::propertyTypename;
    else if constexpr (std::is_same_v<T, std::string>)
      return "string";
    else
      return typeid(T).name();
  }

  std::vector<ParameterDescription> _parameters;
};

}  // namespace vlm

#endif
