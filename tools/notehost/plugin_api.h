// The plug-in's exports as notehost calls them: one pointer per export of the
// public header's list, of the header's pointer type and under the export's
// own name, resolved by name when the library is loaded.
#ifndef NOTEHOST_PLUGIN_API_H
#define NOTEHOST_PLUGIN_API_H

// notehost is the plug-in's host: beside the exports (kygfxutil.h) it uses
// the host's services that the plug-in uses, from the stand-in.
#include "kygfxutil_host.h"

namespace notehost {

// Every export of a loaded plug-in; all are set once loading has succeeded.
struct PluginApi {
#define NOTEHOST_EXPORT_POINTER(name) name##Fn name = nullptr;
  KYGX_FOR_EACH_EXPORT(NOTEHOST_EXPORT_POINTER)
#undef NOTEHOST_EXPORT_POINTER
};

}  // namespace notehost

#endif  // NOTEHOST_PLUGIN_API_H
