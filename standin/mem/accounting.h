// KyUtMem's live-block count, shared by the block allocator and the list
// counting of KyUtil.
#ifndef KYGX_STANDIN_MEM_ACCOUNTING_H
#define KYGX_STANDIN_MEM_ACCOUNTING_H

namespace kystandin::mem {

// Moves the live-block count by +1 (a block or list made) or -1 (released).
void adjustLiveBlocks(int delta);

}  // namespace kystandin::mem

#endif  // KYGX_STANDIN_MEM_ACCOUNTING_H
