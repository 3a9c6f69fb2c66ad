// The Windows DLL's entry point, which the loader calls directly: the DLL is
// linked without the C runtime's DLL start-up code, which would give it a TLS
// directory (and Windows keeps thread notifications on for a DLL with static
// TLS). On process attach it turns off thread attach and detach
// notifications and does nothing else.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  (void)reserved;
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
  return TRUE;
}
