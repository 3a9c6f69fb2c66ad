/* Drives the plug-in's exported C ABI as the host does: a note list for one
 * object, its display text over the animation time, an epoch change, and the
 * release of everything it was handed. Returns nonzero on the first failure. */
#include <stdio.h>
#include <string.h>

#include "kygfxutil.h"
#include "kystandin.h"

static int failures = 0;

#define CHECK(cond)                                              \
  do {                                                           \
    if (!(cond)) {                                               \
      fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #cond); \
      ++failures;                                                \
    }                                                            \
  } while (0)

/* Gives the note an owned copy of text, as the host's memory service makes. */
static void giveMessage(NoteItem *note, const char *text) {
  int32_t error = 0;
  size_t size = strlen(text) + 1;
  char *copy = KyUtMemAllocText(1, size, &error);
  CHECK(copy != NULL);
  if (copy == NULL) return;
  memcpy(copy, text, size);
  note->message = copy;
}

/* Adds the interval start..stop to the note. */
static void giveInterval(NoteItem *note, double start, double stop) {
  int32_t error = 0;
  IntervalItem *interval;
  if (note->intervals == NULL) {
    note->intervals =
        KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, &error);
    CHECK(note->intervals != NULL);
    if (note->intervals == NULL) return;
  }
  interval = (IntervalItem *)KyUtMemAlloc(1, sizeof(IntervalItem), &error);
  CHECK(interval != NULL);
  if (interval == NULL) return;
  interval->start = start;
  interval->stop = stop;
  interval->mode = KY_INTERVAL_MODE;
  interval->extra = 0;
  KyUtListAdd(interval, note->intervals, &error);
}

/* Retrieves the display text, compares it with `expected` (NULL: none) and
 * frees it as the host does. */
static void checkText(NoteList list, const char *expected) {
  int32_t error = 0;
  char *text = KyGxNoteRetrieve(list, &error);
  if (expected == NULL) {
    CHECK(text == NULL);
  } else {
    CHECK(text != NULL && strcmp(text, expected) == 0);
  }
  KyUtMemFree(text, &error);
}

int main(void) {
  const size_t liveAtStart = KyStandinLiveBlocks();
  int32_t error = 0;
  NoteList list;
  NoteItem *ground;
  NoteItem *alert;
  KyObject object = &error; /* any handle: the plug-in never looks into it */

  CHECK(KyGxNoteSupressLabel() == 0);

  list = KyGxNoteInit();
  CHECK(list != NULL);
  if (list == NULL) return 1;

  ground = KyGxNoteAddItem(object, list, 0, &error);
  alert = KyGxNoteAddItem(object, list, 0, &error);
  CHECK(ground != NULL && alert != NULL && error == 0);
  if (ground == NULL || alert == NULL) return 1;
  CHECK(ground->noteNumber == 1 && alert->noteNumber == 2);
  CHECK(ground->status == NoteStatusInterval && ground->message == NULL);

  giveMessage(ground, "Ground contact");
  giveInterval(ground, 100.0, 200.0);
  giveMessage(alert, "Alert");
  alert->status = NoteStatusOn;
  alert->suppressLabel = 1;

  KyUtAnimState()->currentTime = 150.0;
  checkText(list, " \nGround contact\nAlert");
  CHECK(KyGxNoteSupressLabel() == 1);
  CHECK(KyGxNoteInquireDraw(list, &error) == 1);

  KyUtAnimState()->currentTime = 250.0;
  alert->status = NoteStatusOff;
  checkText(list, NULL);
  CHECK(KyGxNoteSupressLabel() == 0);

  /* The epoch moves 100 s on: the interval becomes 0..100. */
  KyGxNoteUpdateEpoch(list, 100, &error);
  CHECK(error == 0);
  KyUtAnimState()->currentTime = 50.0;
  checkText(list, " \nGround contact");

  ground->status = NoteStatusOn;
  CHECK(KyGxNoteInquireDraw(list, &error) == 0);

  CHECK(KyGxNoteListFree(list, &error) == 0 && error == 0);
  CHECK(KyStandinLiveBlocks() == liveAtStart);
  CHECK(KyStandinForgetMismatches() == 0);

  if (failures != 0) fprintf(stderr, "%d check(s) failed\n", failures);
  return failures == 0 ? 0 : 1;
}
