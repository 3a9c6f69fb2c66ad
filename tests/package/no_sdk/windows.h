/* The few declarations of the Windows SDK that the package's hosts use, for
 * their MSVC-target build here, which has no SDK: the cross C library's
 * headers stand in for the rest. */
#ifndef KYGX_PACKAGE_NO_SDK_WINDOWS_H
#define KYGX_PACKAGE_NO_SDK_WINDOWS_H

#include <stdint.h>

typedef struct HINSTANCE__ *HMODULE;
typedef intptr_t(__stdcall *FARPROC)(void);

__declspec(dllimport) HMODULE __stdcall GetModuleHandleA(const char *name);
__declspec(dllimport) HMODULE __stdcall LoadLibraryA(const char *name);
__declspec(dllimport) FARPROC __stdcall GetProcAddress(HMODULE module, const char *name);

#define MAKEINTRESOURCEA(i) ((const char *)(uintptr_t)(unsigned short)(i))

#endif
