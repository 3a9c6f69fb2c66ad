// Calls of the resolved host services. Each call goes through the service's
// pointer type (<name>Fn of kygfxutil_host.h), so arguments convert as they
// would in the plug-in; on 32-bit Windows it goes through the stack thunk, and the bytes
// each service popped are recorded.
#ifndef KYGX_HOSTCHECK_HOST_CALLS_H
#define KYGX_HOSTCHECK_HOST_CALLS_H

#include <array>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "host_libraries.h"
#include "ky_host.h"
#include "services.h"
#include "stack_call.h"

namespace hostcheck {

// What the stack pointer showed over the calls of one service.
struct PopRecord {
  uint32_t calls = 0;
  uint32_t wrongCalls = 0;     // calls that popped other than argumentBytes
  uint32_t argumentBytes = 0;  // what a __stdcall service pops
  int64_t lastWrongPop = 0;    // the bytes popped by the last wrong call
  void observe(uint32_t arguments, int32_t espDelta) {
    ++calls;
    argumentBytes = arguments;
    if (espDelta != 0) {
      ++wrongCalls;
      lastWrongPop = int64_t{arguments} + espDelta;  // 64 bits: a wild delta cannot overflow
    }
  }
};

// Function pointer `To` from the bits of `address` (a data pointer from the
// loader): neither converts to the other portably.
template <typename To>
To functionFrom(void *address) {
  static_assert(sizeof(To) == sizeof address, "procedure and data pointers have one width");
  To function;
  std::memcpy(&function, &address, sizeof function);
  return function;
}

template <typename Fn>
struct ServiceCall;

// One service bound to its address and its record; called with the
// service's own parameter types, so arguments convert where they are written.
template <typename R, typename... A>
struct ServiceCall<R(KY_CALL *)(A...)> {
  void *address;
  PopRecord &record;

#if KYHC_STACK_CHECK
  static constexpr uint32_t kWords = ((static_cast<uint32_t>(sizeof(A) + 3) / 4) + ... + 0);

  template <typename T>
  static void pack(uint32_t *words, uint32_t &at, const T &value) {
    static_assert(sizeof(T) % 4 == 0, "arguments are whole stack words");
    std::memcpy(words + at, &value, sizeof value);
    at += static_cast<uint32_t>(sizeof value / 4);
  }

  R operator()(A... args) const {
    uint32_t words[kWords > 0 ? kWords : 1] = {};
    uint32_t at = 0;
    (pack(words, at, args), ...);
    static_cast<void>(at);  // a service without arguments packs none
    KyhcStackCall call{};
    call.wantsFloat = std::is_floating_point_v<R> ? 1u : 0u;
    kyhc_stack_call(address, words, kWords, &call);
    record.observe(kWords * 4, call.espDelta);
    if constexpr (std::is_floating_point_v<R>) {
      return static_cast<R>(call.st0);
    } else if constexpr (!std::is_void_v<R>) {
      static_assert(sizeof(R) == sizeof call.eax, "results come back in EAX");
      R result;
      std::memcpy(&result, &call.eax, sizeof result);
      return result;
    }
  }
#else
  R operator()(A... args) const {
    return functionFrom<R(KY_CALL *)(A...)>(address)(args...);
  }
#endif
};

class HostCalls {
 public:
  explicit HostCalls(const HostLibraries &libraries) : libraries_(libraries) {}

  // The service, whose pointer type is Fn (KyUtListAddFn), ready to be
  // called; the service must have resolved.
  template <typename Fn>
  ServiceCall<Fn> service(Service service) {
    return {libraries_.address(service), pops_[indexOf(service)]};
  }

  // The service's address as a function pointer of type Fn, for handing to
  // another service (a release, compare or applied function).
  template <typename Fn>
  Fn pointer(Service service) const {
    return functionFrom<Fn>(libraries_.address(service));
  }

  const PopRecord &pops(Service service) const { return pops_[indexOf(service)]; }

 private:
  const HostLibraries &libraries_;
  std::array<PopRecord, kServiceCount> pops_{};
};

}  // namespace hostcheck

// Calls host service NAME with its pointer type: KYHC_CALL(host, KyUtListAdd, e, l, &error).
#define KYHC_CALL(host, name, ...) \
  (host).service<::name##Fn>(::hostcheck::Service::name)(__VA_ARGS__)

#endif  // KYGX_HOSTCHECK_HOST_CALLS_H
