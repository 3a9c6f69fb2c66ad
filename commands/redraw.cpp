#include "redraw.h"

namespace kygx {
namespace {

// Messages of an immediate redraw, sent in this order.
constexpr char kDrawMessage[] = "DrawGfx";
constexpr char kAnimUpdateMessage[] = "AnimUpdateGfx";

}  // namespace

void redrawObject(KyObject object, const ConnInfo &conn, int32_t *error) {
  if (conn.redrawNow != 0) {
    KyUtOMSendMsg(object, KY_OM_SCOPE_OBJECT, kDrawMessage, nullptr, error);
    KyUtOMSendMsg(object, KY_OM_SCOPE_ANIMATION, kAnimUpdateMessage, nullptr, error);
    return;
  }
  if (conn.redrawList == nullptr) return;
  void *key = KyUtOMRedrawKey(object, error);
  if (key == nullptr) return;  // no key to queue (the host knows no such object)
  if (KyUtListFind(key, conn.redrawList, error) == nullptr) {
    KyUtListAdd(key, conn.redrawList, error);  // the key stays the host's
  }
}

}  // namespace kygx
