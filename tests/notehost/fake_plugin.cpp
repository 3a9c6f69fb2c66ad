// Libraries that stand where the plug-in should, for the tests of what
// notehost does with a faulty one. Built twice:
//  - NOTEHOST_FAKE_PARTIAL: lacks KyGxNoteOldLoad, the last export notehost
//    resolves, so notehost must refuse it before running anything;
//  - otherwise: all thirteen exports, but KyGxNoteListFree frees nothing, so
//    the notes of a run leak and --check-leaks must report them.
#include "kygfxutil_host.h"

extern "C" {

NoteList KYGX_CALL KyGxNoteInit(void) {
  int32_t error = 0;
  return KyUtListCreate(nullptr, nullptr, KY_UT_LIST_ORDERED, &error);
}

NoteItem *KYGX_CALL KyGxNoteAddItem(KyObject, NoteList noteList, int32_t, int32_t *error) {
  *error = 0;
  if (noteList == nullptr) return nullptr;
  auto *note = static_cast<NoteItem *>(KyUtMemAlloc(1, sizeof(NoteItem), error));
  if (note == nullptr) return nullptr;
  note->noteNumber = KyUtListCount(noteList, error) + 1;
  KyUtListAdd(note, noteList, error);
  return note;
}

void KYGX_CALL KyGxNoteFreeListElem(void *, int32_t *error) {
  *error = 0;
}

int32_t KYGX_CALL KyGxNoteListCmp(const void *, const void *) {
  return 0;
}

int32_t KYGX_CALL KyGxNoteListFree(NoteList, int32_t *error) {
  *error = 0;
  return 0;  // the list and its notes stay: the leak under test
}

char *KYGX_CALL KyGxNoteRetrieve(NoteList, int32_t *) {
  return nullptr;
}

int32_t KYGX_CALL KyGxNoteSupressLabel(void) {
  return 0;
}

int32_t KYGX_CALL KyGxNoteInquireDraw(NoteList, int32_t *) {
  return 0;
}

void KYGX_CALL KyGxNoteUpdateEpoch(NoteList, int32_t, int32_t *error) {
  *error = 0;
}

void KYGX_CALL KyGxNoteSave(NoteList, FILE *, int32_t *error) {
  *error = 0;
}

int32_t KYGX_CALL KyGxNoteLoad(FILE *, NoteList, int32_t *error) {
  *error = 0;
  return -1;
}

NoteList KYGX_CALL KyNoteNewRmtMsgHdlr(KyObject, NoteList noteList, RmtMsg *, int32_t *) {
  return noteList;
}

#ifndef NOTEHOST_FAKE_PARTIAL
NoteList KYGX_CALL KyGxNoteOldLoad(NoteList noteList, FileInfo *, int32_t *error) {
  *error = 0;
  return noteList;
}
#endif

}  // extern "C"
