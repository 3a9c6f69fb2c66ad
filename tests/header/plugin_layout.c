/* The records as the plug-in's own headers declare them. */
#include "ky_host.h"
#include "layout_fields.h"
#include "note_item.h"

const LayoutEntry kPluginLayout[LAYOUT_COUNT] = {LAYOUT_FIELDS(LAYOUT_ENTRY)};
