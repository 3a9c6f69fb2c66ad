/* The note record, its display status and the note list. C-compatible: the
 * host sees these records through the plug-in's exports. */
#ifndef KYGX_NOTES_NOTE_ITEM_H
#define KYGX_NOTES_NOTE_ITEM_H

#include "ky_host.h"

KY_EXTERN_C_BEGIN

/* When a note is shown. */
typedef enum NoteStatus {
  NoteStatusInterval = 0, /* while the animation time lies in one of its intervals */
  NoteStatusOn = 1,       /* always */
  NoteStatusOff = 2,      /* never */
} NoteStatus;

/* One note. A block from KyUtMemAlloc; owned by its note list, released only
 * through the list's release callback. */
typedef struct NoteItem {
  int32_t status;        /* a NoteStatus value (other values: never shown) */
  int32_t noteNumber;    /* the key by which the list compares and finds notes */
  int32_t suppressLabel; /* 1: the object's label is suppressed while it shows */
  char *message;         /* owned text, or null (a note without one never shows) */
  KyUtList intervals;    /* owned list of IntervalItem, or null */
} NoteItem;

/* A host list of NoteItem (kind 1) released and compared by the note
 * callbacks. A NoteKey is a NoteItem in which only noteNumber is set. */
typedef KyUtList NoteList;
typedef NoteItem NoteKey;

#if UINTPTR_MAX == 0xFFFFFFFFu
KY_STATIC_ASSERT(sizeof(NoteItem) == 20, "NoteItem is five 4-byte fields");
KY_STATIC_ASSERT(offsetof(NoteItem, status) == 0, "NoteItem.status");
KY_STATIC_ASSERT(offsetof(NoteItem, noteNumber) == 4, "NoteItem.noteNumber");
KY_STATIC_ASSERT(offsetof(NoteItem, suppressLabel) == 8, "NoteItem.suppressLabel");
KY_STATIC_ASSERT(offsetof(NoteItem, message) == 12, "NoteItem.message");
KY_STATIC_ASSERT(offsetof(NoteItem, intervals) == 16, "NoteItem.intervals");
#endif

KY_EXTERN_C_END

#endif /* KYGX_NOTES_NOTE_ITEM_H */
