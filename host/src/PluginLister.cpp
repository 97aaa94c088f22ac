/*
 * Keeps one process-wide register of plug-in factories under the names their plug-ins give
 * themselves. registerPlugin files a factory with one sample object that answers later questions
 * about the plug-in, while getPluginObject has the factory make a new object for a given context.
 * Refused registrations leave messages, which wait until takeMessages collects them.
 */
#include <vlm/PluginLister.h>

namespace vlm {

PluginLister& PluginLister::instance() {
  // Made on first use: libraries register while they load, in any order.
  static PluginLister lister;
  return lister;
}

void PluginLister::registerPlugin(FactoryInterface* factory) {
  PluginLister& lister = instance();
  if (!factory) return;
  // Made without a context, just to be asked its name and kept as the entry's information, so a
  // plug-in must bear construction with nullptr.
  std::unique_ptr<Plugin> information(factory->createPluginObject(nullptr));
  if (!information) {
    lister._messages.push_back("a factory made no plug-in object");
    return;
  }
  std::string name = information->name();
  // The first plug-in of a name stays; the later one's sample object is freed on return.
  if (lister.find(name)) {
    lister._messages.push_back("a plug-in named \"" + name + "\" is already registered");
    return;
  }
  lister._entries.push_back(Entry{name, factory, std::move(information)});
}

const PluginLister::Entry* PluginLister::find(const std::string& name) const {
  for (const Entry& entry : _entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

std::vector<std::string> PluginLister::availablePlugins() const {
  std::vector<std::string> names;
  names.reserve(_entries.size());
  for (const Entry& entry : _entries) names.push_back(entry.name);
  return names;
}

bool PluginLister::pluginExists(const std::string& name) const { return find(name) != nullptr; }

const Plugin* PluginLister::pluginInformation(const std::string& name) const {
  const Entry* entry = find(name);
  return entry ? entry->information.get() : nullptr;
}

Plugin* PluginLister::getPluginObject(const std::string& name, PluginContext* context) const {
  const Entry* entry = find(name);
  return entry ? entry->factory->createPluginObject(context) : nullptr;
}

std::vector<std::string> PluginLister::takeMessages() {
  std::vector<std::string> messages;
  // The swap empties the register's list, so a message is handed out once.
  messages.swap(_messages);
  return messages;
}

}  // namespace vlm
