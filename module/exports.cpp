// The exported C ABI: each export hands over to the plug-in's C++ code. It
// is compiled against the public header, which declares every export.
#include "kygfxutil.h"

#include "command_handler.h"
#include "note_display.h"
#include "note_list.h"
#include "section_reader.h"
#include "section_writer.h"

extern "C" {

NoteList KY_CALL KyGxNoteInit(void) {
  return kygx::noteInit();
}

NoteItem *KY_CALL KyGxNoteAddItem(KyObject object, NoteList noteList, int32_t reserved,
                                  int32_t *error) {
  return kygx::noteAddItem(object, noteList, reserved, error);
}

void KY_CALL KyGxNoteFreeListElem(void *note, int32_t *error) {
  kygx::noteRelease(note, error);
}

int32_t KY_CALL KyGxNoteListCmp(const void *left, const void *right) {
  return kygx::noteCompare(left, right);
}

int32_t KY_CALL KyGxNoteListFree(NoteList noteList, int32_t *error) {
  return kygx::noteListFree(noteList, error);
}

char *KY_CALL KyGxNoteRetrieve(NoteList noteList, int32_t *error) {
  return kygx::noteRetrieve(noteList, error);
}

int32_t KY_CALL KyGxNoteSupressLabel(void) {
  return kygx::noteSuppressLabel();
}

int32_t KY_CALL KyGxNoteInquireDraw(NoteList noteList, int32_t *error) {
  return kygx::noteInquireDraw(noteList, error);
}

void KY_CALL KyGxNoteUpdateEpoch(NoteList noteList, int32_t epochChange, int32_t *error) {
  kygx::noteUpdateEpoch(noteList, epochChange, error);
}

void KY_CALL KyGxNoteSave(NoteList noteList, FILE *file, int32_t *error) {
  kygx::saveSection(noteList, file, error);
}

int32_t KY_CALL KyGxNoteLoad(FILE *file, NoteList noteList, int32_t *error) {
  return kygx::loadSection(file, noteList, error);
}

NoteList KY_CALL KyGxNoteOldLoad(NoteList noteList, FileInfo *fileInfo, int32_t *error) {
  return kygx::oldLoadSection(noteList, fileInfo, error);
}

NoteList KY_CALL KyNoteNewRmtMsgHdlr(KyObject object, NoteList noteList, RmtMsg *msg,
                                     int32_t *error) {
  return kygx::handleRemoteCommand(object, noteList, msg, error);
}

}  // extern "C"
