#include "host_libraries.h"

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#include <unistd.h>
#endif

namespace hostcheck {

namespace {

// What a load failure means and what to do, as docs/host-check.md gives it.
struct LoadFailure {
  std::string detail;
  const char *fix = "";
};

constexpr const char *kFixNotFound = "copy the host's library into the folder";
constexpr const char *kFixOther = "check that the file is the host's own library";

#ifdef _WIN32
constexpr char kSeparator = '\\';
constexpr bool kStdcallNames = sizeof(void *) == 4;

// The loader's error code in words; the code stays in brackets for searches.
LoadFailure explainLoadError(DWORD code) {
  const std::string number = " (error " + std::to_string(code) + ")";
  switch (code) {
    case ERROR_MOD_NOT_FOUND:  // the file is there: a DLL it imports is not
      return {"a library it needs is missing" + number, "put the DLLs it imports into the folder"};
    case ERROR_BAD_EXE_FORMAT:
      return {"not a 32-bit Windows DLL (a 64-bit one, or no DLL at all)" + number,
              "use the host's 32-bit build of it"};
    case ERROR_PROC_NOT_FOUND:
      return {"a library it needs lacks a function it imports" + number,
              "put the DLLs of the same host build into the folder"};
    case ERROR_DLL_INIT_FAILED:
      return {"its start-up code failed" + number, kFixOther};
    default:
      return {"cannot be loaded" + number, kFixOther};
  }
}

bool fileExists(const char *path) {
  return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES;
}

// Loads by full path; LOAD_WITH_ALTERED_SEARCH_PATH makes the library's own
// imports look in its folder first, as the host's folder would be.
void *openLibrary(const std::string &path, LoadFailure &failure) {
  char full[MAX_PATH];
  const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  const char *use = length > 0 && length < sizeof full ? full : path.c_str();
  HMODULE module = LoadLibraryExA(use, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr) {
    const DWORD code = GetLastError();
    failure = fileExists(use) ? explainLoadError(code)
                              : LoadFailure{"not found in the folder", kFixNotFound};
  }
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
constexpr bool kStdcallNames = false;

// dlerror's text, sorted into the cases the page explains.
LoadFailure explainLoadError(const std::string &path, const std::string &why) {
  if (why.find("wrong ELF class") != std::string::npos ||
      why.find("invalid ELF header") != std::string::npos ||
      why.find("file too short") != std::string::npos) {
    return {"not a library for this platform: " + why, "use the host's build for this platform"};
  }
  const std::size_t missing = why.find(": cannot open shared object file");
  if (missing != std::string::npos && why.compare(0, missing, path) != 0) {
    return {"a library it needs is missing: " + why.substr(0, missing),
            "put the libraries it needs on LD_LIBRARY_PATH"};
  }
  return {why, kFixOther};
}

void *openLibrary(const std::string &path, LoadFailure &failure) {
  // A name without a slash would be searched on the library path only.
  const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  void *handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char *why = dlerror();
    if (access(file.c_str(), F_OK) != 0) {
      failure = {"not found in the folder", kFixNotFound};
    } else {
      failure = explainLoadError(file, why != nullptr ? why : "cannot be loaded");
    }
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

// The name under which the library exports the service instead of its
// plain one, or "" for none: with the leading underscore of C names and, on
// 32-bit Windows, with the __stdcall decoration (Name@8, _Name@8).
std::string decoratedExport(void *handle, Service service) {
  std::string underscored("_");
  underscored.append(serviceName(service));
  if (findSymbol(handle, underscored.c_str()) != nullptr) return underscored;
  if (!kStdcallNames) return "";
  std::string stdcall(underscored);
  stdcall.append("@").append(std::to_string(serviceArgumentBytes(service)));
  for (const char *name : {stdcall.c_str() + 1, stdcall.c_str()}) {
    if (findSymbol(handle, name) != nullptr) return name;
  }
  return "";
}

constexpr const char *kFixExportName = "export every service by its plain name (a .def file)";

}  // namespace

std::string libraryFileName(Library library) {
#ifdef _WIN32
  return std::string(libraryName(library)) + ".dll";
#else
  return "lib" + std::string(libraryName(library)) + ".so";
#endif
}

void HostLibraries::load(const std::string &folder, Report &report) {
  for (std::size_t l = 0; l < kLibraryCount; ++l) {
    const auto library = static_cast<Library>(l);
    const std::string path = joinPath(folder, libraryFileName(library));
    LoadFailure failure;
    handles_[l] = openLibrary(path, failure);
    const std::string name = std::string("load ") + libraryName(library) + " from " + path;
    if (handles_[l] == nullptr) {
      if (!unloaded_.empty()) unloaded_ += ", ";
      unloaded_ += libraryName(library);
      report.fail(name, failure.detail, failure.fix);
    } else {
      report.ok(name);
    }
  }
  for (std::size_t s = 0; s < kServiceCount; ++s) {
    const auto service = static_cast<Service>(s);
    const Library library = serviceLibrary(service);
    void *handle = handles_[indexOf(library)];
    if (handle == nullptr) continue;  // one line for all of them: see unloaded()
    const std::string name = std::string(libraryName(library)) + " exports " + serviceName(service);
    addresses_[s] = findSymbol(handle, serviceName(service));
    if (addresses_[s] != nullptr) {
      report.ok(name);
      continue;
    }
    const std::string decorated = decoratedExport(handle, service);
    report.fail(name,
                decorated.empty() ? "no export of that name"
                                  : "exported only under the decorated name " + decorated,
                kFixExportName);
  }
}

bool HostLibraries::complete() const {
  return unloaded_.empty() && std::all_of(addresses_.begin(), addresses_.end(),
                                          [](void *address) { return address != nullptr; });
}

}  // namespace hostcheck
