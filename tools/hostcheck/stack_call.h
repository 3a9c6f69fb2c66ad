// Calling a host service on 32-bit Windows through a thunk that compares the
// stack pointer before the arguments are pushed with the one after the call
// returns, and then restores it, so that a service that pops too much or too
// little is seen and does not derail the probe.
#ifndef KYGX_HOSTCHECK_STACK_CALL_H
#define KYGX_HOSTCHECK_STACK_CALL_H

#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define KYHC_STACK_CHECK 1
#else
#define KYHC_STACK_CHECK 0
#endif

extern "C" {

// What one call through kyhc_stack_call saw. The thunk reads wantsFloat and
// writes the rest; the offsets are the thunk's.
struct KyhcStackCall {
  uint32_t eax;         // offset 0: an integer or pointer result
  uint32_t edx;         // offset 4
  double st0;           // offset 8: a double result, when wantsFloat
  int32_t espDelta;     // offset 16: the stack pointer after the call less before the arguments
  uint32_t wantsFloat;  // offset 20: nonzero when the service returns a double
};

#if KYHC_STACK_CHECK
// Pushes words[count - 1] .. words[0] (so words[0] is the first argument),
// calls `function`, and fills `call`. A __stdcall service leaves espDelta 0.
void kyhc_stack_call(const void *function, const uint32_t *words, uint32_t count,
                     KyhcStackCall *call);
#endif
}

#endif  // KYGX_HOSTCHECK_STACK_CALL_H
