// A library that exports twelve of the plug-in's thirteen names and lacks
// KyGxNoteOldLoad, the last that notehost resolves. notehost only looks the
// names up and must refuse it, so none of these is ever called.
#include "ky_callconv.h"

extern "C" {

#define NOTEHOST_PARTIAL_EXPORT(name) \
  KY_EXPORT void KY_CALL name(void) {}

NOTEHOST_PARTIAL_EXPORT(KyGxNoteAddItem)
NOTEHOST_PARTIAL_EXPORT(KyGxNoteInit)
NOTEHOST_PARTIAL_EXPORT(KyGxNoteSave)
NOTEHOST_PARTIAL_EXPORT(KyGxNoteLoad)
NOTEHOST_PARTIAL_EXPORT(KyGxNoteInquireDraw)
NOTEHOST_PARTIAL_EXPORT(KyGxNoteFreeListElem)
NOTEHOST_PARTIAL_EXPORT(KyGxNoteListCmp)
NOTEHOST_PARTIAL_EXPORT(KyGxNoteListFree)
NOTEHOST_PARTIAL_EXPORT(KyGxNoteRetrieve)
NOTEHOST_PARTIAL_EXPORT(KyGxNoteSupressLabel)
NOTEHOST_PARTIAL_EXPORT(KyGxNoteUpdateEpoch)
NOTEHOST_PARTIAL_EXPORT(KyNoteNewRmtMsgHdlr)

}  // extern "C"
