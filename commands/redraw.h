// The redraw step that ends most accepted note commands.
#ifndef KYGX_COMMANDS_REDRAW_H
#define KYGX_COMMANDS_REDRAW_H

#include <cstdint>

#include "note_item.h"

namespace kygx {

// Redraws `object` at once ("DrawGfx" scope 0, then "AnimUpdateGfx" scope
// -2) when conn->redrawNow is set; otherwise queues its redraw key once on
// conn->redrawList when there is one; otherwise does nothing.
void redrawObject(KyObject object, const ConnInfo &conn, int32_t *error);

}  // namespace kygx

#endif  // KYGX_COMMANDS_REDRAW_H
