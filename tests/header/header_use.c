/* Uses everything kygfxutil.h declares, with nothing included before it, so
 * that it must compile on its own; compiled as C and as C++ under each
 * standard and compiler the header promises. */
#include "kygfxutil.h"
#include "kygfxutil.h" /* a second inclusion adds nothing */

#include <string.h>

#if KYGX_VERSION_NUMBER != \
    KYGX_VERSION_MAJOR * 10000 + KYGX_VERSION_MINOR * 100 + KYGX_VERSION_PATCH
#error "KYGX_VERSION_NUMBER does not follow the version's parts"
#endif
#if KYGX_VERSION_MAJOR != EXPECT_VERSION_MAJOR || KYGX_VERSION_MINOR != EXPECT_VERSION_MINOR || \
    KYGX_VERSION_PATCH != EXPECT_VERSION_PATCH
#error "the header's version is not the project's"
#endif

struct ExportEntry {
  const char *name;
  int ordinal;
};

#define HEADER_USE_ENTRY(name) {#name, KYGX_ORDINAL_##name},
static const struct ExportEntry kExports[] = {KYGX_FOR_EACH_EXPORT(HEADER_USE_ENTRY)};
/* The list names all thirteen exports. */
typedef char headerUseThirteenExports[sizeof kExports / sizeof kExports[0] == 13 ? 1 : -1];

int headerUse(void);

/* Each export assigned to its pointer type: a type that drifts from the
 * declaration fails the compile (C++) or warns, which is an error (C). */
int headerUse(void) {
#define HEADER_USE_POINTER(name)  \
  name##Fn pointer_##name = name; \
  (void)pointer_##name;
  KYGX_FOR_EACH_EXPORT(HEADER_USE_POINTER)
  RmtMsg msg;
  ConnInfo conn;
  TimeUnits units;
  FileInfo fileInfo;
  IntervalItem interval;
  NoteItem note;
  NoteList list = NULL;
  KyObject object = NULL;
  int sum = 0;
  size_t i;
  memset(&msg, 0, sizeof msg);
  memset(&conn, 0, sizeof conn);
  memset(&units, 0, sizeof units);
  memset(&fileInfo, 0, sizeof fileInfo);
  memset(&interval, 0, sizeof interval);
  memset(&note, 0, sizeof note);
  msg.conn = &conn;
  msg.timeUnits = &units;
  msg.ackStatus = MsgAck + MsgNack;
  fileInfo.file = stdin;
  interval.mode = 3;
  note.status = NoteStatusInterval + NoteStatusOn + NoteStatusOff;
  (void)list;
  (void)object;
  for (i = 0; i < sizeof kExports / sizeof kExports[0]; ++i) sum += kExports[i].ordinal;
  return sum + (int)sizeof(KYGX_VERSION_STRING) + msg.ackStatus + interval.mode + note.status +
         (fileInfo.file != NULL);
}
