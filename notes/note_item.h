/* The note record (NoteItem), its display status (NoteStatus) and the note
 * list (NoteList) are the public header's, kygfxutil.h, where the host sees
 * them. */
#ifndef KYGX_NOTES_NOTE_ITEM_H
#define KYGX_NOTES_NOTE_ITEM_H

#include "ky_host.h"

/* The key of lookups by number: a NoteItem in which only noteNumber is set. */
typedef NoteItem NoteKey;

#endif /* KYGX_NOTES_NOTE_ITEM_H */
