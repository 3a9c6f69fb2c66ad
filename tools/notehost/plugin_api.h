// The plug-in's thirteen exports as notehost calls them: the public header's
// function pointer types, resolved by name when the library is loaded.
#ifndef NOTEHOST_PLUGIN_API_H
#define NOTEHOST_PLUGIN_API_H

#include <cstdio>
#include <type_traits>

#include "kygfxutil.h"

namespace notehost {

using NoteInitFn = KyGxNoteInitFn;
using NoteAddItemFn = KyGxNoteAddItemFn;
using NoteFreeListElemFn = KyGxNoteFreeListElemFn;
using NoteListCmpFn = KyGxNoteListCmpFn;
using NoteListFreeFn = KyGxNoteListFreeFn;
using NoteRetrieveFn = KyGxNoteRetrieveFn;
using NoteSupressLabelFn = KyGxNoteSupressLabelFn;
using NoteInquireDrawFn = KyGxNoteInquireDrawFn;
using NoteUpdateEpochFn = KyGxNoteUpdateEpochFn;
using NoteSaveFn = KyGxNoteSaveFn;
using NoteLoadFn = KyGxNoteLoadFn;
using NoteOldLoadFn = KyGxNoteOldLoadFn;
using RmtMsgHdlrFn = KyNoteNewRmtMsgHdlrFn;

// The header's pointer types must be those of its declarations.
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
