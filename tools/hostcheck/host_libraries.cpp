#include "host_libraries.h"

#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace hostcheck {

namespace {

#ifdef _WIN32
constexpr char kSeparator = '\\';

// Loads by full path; LOAD_WITH_ALTERED_SEARCH_PATH makes the library's own
// imports look in its folder first, as the host's folder would be.
void *openLibrary(const std::string &path, std::string &detail) {
  char full[MAX_PATH];
  const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  const char *use = length > 0 && length < sizeof full ? full : path.c_str();
  HMODULE module = LoadLibraryExA(use, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr) detail = "cannot be loaded (error " + std::to_string(GetLastError()) + ")";
  return static_cast<void *>(module);
}

// The bits of the procedure address, copied: FARPROC converts to no data
// pointer portably.
void *findSymbol(void *handle, const char *name) {
  const FARPROC symbol = GetProcAddress(static_cast<HMODULE>(handle), name);
  void *address = nullptr;
  static_assert(sizeof address == sizeof symbol, "procedure and data pointers have one width");
  std::memcpy(&address, &symbol, sizeof address);
  return address;
}
#else
constexpr char kSeparator = '/';

void *openLibrary(const std::string &path, std::string &detail) {
  // A name without a slash would be searched on the library path only.
  const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  void *handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char *why = dlerror();
    detail = why != nullptr ? why : "cannot be loaded";
  }
  return handle;
}

void *findSymbol(void *handle, const char *name) {
  return dlsym(handle, name);
}
#endif

std::string joinPath(const std::string &folder, const std::string &file) {
  if (folder.empty()) return file;
  const char last = folder.back();
  if (last == '/' || last == kSeparator) return folder + file;
  return folder + kSeparator + file;
}

}  // namespace

std::string libraryFileName(Library library) {
#ifdef _WIN32
  return std::string(libraryName(library)) + ".dll";
#else
  return "lib" + std::string(libraryName(library)) + ".so";
#endif
}

void HostLibraries::load(const std::string &folder, Report &report) {
  complete_ = true;
  for (std::size_t l = 0; l < kLibraryCount; ++l) {
    const auto library = static_cast<Library>(l);
    const std::string path = joinPath(folder, libraryFileName(library));
    std::string detail;
    handles_[l] = openLibrary(path, detail);
    const std::string name = std::string("load ") + libraryName(library) + " from " + path;
    if (handles_[l] == nullptr) {
      complete_ = false;
      report.fail(name, detail);
    } else {
      report.ok(name);
    }
  }
  for (std::size_t s = 0; s < kServiceCount; ++s) {
    const auto service = static_cast<Service>(s);
    const Library library = serviceLibrary(service);
    const std::string name = std::string(libraryName(library)) + " exports " + serviceName(service);
    void *handle = handles_[indexOf(library)];
    if (handle == nullptr) {
      report.skip(name, std::string(libraryName(library)) + " did not load");
      continue;
    }
    addresses_[s] = findSymbol(handle, serviceName(service));
    if (addresses_[s] == nullptr) {
      complete_ = false;
      report.fail(name, "no export of that name");
    } else {
      report.ok(name);
    }
  }
}

}  // namespace hostcheck
