/* The records of the public header as the plug-in's own code declares them
 * (host/ and notes/). The build names this file in KYGX_HOST_RECORDS, so that
 * the plug-in and everything built beside it compile against kygfxutil.h
 * with the very declarations the plug-in uses, and the header's layout
 * checks hold them to the host's layout. */
#ifndef KYGX_MODULE_HOST_RECORDS_H
#define KYGX_MODULE_HOST_RECORDS_H

#include "ky_host.h"
#include "note_item.h"

#endif /* KYGX_MODULE_HOST_RECORDS_H */
