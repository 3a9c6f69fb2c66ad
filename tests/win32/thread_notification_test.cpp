// Thread notifications of the loaded plug-in: once LoadLibrary has run its
// process-attach entry, the loader's entry for the DLL carries the "no thread
// calls" flag, and a host thread that starts and ends reaches the DLL's entry
// point not at all. The entry is watched without any export of the plug-in:
// the loader's record of the DLL is found in its module list, and the entry
// point that record names is replaced for the test by one that counts the
// calls and forwards them.
#include <windows.h>
#include <winternl.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace {

constexpr const char *kPluginFile = "KyGfxUtil.dll";

// The loader's flag for a DLL whose thread notifications are off.
constexpr ULONG kNoThreadCalls = 0x00040000;

// The loader's per-module record on 32-bit Windows (and Wine): the fields up
// to Flags, which winternl.h leaves unnamed.
struct LoaderEntry {
  LIST_ENTRY inLoadOrder;
  LIST_ENTRY inMemoryOrder;
  LIST_ENTRY inInitializationOrder;
  void *dllBase;
  void *entryPoint;
  ULONG sizeOfImage;
  UNICODE_STRING fullDllName;
  UNICODE_STRING baseDllName;
  ULONG flags;
};
static_assert(offsetof(LoaderEntry, dllBase) == 24 && offsetof(LoaderEntry, flags) == 52,
              "the 32-bit layout of the loader's module record");

// The loader's record of the module loaded at `base`, from the process's
// module list in memory order; null when it is not listed.
LoaderEntry *loaderEntry(HMODULE base) {
  PROCESS_BASIC_INFORMATION process = {};
  if (NtQueryInformationProcess(GetCurrentProcess(), ProcessBasicInformation, &process,
                                sizeof process, nullptr) != 0) {
    return nullptr;
  }
  const PEB_LDR_DATA *ldr = process.PebBaseAddress->Ldr;
  const LIST_ENTRY *head = &ldr->InMemoryOrderModuleList;
  for (LIST_ENTRY *link = head->Flink; link != head; link = link->Flink) {
    auto *entry = reinterpret_cast<LoaderEntry *>(reinterpret_cast<char *>(link) -
                                                  offsetof(LoaderEntry, inMemoryOrder));
    if (entry->dllBase == base) return entry;
  }
  return nullptr;
}

using EntryPoint = BOOL(WINAPI *)(HINSTANCE, DWORD, LPVOID);

// The DLL's own entry point and the calls of the one that stands in for it.
EntryPoint pluginEntry = nullptr;
LONG entryCalls[DLL_PROCESS_DETACH + 4] = {};  // by reason, 0 to 3

BOOL WINAPI countingEntry(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason < sizeof entryCalls / sizeof entryCalls[0]) InterlockedIncrement(&entryCalls[reason]);
  return pluginEntry(instance, reason, reserved);
}

DWORD WINAPI hostThread(LPVOID) {
  return 0;
}

TEST(ThreadNotifications, AreOffOnceThePluginIsLoaded) {
  HMODULE plugin = LoadLibraryA(kPluginFile);
  ASSERT_NE(plugin, nullptr) << "LoadLibrary failed, error " << GetLastError();
  LoaderEntry *entry = loaderEntry(plugin);
  ASSERT_NE(entry, nullptr) << "the DLL is not in the loader's module list";
  EXPECT_NE(entry->flags & kNoThreadCalls, 0u)
      << "the loader still sends the DLL thread notifications (flags 0x" << std::hex << entry->flags
      << ")";

  // Watch the entry point while a host thread starts and ends.
  std::memcpy(&pluginEntry, &entry->entryPoint, sizeof pluginEntry);
  EntryPoint watcher = countingEntry;
  std::memcpy(&entry->entryPoint, &watcher, sizeof watcher);
  HANDLE thread = CreateThread(nullptr, 0, hostThread, nullptr, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  CloseHandle(thread);
  std::memcpy(&entry->entryPoint, &pluginEntry, sizeof pluginEntry);
  EXPECT_EQ(entryCalls[DLL_THREAD_ATTACH], 0);
  EXPECT_EQ(entryCalls[DLL_THREAD_DETACH], 0);

  // The DLL asked for it at process attach, so asking again succeeds too (a
  // DLL with static TLS is refused).
  EXPECT_NE(DisableThreadLibraryCalls(plugin), 0) << "error " << GetLastError();
  EXPECT_NE(FreeLibrary(plugin), 0);
}

}  // namespace
