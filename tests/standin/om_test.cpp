// KyUtOM: recorded messages and redraw keys; the animation state.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "kystandin.h"
#include "note_dump.h"

namespace {

using OmTest = kygx::test::LeakCheckedTest;

TEST_F(OmTest, SentMessagesAreRecordedInOrder) {
  // Messages recorded earlier would shift the indexes used below.
  KyStandinClearSent();
  int objectA = 0, objectB = 0, payload = 0;
  int32_t error = 0;
  KyUtOMSendMsg(&objectA, KY_OM_SCOPE_OBJECT, "DrawGfx", nullptr, &error);
  KyUtOMSendMsg(&objectB, KY_OM_SCOPE_ANIMATION, "AnimUpdateGfx", &payload, &error);
  // The stored name is cut to its first 31 characters, which end after "Thirty". The scope 5 is
  // passed as a bare number.
  KyUtOMSendMsg(&objectA, 5, "AMessageNameFarLongerThanThirtyOneCharacters", nullptr, &error);
  EXPECT_EQ(error, 0);
  ASSERT_EQ(KyStandinSentCount(), 3u);
  const KyStandinSentMsg *first = KyStandinSent(0);
  const KyStandinSentMsg *second = KyStandinSent(1);
  EXPECT_EQ(first->object, &objectA);
  EXPECT_EQ(first->scope, KY_OM_SCOPE_OBJECT);
  EXPECT_STREQ(first->name, "DrawGfx");
  EXPECT_EQ(first->data, nullptr);
  EXPECT_EQ(second->object, &objectB);
  EXPECT_EQ(second->scope, KY_OM_SCOPE_ANIMATION);
  EXPECT_STREQ(second->name, "AnimUpdateGfx");
  EXPECT_EQ(second->data, &payload);
  EXPECT_EQ(std::string(KyStandinSent(2)->name), "AMessageNameFarLongerThanThirty");
  // Three messages occupy indexes 0 to 2, so index 3 is the first one past the end and gives null.
  EXPECT_EQ(KyStandinSent(3), nullptr);

  KyStandinClearSent();
  EXPECT_EQ(KyStandinSentCount(), 0u);
  EXPECT_EQ(KyStandinSent(0), nullptr);
}

TEST_F(OmTest, RedrawKeysAreStablePerObjectAndFoundByIdentity) {
  int objectA = 0, objectB = 0;
  int32_t error = 0;
  const std::size_t live = KyStandinLiveBlocks();
  void *keyA = KyUtOMRedrawKey(&objectA, &error);
  void *keyB = KyUtOMRedrawKey(&objectB, &error);
  EXPECT_EQ(KyStandinLiveBlocks(), live);  // keys belong to the host, not the caller
  EXPECT_NE(keyA, nullptr);
  EXPECT_NE(keyA, &objectA);
  EXPECT_NE(keyA, keyB);
  EXPECT_EQ(KyUtOMRedrawKey(&objectA, &error), keyA);
  EXPECT_EQ(error, 0);

  // Queued once: the redraw list has no compare callback and no release.
  KyUtList redraw = KyUtListCreate(nullptr, nullptr, KY_UT_LIST_ORDERED, &error);
  // The first pass finds nothing and adds the key. The next two get the same key back and find it
  // by its address, so the count stays 1. A key that changed between calls would be queued again.
  for (int i = 0; i < 3; ++i) {
    void *key = KyUtOMRedrawKey(&objectA, &error);
    if (KyUtListFind(key, redraw, &error) == nullptr) KyUtListAdd(key, redraw, &error);
  }
  EXPECT_EQ(KyUtListCount(redraw, &error), 1);
  KyUtListFree(redraw, &error);
  EXPECT_EQ(error, 0);
}

TEST_F(OmTest, NullObjectHasNoRedrawKey) {
  int32_t error = 0;
  EXPECT_EQ(KyUtOMRedrawKey(nullptr, &error), nullptr);
  EXPECT_EQ(error, KY_STANDIN_ERR_NULL_ARGUMENT);
}

TEST(AnimState, IsOneStateWhoseTimeTheHostSets) {
  AnimState *state = KyUtAnimState();
  ASSERT_NE(state, nullptr);
  EXPECT_EQ(KyUtAnimState(), state);
  // The state is shared by all callers in the process, so the old time is put back for tests that
  // run later. Reading through a second call shows that the write reached that one state.
  const double previous = state->currentTime;
  state->currentTime = 42.5;
  EXPECT_EQ(KyUtAnimState()->currentTime, 42.5);
  state->currentTime = previous;
}

}  // namespace
