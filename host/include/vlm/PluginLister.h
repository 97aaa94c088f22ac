#ifndef VLM_PLUGINLISTER_H
#define VLM_PLUGINLISTER_H

#include <memory>
#include <string>
#include <vector>

#include <vlm/Export.h>
#include <vlm/Plugin.h>

namespace vlm {

class PluginContext;

/// The registry of plug-in factories. Libraries register their factories
/// while they load; a host then lists them and asks them for objects.
class VLM_CORE_API PluginLister {
public:
  static PluginLister& instance();
  /// Keeps the factory, under the name of an object it makes without context.
  /// A second factory for a name already taken is refused and noted.
  static void registerPlugin(FactoryInterface* factory);

  /// Names in registration order.
  std::vector<std::string> availablePlugins() const;
  bool pluginExists(const std::string& name) const;
  /// The object made at registration, for identity and parameters; nullptr if unknown.
  const Plugin* pluginInformation(const std::string& name) const;
  /// A new object that the caller owns; nullptr if the name is unknown.
  Plugin* getPluginObject(const std::string& name, PluginContext* context) const;
  /// What went wrong while registering, oldest first; cleared by the call.
  std::vector<std::string> takeMessages();

private:
  PluginLister() = default;
  struct Entry {
    std::string name;
    FactoryInterface* factory;
    std::unique_ptr<Plugin> information;
  };
  const Entry* find(const std::string& name) const;

  std::vector<Entry> _entries;
  std::vector<std::string> _messages;
};

}  // namespace vlm

#endif
