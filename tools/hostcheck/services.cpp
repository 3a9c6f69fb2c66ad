#include "services.h"

#include <array>

namespace hostcheck {

namespace {

struct ServiceEntry {
  Service service;
  const char *name;
  Library library;
};

// In the order of the enumeration; checked below.
constexpr std::array<ServiceEntry, kServiceCount> kServices = {{
    {Service::KyUtMemAlloc, "KyUtMemAlloc", Library::KyUtMem},
    {Service::KyUtMemAllocText, "KyUtMemAllocText", Library::KyUtMem},
    {Service::KyUtMemFree, "KyUtMemFree", Library::KyUtMem},
    {Service::KyUtMemForget, "KyUtMemForget", Library::KyUtMem},
    {Service::KyUtListCreate, "KyUtListCreate", Library::KyUtil},
    {Service::KyUtListAdd, "KyUtListAdd", Library::KyUtil},
    {Service::KyUtListCount, "KyUtListCount", Library::KyUtil},
    {Service::KyUtListFind, "KyUtListFind", Library::KyUtil},
    {Service::KyUtListRemove, "KyUtListRemove", Library::KyUtil},
    {Service::KyUtListClear, "KyUtListClear", Library::KyUtil},
    {Service::KyUtListFree, "KyUtListFree", Library::KyUtil},
    {Service::KyUtListRewind, "KyUtListRewind", Library::KyUtil},
    {Service::KyUtListNext, "KyUtListNext", Library::KyUtil},
    {Service::KyUtListApply, "KyUtListApply", Library::KyUtil},
    {Service::KyUtIntervalFree, "KyUtIntervalFree", Library::KyUtil},
    {Service::KyUtIntervalCmp, "KyUtIntervalCmp", Library::KyUtil},
    {Service::KyUtIntervalShiftEpoch, "KyUtIntervalShiftEpoch", Library::KyUtil},
    {Service::KyUtTimeInIntervals, "KyUtTimeInIntervals", Library::KyUtil},
    {Service::KyUtTextToTime, "KyUtTextToTime", Library::KyUtil},
    {Service::KyUtReadRestOfLine, "KyUtReadRestOfLine", Library::KyUtil},
    {Service::KyUtAnimState, "KyUtAnimState", Library::KyUtil},
    {Service::KyUtOMSendMsg, "KyUtOMSendMsg", Library::KyUtOM},
    {Service::KyUtOMRedrawKey, "KyUtOMRedrawKey", Library::KyUtOM},
}};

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

}  // namespace hostcheck
