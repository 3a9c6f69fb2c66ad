/* KyGfxUtil: note lists for the host's graphics objects.
 *
 * Conventions:
 *  1. Every export uses KY_CALL, the platform's standard calling convention
 *     (__stdcall on 32-bit Windows), and C linkage.
 *  2. A note list (NoteList) is an opaque host list; null means "no notes
 *     yet" and is accepted everywhere. The host owns each object's list and
 *     destroys it with KyGxNoteListFree.
 *  3. Errors: the last argument, where there is one, is the address of the
 *     caller's error word (int32_t), which receives what the host services
 *     reported (nonzero: a failure). The other exports set it, to 0 when
 *     nothing was reported; KyGxNoteRetrieve, KyGxNoteInquireDraw and
 *     KyNoteNewRmtMsgHdlr never write it themselves, so the caller sets it
 *     to 0 beforehand. Command results travel in RmtMsg.ackStatus (MsgAck,
 *     MsgNack).
 *  4. Texts handed to the host (the display text, reply texts and lines) are
 *     owned copies from the host's memory service; the host frees them with
 *     KyUtMemFree.
 *  5. One call at a time, on the host's thread; KyGxNoteSupressLabel answers
 *     for the latest KyGxNoteRetrieve. */
#ifndef KYGFXUTIL_H
#define KYGFXUTIL_H

#include <stdio.h>

#include "ky_host.h"
#include "note_item.h"

#if defined(_WIN32)
#define KYGX_API /* exported by the module-definition file */
#else
#define KYGX_API __attribute__((visibility("default")))
#endif

KY_EXTERN_C_BEGIN

/* Creates an empty note list; null when the host cannot create one. */
KYGX_API NoteList KY_CALL KyGxNoteInit(void);

/* Appends a new note (number = count + 1, status Interval, no message, no
 * intervals) and returns it, owned by the list. A null list: null, error 0. */
KYGX_API NoteItem *KY_CALL KyGxNoteAddItem(KyObject object, NoteList noteList, int32_t reserved,
                                           int32_t *error);

/* Release callback of note lists: frees one note with its message and
 * intervals. A null note sets *error to 0. */
KYGX_API void KY_CALL KyGxNoteFreeListElem(void *note, int32_t *error);

/* Compare callback of note lists: -1, 0 or 1 by signed noteNumber. */
KYGX_API int32_t KY_CALL KyGxNoteListCmp(const void *left, const void *right);

/* Destroys the list with every note; returns the host's result (0 for null). */
KYGX_API int32_t KY_CALL KyGxNoteListFree(NoteList noteList, int32_t *error);

/* Returns the text shown with the object at the current animation time, owned
 * by the caller, or null when no note shows. *error gets only what the walk
 * of the notes and their interval tests report. */
KYGX_API char *KY_CALL KyGxNoteRetrieve(NoteList noteList, int32_t *error);

/* Returns 1 when the latest KyGxNoteRetrieve showed a note that suppresses
 * the object's label, else 0. */
KYGX_API int32_t KY_CALL KyGxNoteSupressLabel(void);

/* Returns 1 when any note's visibility depends on the animation time. *error
 * gets only what the walk of the notes reports. */
KYGX_API int32_t KY_CALL KyGxNoteInquireDraw(NoteList noteList, int32_t *error);

/* Shifts every note interval by the host's epoch-change word. *error ends as
 * what the rewind and the shifts reported (0 for a null list). */
KYGX_API void KY_CALL KyGxNoteUpdateEpoch(NoteList noteList, int32_t epochChange, int32_t *error);

/* Writes the list's note blocks into the open file. */
KYGX_API void KY_CALL KyGxNoteSave(NoteList noteList, FILE *file, int32_t *error);

/* Reads note blocks into noteList up to END LBLNOTES: 0 there, -1 at the end
 * of the file. *error is 0, or nonzero when a host allocation or list
 * creation failed and something read was dropped (a partial load); the
 * result and the file position are the same either way. */
KYGX_API int32_t KY_CALL KyGxNoteLoad(FILE *file, NoteList noteList, int32_t *error);

/* The older reader: the file in a FileInfo; returns noteList. *error as for
 * KyGxNoteLoad. */
KYGX_API NoteList KY_CALL KyGxNoteOldLoad(NoteList noteList, FileInfo *fileInfo, int32_t *error);

/* Interprets one remote note command; returns the object's list afterwards. */
KYGX_API NoteList KY_CALL KyNoteNewRmtMsgHdlr(KyObject object, NoteList noteList, RmtMsg *msg,
                                              int32_t *error);

KY_EXTERN_C_END

#endif /* KYGFXUTIL_H */
