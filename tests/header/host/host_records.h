/* A host's own declarations of the records it shares with the plug-in,
 * laid out as the host lays them out, beside declarations of its own. */
#ifndef HOST_RECORDS_H
#define HOST_RECORDS_H

#include <stdint.h>
#include <stdio.h>

typedef int HostOwnType;

typedef struct KyUtListRec *KyUtList;
typedef void *KyObject;
enum { MsgNack = 14010, MsgAck = 14011 };

typedef struct ConnInfo {
  int32_t redrawNow;
  KyUtList redrawList;
  intptr_t hostWords[4];
  int32_t formatReplies;
} ConnInfo;

typedef struct TimeUnits {
  int32_t dateFormat;
} TimeUnits;

typedef struct RmtMsg {
  const char *cmdName;
  char *cmdArgs;
  intptr_t hostWord;
  int32_t ackStatus;
  KyUtList replyLines;
  char *replyText;
  ConnInfo *conn;
  TimeUnits *timeUnits;
} RmtMsg;

typedef struct FileInfo {
#ifdef HOST_RECORDS_WRONG_LAYOUT
  intptr_t hostWords[1]; /* one word short: the header's layout check fails */
#else
  intptr_t hostWords[2];
#endif
  FILE *file;
} FileInfo;

typedef struct IntervalItem {
  double start;
  double stop;
  int32_t mode;
  int32_t extra;
} IntervalItem;

typedef enum NoteStatus { NoteStatusInterval, NoteStatusOn, NoteStatusOff } NoteStatus;

typedef struct NoteItem {
  int32_t status;
  int32_t noteNumber;
  int32_t suppressLabel;
  char *message;
  KyUtList intervals;
} NoteItem;

typedef KyUtList NoteList;

#endif /* HOST_RECORDS_H */
