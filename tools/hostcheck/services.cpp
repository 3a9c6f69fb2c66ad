#include "services.h"

#include <array>
#include <cstdint>

#include "ky_host.h"

namespace hostcheck {

namespace {

struct ServiceEntry {
  Service service;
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

// One entry from the service's declaration in host/ (its type only: the
// probe links no host library).
#define KYHC_SERVICE(name, library) \
  { Service::name, #name, Library::library, StackBytes<decltype(&::name)>::value }

// In the order of the enumeration; checked below.
constexpr std::array<ServiceEntry, kServiceCount> kServices = {{
    KYHC_SERVICE(KyUtMemAlloc, KyUtMem),          KYHC_SERVICE(KyUtMemAllocText, KyUtMem),
    KYHC_SERVICE(KyUtMemFree, KyUtMem),           KYHC_SERVICE(KyUtMemForget, KyUtMem),
    KYHC_SERVICE(KyUtListCreate, KyUtil),         KYHC_SERVICE(KyUtListAdd, KyUtil),
    KYHC_SERVICE(KyUtListCount, KyUtil),          KYHC_SERVICE(KyUtListFind, KyUtil),
    KYHC_SERVICE(KyUtListRemove, KyUtil),         KYHC_SERVICE(KyUtListClear, KyUtil),
    KYHC_SERVICE(KyUtListFree, KyUtil),           KYHC_SERVICE(KyUtListRewind, KyUtil),
    KYHC_SERVICE(KyUtListNext, KyUtil),           KYHC_SERVICE(KyUtListApply, KyUtil),
    KYHC_SERVICE(KyUtIntervalFree, KyUtil),       KYHC_SERVICE(KyUtIntervalCmp, KyUtil),
    KYHC_SERVICE(KyUtIntervalShiftEpoch, KyUtil), KYHC_SERVICE(KyUtTimeInIntervals, KyUtil),
    KYHC_SERVICE(KyUtTextToTime, KyUtil),         KYHC_SERVICE(KyUtReadRestOfLine, KyUtil),
    KYHC_SERVICE(KyUtAnimState, KyUtil),          KYHC_SERVICE(KyUtOMSendMsg, KyUtOM),
    KYHC_SERVICE(KyUtOMRedrawKey, KyUtOM),
}};
#undef KYHC_SERVICE

constexpr bool inEnumOrder() {
  for (std::size_t i = 0; i < kServices.size(); ++i) {
    if (indexOf(kServices[i].service) != i) return false;
  }
  return true;
}
static_assert(inEnumOrder(), "kServices follows the order of Service");
static_assert(indexOf(Service::KyUtOMRedrawKey) + 1 == kServiceCount, "kServiceCount");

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
