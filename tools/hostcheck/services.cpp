#include "services.h"

#include <array>
#include <cstdint>
#include <type_traits>

namespace hostcheck {

namespace {

struct ServiceEntry {
  const char *name;
  Library library;
  uint32_t argumentBytes;
};

// What a __stdcall function of type Fn pops: each argument in whole 4-byte
// stack words, as a compiler decorates its name (Name@bytes).
template <typename Fn>
struct StackBytes;
template <typename R, typename... A>
struct StackBytes<R(KY_CALL *)(A...)> {
  static constexpr uint32_t value = ((static_cast<uint32_t>(sizeof(A) + 3) / 4 * 4) + ... + 0);
};

// Each service's declaration has the pointer type the header gives it, the
// type the probe calls it through (it links no host library).
#define KYHC_SERVICE_HAS_ITS_TYPE(name, library) \
  static_assert(std::is_same_v<decltype(&::name), ::name##Fn>, #name " matches " #name "Fn");
KYGX_FOR_EACH_HOST_SERVICE(KYHC_SERVICE_HAS_ITS_TYPE)
#undef KYHC_SERVICE_HAS_ITS_TYPE

// One entry per service, in the order of Service.
#define KYHC_SERVICE(name, library) {#name, Library::library, StackBytes<::name##Fn>::value},
constexpr std::array<ServiceEntry, kServiceCount> kServices = {
    {KYGX_FOR_EACH_HOST_SERVICE(KYHC_SERVICE)}};
#undef KYHC_SERVICE

constexpr std::array<const char *, kLibraryCount> kLibraryNames = {"KyUtMem", "KyUtil", "KyUtOM"};

}  // namespace

const char *libraryName(Library library) {
  return kLibraryNames[indexOf(library)];
}

const char *serviceName(Service service) {
  return kServices[indexOf(service)].name;
}

Library serviceLibrary(Service service) {
  return kServices[indexOf(service)].library;
}

uint32_t serviceArgumentBytes(Service service) {
  return kServices[indexOf(service)].argumentBytes;
}

}  // namespace hostcheck
