/* KyUtOM: the host's object messages and redraw keys. */
#ifndef KY_HOST_UT_OM_H
#define KY_HOST_UT_OM_H

#include "ky_types.h"

#if defined(KYUTOM_BUILDING)
#define KYUTOM_API KY_EXPORT
#else
#define KYUTOM_API KY_IMPORT
#endif

KY_EXTERN_C_BEGIN

/* Redraw scopes of the messages the plug-in sends. */
enum {
  KY_OM_SCOPE_OBJECT = 0,    /* "DrawGfx": redraw the object */
  KY_OM_SCOPE_ANIMATION = -2 /* "AnimUpdateGfx": update the animation views */
};

/* Has the host handle the message `name` for `object`. */
KYUTOM_API void KY_CALL KyUtOMSendMsg(KyObject object, int32_t scope, const char *name, void *data,
                                      int32_t *error);

/* Returns the object's redraw key: the same key every time for one object,
 * which a redraw list (found by identity) finds equal. The host owns it.
 * A null object has none: null, error nonzero. */
KYUTOM_API void *KY_CALL KyUtOMRedrawKey(KyObject object, int32_t *error);

KY_EXTERN_C_END

#endif /* KY_HOST_UT_OM_H */
