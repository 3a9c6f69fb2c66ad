// The plug-in's thirteen exports as notehost calls them: the public header's
// function pointer types, resolved by name when the library is loaded.
#ifndef NOTEHOST_PLUGIN_API_H
#define NOTEHOST_PLUGIN_API_H

#include <cstdio>
#include <type_traits>

#include "kygfxutil.h"

namespace notehost {

// The header's pointer types must be those of its declarations.
static_assert(std::is_same_v<KyGxNoteInitFn, decltype(&KyGxNoteInit)>);
static_assert(std::is_same_v<KyGxNoteAddItemFn, decltype(&KyGxNoteAddItem)>);
static_assert(std::is_same_v<KyGxNoteFreeListElemFn, decltype(&KyGxNoteFreeListElem)>);
static_assert(std::is_same_v<KyGxNoteListCmpFn, decltype(&KyGxNoteListCmp)>);
static_assert(std::is_same_v<KyGxNoteListFreeFn, decltype(&KyGxNoteListFree)>);
static_assert(std::is_same_v<KyGxNoteRetrieveFn, decltype(&KyGxNoteRetrieve)>);
static_assert(std::is_same_v<KyGxNoteSupressLabelFn, decltype(&KyGxNoteSupressLabel)>);
static_assert(std::is_same_v<KyGxNoteInquireDrawFn, decltype(&KyGxNoteInquireDraw)>);
static_assert(std::is_same_v<KyGxNoteUpdateEpochFn, decltype(&KyGxNoteUpdateEpoch)>);
static_assert(std::is_same_v<KyGxNoteSaveFn, decltype(&KyGxNoteSave)>);
static_assert(std::is_same_v<KyGxNoteLoadFn, decltype(&KyGxNoteLoad)>);
static_assert(std::is_same_v<KyGxNoteOldLoadFn, decltype(&KyGxNoteOldLoad)>);
static_assert(std::is_same_v<KyNoteNewRmtMsgHdlrFn, decltype(&KyNoteNewRmtMsgHdlr)>);

// Every export of a loaded plug-in; all are set once loading has succeeded.
struct PluginApi {
  KyGxNoteAddItemFn noteAddItem = nullptr;
  KyGxNoteInitFn noteInit = nullptr;
  KyGxNoteSaveFn noteSave = nullptr;
  KyGxNoteLoadFn noteLoad = nullptr;
  KyGxNoteInquireDrawFn noteInquireDraw = nullptr;
  KyGxNoteFreeListElemFn noteFreeListElem = nullptr;
  KyGxNoteListCmpFn noteListCmp = nullptr;
  KyGxNoteListFreeFn noteListFree = nullptr;
  KyGxNoteRetrieveFn noteRetrieve = nullptr;
  KyGxNoteSupressLabelFn noteSupressLabel = nullptr;
  KyGxNoteUpdateEpochFn noteUpdateEpoch = nullptr;
  KyNoteNewRmtMsgHdlrFn rmtMsgHdlr = nullptr;
  KyGxNoteOldLoadFn noteOldLoad = nullptr;
};

}  // namespace notehost

#endif  // NOTEHOST_PLUGIN_API_H
