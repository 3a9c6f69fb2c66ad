/* Calling convention and linkage of the host's services and of the plug-in's
 * exports.
 *
 * KY_CALL is the platform's standard calling convention on 32-bit Windows
 * (__stdcall) and nothing elsewhere. Every host service, every list callback
 * and every export of the plug-in uses it, so a function pointer taken from
 * one side can be called from the other. */
#ifndef KY_HOST_CALLCONV_H
#define KY_HOST_CALLCONV_H

#if defined(_WIN32) && !defined(_WIN64)
#define KY_CALL __stdcall
#else
#define KY_CALL
#endif

#ifdef __cplusplus
#define KY_EXTERN_C_BEGIN extern "C" {
#define KY_EXTERN_C_END }
#else
#define KY_EXTERN_C_BEGIN
#define KY_EXTERN_C_END
#endif

/* KY_IMPORT / KY_EXPORT: linkage of a function that crosses a library
 * boundary. Each host library defines its own API macro from these. With
 * KY_HOST_STATIC the host's services are linked into the program itself
 * (kygx_standin_static), so nothing crosses a boundary and both are empty. */
#if defined(KY_HOST_STATIC)
#define KY_EXPORT
#define KY_IMPORT
#elif defined(_WIN32)
#define KY_EXPORT __declspec(dllexport)
#define KY_IMPORT __declspec(dllimport)
#else
#define KY_EXPORT __attribute__((visibility("default")))
#define KY_IMPORT
#endif

/* Compile-time checks usable from C and C++. */
#ifdef __cplusplus
#define KY_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define KY_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#endif /* KY_HOST_CALLCONV_H */
