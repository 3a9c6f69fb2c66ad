// The plug-in as the host meets it on 32-bit Windows: loaded with
// LoadLibrary, its functions found by name and by ordinal with
// GetProcAddress, and called through those pointers. This program does not
// link against the plug-in's import library.
#include <windows.h>

#include <cstdint>
#include <cstring>

#include "kygfxutil.h"
#include "note_dump.h"

// The host's record layouts are checked in their headers for 32-bit targets
// only; this is one, so those checks ran when the headers above compiled.
static_assert(UINTPTR_MAX == 0xFFFFFFFFu, "the layout checks of the host records apply");
static_assert(sizeof(NoteItem) == 20 && sizeof(RmtMsg) == 32, "32-bit record layouts");

namespace kygx::test {
namespace {

constexpr const char *kPluginFile = "KyGfxUtil.dll";

struct Export {
  const char *name;
  WORD ordinal;
};

// The host's table of the plug-in's functions.
constexpr Export kExports[] = {
    {"KyGxNoteAddItem", 1},       {"KyGxNoteInit", 2},         {"KyGxNoteSave", 3},
    {"KyGxNoteLoad", 4},          {"KyGxNoteInquireDraw", 5},  {"KyGxNoteFreeListElem", 6},
    {"KyGxNoteListCmp", 7},       {"KyGxNoteListFree", 8},     {"KyGxNoteRetrieve", 10},
    {"KyGxNoteSupressLabel", 11}, {"KyGxNoteUpdateEpoch", 12}, {"KyNoteNewRmtMsgHdlr", 13},
    {"KyGxNoteOldLoad", 14},
};

// Converts what GetProcAddress returns to the export's own pointer type (by
// way of the generic function pointer type, which converts to any other).
template <typename Fn>
Fn as(FARPROC proc) {
  return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(proc));
}

// The plug-in loaded for one test and unloaded after it; stand-in blocks are
// counted across, as the plug-in shares the stand-in DLLs with this program.
class LoadedPlugin : public LeakCheckedTest {
 protected:
  void SetUp() override {
    LeakCheckedTest::SetUp();
    module_ = LoadLibraryA(kPluginFile);
    ASSERT_NE(module_, nullptr) << "LoadLibrary failed, error " << GetLastError();
  }
  void TearDown() override {
    if (module_ != nullptr) {
      EXPECT_NE(FreeLibrary(module_), 0);
    }
    LeakCheckedTest::TearDown();
  }

  FARPROC byName(const char *name) const { return GetProcAddress(module_, name); }
  FARPROC byOrdinal(WORD ordinal) const {
    return GetProcAddress(module_, MAKEINTRESOURCEA(ordinal));
  }

  HMODULE module_ = nullptr;
};

TEST_F(LoadedPlugin, ResolvesEachExportByNameAndOrdinalToOneAddress) {
  for (const Export &e : kExports) {
    SCOPED_TRACE(e.name);
    FARPROC named = byName(e.name);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named, byOrdinal(e.ordinal));
  }
}

TEST_F(LoadedPlugin, ResolvesNothingElse) {
  EXPECT_EQ(byOrdinal(9), nullptr) << "ordinal 9 is not assigned";
  EXPECT_EQ(byOrdinal(15), nullptr);
  // Decorated and internal names, and the one-p spelling's neighbour.
  for (const char *name : {"KyGxNoteAddItem@16", "_KyGxNoteAddItem@16", "_KyGxNoteInit",
                           "KyGxNoteSuppressLabel", "DllMain", "DllMain@12"}) {
    EXPECT_EQ(byName(name), nullptr) << name;
  }
}

TEST_F(LoadedPlugin, DrivesNoteListThroughResolvedPointers) {
  auto init = as<decltype(&KyGxNoteInit)>(byOrdinal(2));
  auto addItem = as<decltype(&KyGxNoteAddItem)>(byName("KyGxNoteAddItem"));
  auto listCmp = as<decltype(&KyGxNoteListCmp)>(byOrdinal(7));
  auto freeElem = as<decltype(&KyGxNoteFreeListElem)>(byName("KyGxNoteFreeListElem"));
  auto listFree = as<decltype(&KyGxNoteListFree)>(byOrdinal(8));
  ASSERT_TRUE(init && addItem && listCmp && freeElem && listFree);

  NoteList list = init();
  ASSERT_NE(list, nullptr);
  int32_t error = 77;
  NoteItem *first = addItem(nullptr, list, 0, &error);
  NoteItem *second = addItem(nullptr, list, 0, &error);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(error, 0);
  EXPECT_EQ(dumpNotes(list),
            "#1 s=0 l=0 m=null i=null\n"
            "#2 s=0 l=0 m=null i=null\n");
  EXPECT_EQ(listCmp(first, second), -1);
  EXPECT_EQ(listCmp(second, first), 1);
  EXPECT_EQ(listCmp(first, first), 0);

  // The release callback frees a note with its message, in or out of a list.
  auto *loose = static_cast<NoteItem *>(KyUtMemAlloc(1, sizeof(NoteItem), &error));
  ASSERT_NE(loose, nullptr);
  loose->message = KyUtMemAllocText(1, 6, &error);
  ASSERT_NE(loose->message, nullptr);
  std::memcpy(loose->message, "loose", 6);
  freeElem(loose, &error);
  EXPECT_EQ(error, 0);

  EXPECT_EQ(listFree(list, &error), 0);
  EXPECT_EQ(error, 0);
}

}  // namespace
}  // namespace kygx::test
