// The C++ personality routine, for the C++ runtime objects linked into the
// DLL (std::from_chars of <charconv>): their unwind tables name it, though
// the link drops the tables (discard_unwind.ld).
// Nothing in the DLL can throw: the plug-in is built without exceptions and
// the runtime's throwing and unwinding code is not linked in, so no unwinder
// ever calls this. Defining it here keeps the runtime's exception support,
// and the threading library that support needs, out of the DLL.
#include <unwind.h>

extern "C" _Unwind_Reason_Code __gxx_personality_v0(int, _Unwind_Action, _Unwind_Exception_Class,
                                                    _Unwind_Exception *, _Unwind_Context *) {
  return _URC_FATAL_PHASE1_ERROR;
}
