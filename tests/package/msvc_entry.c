/* The entry of the package's MSVC-target hosts, linked here without the C
 * runtime's start-up code (no SDK, no MSVC libraries): it runs main and ends
 * the process with its status. The runtime DLLs initialise themselves. */
int main(void);

/* The marker that code using floating point references and MSVC's start-up
 * library defines. */
int _fltused = 0;
__declspec(dllimport) void __stdcall ExitProcess(unsigned status);
void __cdecl packageHostEntry(void);

void __cdecl packageHostEntry(void) {
  ExitProcess((unsigned)main());
}
