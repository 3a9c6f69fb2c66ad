// Loading the plug-in library at run time and resolving its exports.
#ifndef NOTEHOST_PLUGIN_LOADER_H
#define NOTEHOST_PLUGIN_LOADER_H

#include <string>

#include "plugin_api.h"

namespace notehost {

// The file name of the plug-in as the build names it (KyGfxUtil.so, .dll).
std::string pluginFileName();

// A loaded plug-in library; unloads it when destroyed.
class PluginLibrary {
 public:
  PluginLibrary() = default;
  PluginLibrary(const PluginLibrary &) = delete;
  PluginLibrary &operator=(const PluginLibrary &) = delete;
  ~PluginLibrary();

  // Loads the library at `path` and resolves every export the header lists,
  // by name.
  // On failure returns false with `problem` naming the library or the first
  // export that is missing; nothing stays loaded then.
  bool load(const std::string &path, std::string &problem);

  // The resolved exports; valid after a successful load.
  const PluginApi &api() const { return api_; }

 private:
  void *handle_ = nullptr;
  PluginApi api_;
};

}  // namespace notehost

#endif  // NOTEHOST_PLUGIN_LOADER_H
