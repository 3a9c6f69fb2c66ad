// Loading the three host libraries from a folder by their platform names and
// resolving every service the plug-in imports, as the plug-in's loader would.
#ifndef KYGX_HOSTCHECK_HOST_LIBRARIES_H
#define KYGX_HOSTCHECK_HOST_LIBRARIES_H

#include <array>
#include <string>

#include "report.h"
#include "services.h"

namespace hostcheck {

// The file name of a host library on this platform ("KyUtil.dll" or
// "libKyUtil.so").
std::string libraryFileName(Library library);

class HostLibraries {
 public:
  // Loads the libraries from `folder` in Library order and resolves every
  // service of those that loaded: one report line for each library and each
  // such service. The libraries stay loaded for the life of the process.
  void load(const std::string &folder, Report &report);

  // True when every library loaded and every service resolved.
  bool complete() const;

  // The libraries that did not load, as "KyUtil, KyUtOM"; "" when all did.
  // Their services get no line of their own.
  const std::string &unloaded() const { return unloaded_; }

  // The address of a resolved service; null when it did not resolve.
  void *address(Service service) const { return addresses_[indexOf(service)]; }

 private:
  std::array<void *, kLibraryCount> handles_{};
  std::array<void *, kServiceCount> addresses_{};
  std::string unloaded_;
};

}  // namespace hostcheck

#endif  // KYGX_HOSTCHECK_HOST_LIBRARIES_H
