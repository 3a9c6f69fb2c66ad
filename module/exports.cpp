// The exported C ABI: each export hands over to the plug-in's C++ code. The
// public header kygfxutil.h declares every export with its contract; the
// export list (exports.cmake) names them for the link, which fails when a
// listed export has no definition here.
#include "kygfxutil.h"

#include <type_traits>

#include "command_handler.h"
#include "note_display.h"
#include "note_list.h"
#include "section_reader.h"
#include "section_writer.h"

// Each export of the list has the pointer type the header gives hosts that
// load the plug-in at run time.
#define KYGX_EXPORT_HAS_ITS_TYPE(name) \
  static_assert(std::is_same_v<decltype(&(name)), name##Fn>, #name " matches " #name "Fn");
KYGX_FOR_EACH_EXPORT(KYGX_EXPORT_HAS_ITS_TYPE)
#undef KYGX_EXPORT_HAS_ITS_TYPE

extern "C" {

NoteList KYGX_CALL KyGxNoteInit(void) {
  return kygx::noteInit();
}

NoteItem *KYGX_CALL KyGxNoteAddItem(KyObject object, NoteList noteList, int32_t reserved,
                                    int32_t *error) {
  return kygx::noteAddItem(object, noteList, reserved, error);
}

void KYGX_CALL KyGxNoteFreeListElem(void *note, int32_t *error) {
  kygx::noteRelease(note, error);
}

int32_t KYGX_CALL KyGxNoteListCmp(const void *left, const void *right) {
  return kygx::noteCompare(left, right);
}

int32_t KYGX_CALL KyGxNoteListFree(NoteList noteList, int32_t *error) {
  return kygx::noteListFree(noteList, error);
}

char *KYGX_CALL KyGxNoteRetrieve(NoteList noteList, int32_t *error) {
  return kygx::noteRetrieve(noteList, error);
}

int32_t KYGX_CALL KyGxNoteSupressLabel(void) {
  return kygx::noteSuppressLabel();
}

int32_t KYGX_CALL KyGxNoteInquireDraw(NoteList noteList, int32_t *error) {
  return kygx::noteInquireDraw(noteList, error);
}

void KYGX_CALL KyGxNoteUpdateEpoch(NoteList noteList, int32_t epochChange, int32_t *error) {
  kygx::noteUpdateEpoch(noteList, epochChange, error);
}

void KYGX_CALL KyGxNoteSave(NoteList noteList, FILE *file, int32_t *error) {
  kygx::saveSection(noteList, file, error);
}

int32_t KYGX_CALL KyGxNoteLoad(FILE *file, NoteList noteList, int32_t *error) {
  return kygx::loadSection(file, noteList, error);
}

NoteList KYGX_CALL KyGxNoteOldLoad(NoteList noteList, FileInfo *fileInfo, int32_t *error) {
  return kygx::oldLoadSection(noteList, fileInfo, error);
}

NoteList KYGX_CALL KyNoteNewRmtMsgHdlr(KyObject object, NoteList noteList, RmtMsg *msg,
                                       int32_t *error) {
  return kygx::handleRemoteCommand(object, noteList, msg, error);
}

}  // extern "C"
