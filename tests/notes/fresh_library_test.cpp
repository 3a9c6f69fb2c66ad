// What a freshly loaded library answers before any retrieve; its own
// executable, so that no other test has retrieved a text first.
#include "kygfxutil.h"
#include "note_dump.h"

namespace kygx::test {
namespace {

TEST(NoteDisplayFresh, SupressLabelIsZeroBeforeAnyRetrieve) {
  EXPECT_EQ(KyGxNoteSupressLabel(), 0);
}

}  // namespace
}  // namespace kygx::test
