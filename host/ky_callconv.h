/* Calling convention and linkage of the host's services.
 *
 * KY_CALL is the public header's KYGX_CALL: every host service, every list
 * callback and every export of the plug-in uses it. */
#ifndef KY_HOST_CALLCONV_H
#define KY_HOST_CALLCONV_H

#include "kygfxutil.h"

#define KY_CALL KYGX_CALL

#ifdef __cplusplus
#define KY_EXTERN_C_BEGIN extern "C" {
#define KY_EXTERN_C_END }
#else
#define KY_EXTERN_C_BEGIN
#define KY_EXTERN_C_END
#endif

/* KY_IMPORT / KY_EXPORT: linkage of a function that crosses a library
 * boundary. Each host library defines its own API macro from these. */
#if defined(_WIN32)
#define KY_EXPORT __declspec(dllexport)
#define KY_IMPORT __declspec(dllimport)
#else
#define KY_EXPORT __attribute__((visibility("default")))
#define KY_IMPORT
#endif

#endif /* KY_HOST_CALLCONV_H */
