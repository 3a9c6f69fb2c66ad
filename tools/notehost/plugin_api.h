// The plug-in's thirteen exports as notehost calls them: typed function
// pointers resolved by name when the library is loaded.
#ifndef NOTEHOST_PLUGIN_API_H
#define NOTEHOST_PLUGIN_API_H

#include <cstdio>
#include <type_traits>

#include "kygfxutil.h"

namespace notehost {

using NoteInitFn = NoteList(KY_CALL *)(void);
using NoteAddItemFn = NoteItem *(KY_CALL *)(KyObject, NoteList, int32_t, int32_t *);
using NoteFreeListElemFn = void(KY_CALL *)(void *, int32_t *);
using NoteListCmpFn = int32_t(KY_CALL *)(const void *, const void *);
using NoteListFreeFn = int32_t(KY_CALL *)(NoteList, int32_t *);
using NoteRetrieveFn = char *(KY_CALL *)(NoteList, int32_t *);
using NoteSupressLabelFn = int32_t(KY_CALL *)(void);
using NoteInquireDrawFn = int32_t(KY_CALL *)(NoteList, int32_t *);
using NoteUpdateEpochFn = void(KY_CALL *)(NoteList, int32_t, int32_t *);
using NoteSaveFn = void(KY_CALL *)(NoteList, std::FILE *, int32_t *);
using NoteLoadFn = int32_t(KY_CALL *)(std::FILE *, NoteList, int32_t *);
using NoteOldLoadFn = NoteList(KY_CALL *)(NoteList, FileInfo *, int32_t *);
using RmtMsgHdlrFn = NoteList(KY_CALL *)(KyObject, NoteList, RmtMsg *, int32_t *);

// The pointer types must stay those of the plug-in's header.
static_assert(std::is_same_v<NoteInitFn, decltype(&KyGxNoteInit)>);
static_assert(std::is_same_v<NoteAddItemFn, decltype(&KyGxNoteAddItem)>);
static_assert(std::is_same_v<NoteFreeListElemFn, decltype(&KyGxNoteFreeListElem)>);
static_assert(std::is_same_v<NoteListCmpFn, decltype(&KyGxNoteListCmp)>);
static_assert(std::is_same_v<NoteListFreeFn, decltype(&KyGxNoteListFree)>);
static_assert(std::is_same_v<NoteRetrieveFn, decltype(&KyGxNoteRetrieve)>);
static_assert(std::is_same_v<NoteSupressLabelFn, decltype(&KyGxNoteSupressLabel)>);
static_assert(std::is_same_v<NoteInquireDrawFn, decltype(&KyGxNoteInquireDraw)>);
static_assert(std::is_same_v<NoteUpdateEpochFn, decltype(&KyGxNoteUpdateEpoch)>);
static_assert(std::is_same_v<NoteSaveFn, decltype(&KyGxNoteSave)>);
static_assert(std::is_same_v<NoteLoadFn, decltype(&KyGxNoteLoad)>);
static_assert(std::is_same_v<NoteOldLoadFn, decltype(&KyGxNoteOldLoad)>);
static_assert(std::is_same_v<RmtMsgHdlrFn, decltype(&KyNoteNewRmtMsgHdlr)>);

// Every export of a loaded plug-in; all are set once loading has succeeded.
struct PluginApi {
  NoteAddItemFn noteAddItem = nullptr;
  NoteInitFn noteInit = nullptr;
  NoteSaveFn noteSave = nullptr;
  NoteLoadFn noteLoad = nullptr;
  NoteInquireDrawFn noteInquireDraw = nullptr;
  NoteFreeListElemFn noteFreeListElem = nullptr;
  NoteListCmpFn noteListCmp = nullptr;
  NoteListFreeFn noteListFree = nullptr;
  NoteRetrieveFn noteRetrieve = nullptr;
  NoteSupressLabelFn noteSupressLabel = nullptr;
  NoteUpdateEpochFn noteUpdateEpoch = nullptr;
  RmtMsgHdlrFn rmtMsgHdlr = nullptr;
  NoteOldLoadFn noteOldLoad = nullptr;
};

}  // namespace notehost

#endif  // NOTEHOST_PLUGIN_API_H
