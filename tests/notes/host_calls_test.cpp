// The host calls each note store operation makes, in order, and the error
// word each call gets: the caller's, or one of the operation's own. The
// operations run over the recording host; the exports hand straight to them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "note_display.h"
#include "note_list.h"
#include "recording_host.h"

namespace kygx::test::recording {
namespace {

// No test makes the host write this number, so a word that still holds it was left alone.
constexpr int32_t kUntouched = 77;  // the caller's word before a call

class NoteHostCalls : public ::testing::Test {
 protected:
  // The host is given the address of the caller's word, which lets the log tell that word from an
  // operation's own.
  void SetUp() override { reset(&error_); }
  void TearDown() override { reset(nullptr); }

  // The log so far, with a last change of the caller's word.
  static std::string log() {
    finish();
    return host().log;
  }

  // Starts a second case within the test: a fresh log, the word untouched.
  void restart() {
    error_ = kUntouched;
    reset(&error_);
  }

  // Releases a text the operation handed over, as its new owner does.
  static void releaseText(char *text) {
    // The block is freed here and not through the host, so it has to leave the host's set of live
    // blocks as well.
    host().liveBlocks.erase(text);
    std::free(text);
  }

  int32_t error_ = kUntouched;
};

TEST_F(NoteHostCalls, InitCreatesAKindOneListWithTheNoteCallbacks) {
  // noteInit() takes no error word, so the host gets one of the operation's own and its outcome
  // reaches nobody.
  EXPECT_EQ(nameOf(noteInit()), "list1");
  EXPECT_EQ(log(), "ListCreate(noteRelease,noteCompare,1) own -> list1\n");
}

TEST_F(NoteHostCalls, AddItemWritesEveryFieldAndTheCallersWordOnceAtTheEnd) {
  KyUtListRec *notes = makeList("notes");
  // ListCount puts 5 into the operation's own word and ListAdd leaves it there. The caller sees it
  // as a single change after the last call, not while the note is being built.
  host().writes = {{"ListCount", 5}};
  NoteItem *note = noteAddItem(nullptr, notes, 0, &error_);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(log(),
            "MemAlloc(1,NoteItem) own -> rec1\n"
            "ListCount(notes) own -> 0\n"
            "ListAdd(rec1,notes) own\n"
            "caller := 5\n");
  // The record came filled with 0xA5: each default was written.
  EXPECT_EQ(note->status, NoteStatusInterval);
  // The number is the count before the note is added, plus one: 0 + 1.
  EXPECT_EQ(note->noteNumber, 1);
  EXPECT_EQ(note->suppressLabel, 0);
  EXPECT_EQ(note->message, nullptr);
  EXPECT_EQ(note->intervals, nullptr);
}

TEST_F(NoteHostCalls, AddItemNumbersInThirtyTwoBitsWhateverTheHostCounts) {
  // The host's count is a signed 32-bit number; one past INT32_MAX wraps as
  // the host's 32-bit arithmetic does, without overflowing.
  const struct {
    int32_t count;
    int32_t number;
  } cases[] = {{0, 1}, {41, 42}, {INT32_MAX - 1, INT32_MAX}, {INT32_MAX, INT32_MIN}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.count);
    restart();
    makeList("notes")->countResult = c.count;
    // After the restart the list made above is the only live one, so the first of the set is that
    // list.
    NoteItem *note = noteAddItem(nullptr, *host().liveLists.begin(), 0, &error_);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->noteNumber, c.number);
  }
}

TEST_F(NoteHostCalls, AddItemToANullListCallsNothing) {
  EXPECT_EQ(noteAddItem(nullptr, nullptr, 0, &error_), nullptr);
  // The word still goes from 77 to 0, although no host call was made.
  EXPECT_EQ(log(), "caller := 0\n");
}

TEST_F(NoteHostCalls, FreeListElemReleasesIntervalsMessageThenRecord) {
  NoteItem *note = makeNote("n1", NoteStatusOn, "hello");
  giveIntervals(note, "n1", 0);
  // The forgets' word is a second one of its own: its code never reaches the caller.
  host().writes = {{"ListFree", 5}, {"MemForget", 99}};
  // Intervals and message are reached through the record, so the record has to go last. The
  // message's forget clears a field of the record while it is still alive; the last forget clears
  // only the operation's local pointer.
  noteRelease(note, &error_);
  EXPECT_EQ(log(),
            "ListFree(n1.intervals) own -> 0\n"
            "MemFree(n1.msg) own\n"
            "MemForget(&n1.message holding n1.msg,ptr) own\n"
            "MemFree(n1) own\n"
            "MemForget(local holding n1,ptr) own\n"
            "caller := 5\n");
  EXPECT_TRUE(host().liveBlocks.empty());
}

TEST_F(NoteHostCalls, FreeListElemOfABareOrNullNote) {
  // With neither intervals nor message, the calls for them are left out instead of being made with
  // null.
  noteRelease(makeNote("n1", NoteStatusOff, nullptr), &error_);
  EXPECT_EQ(log(),
            "MemFree(n1) own\n"
            "MemForget(local holding n1,ptr) own\n"
            "caller := 0\n");

  restart();
  noteRelease(nullptr, &error_);
  EXPECT_EQ(log(), "caller := 0\n");
}

TEST_F(NoteHostCalls, ListFreePassesTheHostsResultAndWordOn) {
  // Result and error code differ, 7 and 5, so that mixing them up would show.
  makeList("notes")->freeResult = 7;
  host().writes = {{"ListFree", 5}};
  EXPECT_EQ(noteListFree(*host().liveLists.begin(), &error_), 7);
  EXPECT_EQ(log(),
            "ListFree(notes) own -> 7\n"
            "caller := 5\n");

  restart();
  EXPECT_EQ(noteListFree(nullptr, &error_), 0);
  EXPECT_EQ(log(), "caller := 0\n");
}

TEST_F(NoteHostCalls, RetrieveHandsTheCallersWordOnlyToTheWalkAndTheIntervalTests) {
  // One note for each way through the walk: on, inside an interval, no interval list, no message,
  // unknown status, off, and outside its intervals. Only n1 and n2 show. The last argument of
  // giveIntervals() is what the host's time test answers for that list.
  NoteItem *on = makeNote("n1", NoteStatusOn, "A");
  NoteItem *inside = makeNote("n2", NoteStatusInterval, "B", 1);
  giveIntervals(inside, "n2", 1);
  NoteItem *noList = makeNote("n3", NoteStatusInterval, "C");
  NoteItem *noMessage = makeNote("n4", NoteStatusInterval, nullptr, 1);
  giveIntervals(noMessage, "n4", 1);
  NoteItem *unknown = makeNote("n5", 7, "E");
  NoteItem *off = makeNote("n6", NoteStatusOff, "F");
  NoteItem *outside = makeNote("n7", NoteStatusInterval, "G");
  giveIntervals(outside, "n7", 0);
  KyUtListRec *notes = makeList("notes", {on, inside, noList, noMessage, unknown, off, outside});
  // The time is read once, before the walk, and the same 150 goes into each interval test.
  host().anim.currentTime = 150;
  // Codes in the operation's own words never reach the caller's.
  host().writes = {{"MemAllocText", 31}, {"ListRewind", 32}};

  char *text = noteRetrieve(notes, &error_);
  ASSERT_NE(text, nullptr);
  // The text opens with a space, and each shown message follows a newline of its own.
  EXPECT_STREQ(text, " \nA\nB");
  EXPECT_EQ(noteSuppressLabel(), 1);
  // n4 has intervals, yet no time test is logged for it: a note without a message is passed over
  // before its intervals are looked at. n3 has no list to test, and the statuses of n1, n5 and n6
  // decide alone.
  EXPECT_EQ(log(),
            "AnimState()\n"
            "MemAllocText(1,1023) own -> text1\n"
            "ListRewind(notes) own\n"
            "ListNext(notes) caller=77 -> n1\n"
            "ListNext(notes) caller=77 -> n2\n"
            "TimeInIntervals(150,n2.intervals) caller=77 -> 1\n"
            "ListNext(notes) caller=77 -> n3\n"
            "ListNext(notes) caller=77 -> n4\n"
            "ListNext(notes) caller=77 -> n5\n"
            "ListNext(notes) caller=77 -> n6\n"
            "ListNext(notes) caller=77 -> n7\n"
            "TimeInIntervals(150,n7.intervals) caller=77 -> 0\n"
            "ListNext(notes) caller=77 -> null\n");
  releaseText(text);
}

TEST_F(NoteHostCalls, RetrieveShowingNothingReleasesTheTextWithItsOwnWords) {
  KyUtListRec *notes = makeList("notes", {makeNote("n1", NoteStatusOff, "A", 1)});
  // ListNext works on the caller's word, so its 12 stays there. The codes of the free and the
  // forget, 33 and 34, go into the operation's own words and are dropped.
  host().writes = {{"ListNext", 12}, {"MemFree", 33}, {"MemForget", 34}};
  EXPECT_EQ(noteRetrieve(notes, &error_), nullptr);
  // The note carries the label flag but is off, and only shown notes count.
  EXPECT_EQ(noteSuppressLabel(), 0);
  EXPECT_EQ(log(),
            "AnimState()\n"
            "MemAllocText(1,1023) own -> text1\n"
            "ListRewind(notes) own\n"
            "ListNext(notes) caller=77 -> n1\n"
            "ListNext(notes) caller=12 -> null\n"
            "MemFree(text1) own\n"
            "MemForget(local holding text1,ptr) own\n");
  EXPECT_EQ(error_, 12);  // what the walk reported, untouched by the operation
}

TEST_F(NoteHostCalls, RetrieveOfANullListOnlyClearsTheSuppressLabelFlag) {
  KyUtListRec *notes = makeList("notes", {makeNote("n1", NoteStatusOn, "A", 1)});
  // A first retrieve raises the flag, so that the null one has something to clear.
  releaseText(noteRetrieve(notes, &error_));
  ASSERT_EQ(noteSuppressLabel(), 1);
  host().log.clear();

  EXPECT_EQ(noteRetrieve(nullptr, &error_), nullptr);
  EXPECT_EQ(noteSuppressLabel(), 0);
  // Not even a change of the caller's word is logged: unlike noteAddItem() and noteListFree(),
  // this operation does not set it to 0 for a null list.
  EXPECT_EQ(log(), "");
}

TEST_F(NoteHostCalls, InquireDrawStopsAtTheFirstIntervalNote) {
  // The status alone decides: n2 counts with neither message nor intervals. The walk ends there,
  // so n3 is not fetched.
  KyUtListRec *notes = makeList(
      "notes", {makeNote("n1", NoteStatusOn, "a"), makeNote("n2", NoteStatusInterval, nullptr),
                makeNote("n3", NoteStatusInterval, "c")});
  host().writes = {{"ListRewind", 32}};
  EXPECT_EQ(noteInquireDraw(notes, &error_), 1);
  EXPECT_EQ(log(),
            "ListRewind(notes) own\n"
            "ListNext(notes) caller=77 -> n1\n"
            "ListNext(notes) caller=77 -> n2\n");

  restart();
  // With no interval note, here one on and one of unknown status, the walk has to reach the end
  // before it can answer 0.
  notes = makeList("notes", {makeNote("n1", NoteStatusOn, "a"), makeNote("n2", 5, "b")});
  EXPECT_EQ(noteInquireDraw(notes, &error_), 0);
  EXPECT_EQ(log(),
            "ListRewind(notes) own\n"
            "ListNext(notes) caller=77 -> n1\n"
            "ListNext(notes) caller=77 -> n2\n"
            "ListNext(notes) caller=77 -> null\n");

  restart();
  EXPECT_EQ(noteInquireDraw(nullptr, &error_), 0);
  EXPECT_EQ(log(), "");
}

TEST_F(NoteHostCalls, UpdateEpochEndsWithTheWordOfItsRewindAndShifts) {
  NoteItem *first = makeNote("n1", NoteStatusInterval, "a");
  giveIntervals(first, "n1", 0);
  NoteItem *third = makeNote("n3", NoteStatusOff, nullptr);
  giveIntervals(third, "n3", 0);
  KyUtListRec *notes = makeList("notes", {first, makeNote("n2", NoteStatusOn, "b"), third});
  // The two codes travel differently. ListNext writes 12 straight into the caller's word, where
  // the later ListNext calls find it; ListApply writes 14 into the operation's own word, which
  // replaces the 12 at the end. An error of the walk is therefore lost.
  host().writes = {{"ListNext", 12}, {"ListApply", 14}};
  noteUpdateEpoch(notes, 3600, &error_);
  // n2 has no intervals and gets no shift, while n3 is shifted although it is off and has no
  // message.
  EXPECT_EQ(log(),
            "caller := 0\n"
            "ListRewind(notes) own\n"
            "ListNext(notes) caller=0 -> n1\n"
            "ListApply(n1.intervals,shift,3600) own\n"
            "ListNext(notes) caller=12 -> n2\n"
            "ListNext(notes) caller=12 -> n3\n"
            "ListApply(n3.intervals,shift,3600) own\n"
            "ListNext(notes) caller=12 -> null\n"
            "caller := 14\n");
}

TEST_F(NoteHostCalls, UpdateEpochWithoutIntervalsReportsOnlyTheRewind) {
  KyUtListRec *notes = makeList("notes", {makeNote("n1", NoteStatusOn, "a")});
  // No shift follows to replace the rewind's 11 in the operation's own word, so 11 overwrites the
  // walk's 12 at the end.
  host().writes = {{"ListRewind", 11}, {"ListNext", 12}};
  noteUpdateEpoch(notes, -60, &error_);
  EXPECT_EQ(log(),
            "caller := 0\n"
            "ListRewind(notes) own\n"
            "ListNext(notes) caller=0 -> n1\n"
            "ListNext(notes) caller=12 -> null\n"
            "caller := 11\n");

  restart();
  noteUpdateEpoch(nullptr, -60, &error_);
  // The word is cleared before the list is looked at, so a null list reports 0.
  EXPECT_EQ(log(), "caller := 0\n");
}

}  // namespace
}  // namespace kygx::test::recording
