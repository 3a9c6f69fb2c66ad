#include "plugin_loader.h"

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace notehost {

namespace {

#ifdef _WIN32
using Symbol = FARPROC;

void *openLibrary(const std::string &path, std::string &detail) {
  HMODULE module = LoadLibraryA(path.c_str());
  if (module == nullptr) detail = "error " + std::to_string(GetLastError());
  return reinterpret_cast<void *>(module);
}

Symbol findSymbol(void *handle, const char *name) {
  return GetProcAddress(static_cast<HMODULE>(handle), name);
}

void closeLibrary(void *handle) {
  FreeLibrary(static_cast<HMODULE>(handle));
}
#else
using Symbol = void *;

void *openLibrary(const std::string &path, std::string &detail) {
  // A name without a slash would be searched on the library path only.
  const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  void *handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char *why = dlerror();
    detail = why != nullptr ? why : "unknown error";
  }
  return handle;
}

Symbol findSymbol(void *handle, const char *name) {
  return dlsym(handle, name);
}

void closeLibrary(void *handle) {
  dlclose(handle);
}
#endif

// Resolves the export `name` into `function`; false when it is missing. The
// symbol's bits are copied, since neither a data pointer (dlsym) nor a
// generic procedure pointer (GetProcAddress) converts to it portably.
template <typename Fn>
bool resolve(void *handle, const char *name, Fn &function, std::string &missing) {
  const Symbol symbol = findSymbol(handle, name);
  if (symbol == nullptr) {
    missing = name;
    return false;
  }
  static_assert(sizeof function == sizeof symbol, "an export fits a symbol's size");
  std::memcpy(&function, &symbol, sizeof function);
  return true;
}

// Resolves every export of the header's list, in its order; false, with
// `missing` naming it, at the first one the library lacks.
bool resolveAll(void *handle, PluginApi &api, std::string &missing) {
#define NOTEHOST_RESOLVE(name) \
  if (!resolve(handle, #name, api.name, missing)) return false;
  KYGX_FOR_EACH_EXPORT(NOTEHOST_RESOLVE)
#undef NOTEHOST_RESOLVE
  return true;
}

}  // namespace

std::string pluginFileName() {
  return NOTEHOST_PLUGIN_FILE;
}

PluginLibrary::~PluginLibrary() {
  if (handle_ != nullptr) closeLibrary(handle_);
}

bool PluginLibrary::load(const std::string &path, std::string &problem) {
  std::string detail;
  void *handle = openLibrary(path, detail);
  if (handle == nullptr) {
    problem = "cannot load the plug-in " + path + ": " + detail;
    return false;
  }
  PluginApi api;
  std::string missing;
  if (!resolveAll(handle, api, missing)) {
    problem = "the plug-in " + path + " has no export " + missing;
    closeLibrary(handle);
    return false;
  }
  if (handle_ != nullptr) closeLibrary(handle_);
  handle_ = handle;
  api_ = api;
  return true;
}

}  // namespace notehost
