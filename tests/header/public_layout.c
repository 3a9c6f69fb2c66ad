/* The records as the public header alone declares them. */
#include "kygfxutil.h"
#include "layout_fields.h"

const LayoutEntry kPublicLayout[LAYOUT_COUNT] = {LAYOUT_FIELDS(LAYOUT_ENTRY)};
