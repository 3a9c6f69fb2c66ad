// The host services the plug-in imports, by the names it imports them by,
// and the library of each: the list of kygfxutil_host.h
// (KYGX_FOR_EACH_HOST_SERVICE), so that the probe checks every service the
// header declares and no other.
#ifndef KYGX_HOSTCHECK_SERVICES_H
#define KYGX_HOSTCHECK_SERVICES_H

#include <cstddef>
#include <cstdint>

#include "ky_host.h"

namespace hostcheck {

// The three host libraries, in the order they are loaded: KyUtil imports
// KyUtMem, so KyUtMem is loaded first and KyUtil's import finds it.
enum class Library { KyUtMem, KyUtil, KyUtOM };
constexpr std::size_t kLibraryCount = 3;

// Every service the plug-in imports, in the header's order; the enumerator
// is the service's name.
#define KYHC_SERVICE_ENUMERATOR(name, library) name,
enum class Service { KYGX_FOR_EACH_HOST_SERVICE(KYHC_SERVICE_ENUMERATOR) };
#undef KYHC_SERVICE_ENUMERATOR

// The number of services (23).
#define KYHC_ONE_SERVICE(name, library) +1
constexpr std::size_t kServiceCount = 0 KYGX_FOR_EACH_HOST_SERVICE(KYHC_ONE_SERVICE);
#undef KYHC_ONE_SERVICE

// The library's name as the report gives it ("KyUtil").
const char *libraryName(Library library);

// The service's exported name and the library that exports it.
const char *serviceName(Service service);
Library serviceLibrary(Service service);

// The bytes of its arguments on the stack, which a __stdcall service pops and
// its decorated name gives (KyUtListCount@8).
uint32_t serviceArgumentBytes(Service service);

// The index of a service or library in tables of kServiceCount or
// kLibraryCount entries.
constexpr std::size_t indexOf(Service service) {
  return static_cast<std::size_t>(service);
}
constexpr std::size_t indexOf(Library library) {
  return static_cast<std::size_t>(library);
}

}  // namespace hostcheck

#endif  // KYGX_HOSTCHECK_SERVICES_H
