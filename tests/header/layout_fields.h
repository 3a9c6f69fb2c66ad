/* Every record member the public header declares, as X(record, member), and
 * the layout table both sides of the comparison fill from it. */
#ifndef KYGX_TESTS_LAYOUT_FIELDS_H
#define KYGX_TESTS_LAYOUT_FIELDS_H

#include <stddef.h>

#define LAYOUT_FIELDS(X)     \
  X(RmtMsg, cmdName)         \
  X(RmtMsg, cmdArgs)         \
  X(RmtMsg, hostWord)        \
  X(RmtMsg, ackStatus)       \
  X(RmtMsg, replyLines)      \
  X(RmtMsg, replyText)       \
  X(RmtMsg, conn)            \
  X(RmtMsg, timeUnits)       \
  X(ConnInfo, redrawNow)     \
  X(ConnInfo, redrawList)    \
  X(ConnInfo, hostWords)     \
  X(ConnInfo, formatReplies) \
  X(TimeUnits, dateFormat)   \
  X(FileInfo, hostWords)     \
  X(FileInfo, file)          \
  X(IntervalItem, start)     \
  X(IntervalItem, stop)      \
  X(IntervalItem, mode)      \
  X(IntervalItem, extra)     \
  X(NoteItem, status)        \
  X(NoteItem, noteNumber)    \
  X(NoteItem, suppressLabel) \
  X(NoteItem, message)       \
  X(NoteItem, intervals)

/* One member: its record's size, its offset and its size. */
typedef struct LayoutEntry {
  const char *name;
  size_t recordSize;
  size_t offset;
  size_t size;
} LayoutEntry;

#define LAYOUT_ENTRY(record, member) \
  {#record "." #member, sizeof(record), offsetof(record, member), sizeof(((record *)0)->member)},

#define LAYOUT_ONE(record, member) +1
enum { LAYOUT_COUNT = 0 LAYOUT_FIELDS(LAYOUT_ONE) };

#ifdef __cplusplus
extern "C" {
#endif
/* The table as the public header alone declares the records. */
extern const LayoutEntry kPublicLayout[LAYOUT_COUNT];
/* The table as the plug-in's own headers declare them. */
extern const LayoutEntry kPluginLayout[LAYOUT_COUNT];
#ifdef __cplusplus
}
#endif

#endif /* KYGX_TESTS_LAYOUT_FIELDS_H */
