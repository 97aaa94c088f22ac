#ifndef VLM_PLUGIN_H
#define VLM_PLUGIN_H

#include <string>

#include <vlm/Export.h>
#include <vlm/WithParameter.h>

namespace vlm {

class PluginContext;

/// Identity of a plug-in, and its parameters.
class VLM_CORE_API Plugin : public WithParameter {
public:
  ~Plugin() override;

  virtual std::string icon() const = 0;
  virtual std::string category() const = 0;
  virtual std::string name() const = 0;
  virtual std::string group() const = 0;
  virtual std::string author() const = 0;
  virtual std::string date() const = 0;
  virtual std::string info() const = 0;
  virtual std::string release() const = 0;
  /// The host release the plug-in is built for.
  virtual std::string velmoraRelease() const = 0;

  /// The parts of release() before and after its first point.
  virtual std::string major() const;
  virtual std::string minor() const;
  /// The parts of velmoraRelease() before and after its first point.
  virtual std::string velmoraMajor() const;
  virtual std::string velmoraMinor() const;
  virtual int id() const;
};

/// Makes plug-in objects; a library registers one at load.
class VLM_CORE_API FactoryInterface {
public:
  virtual ~FactoryInterface();
  /// A new object that the caller owns; context may be null.
  virtual Plugin* createPluginObject(PluginContext* context) = 0;
};

}  // namespace vlm

#endif
