/* The host records that the plug-in reads or writes: the remote command
 * record, its connection and time settings, and the legacy file record.
 * Members stand in the host's order; members marked as the host's are never
 * read or written by the plug-in. */
#ifndef KY_HOST_RECORDS_H
#define KY_HOST_RECORDS_H

#include <stdio.h>

#include "ky_types.h"

KY_EXTERN_C_BEGIN

/* Result codes, the only values the plug-in writes into RmtMsg.ackStatus. */
enum {
  MsgNack = 14010, /* the command was rejected */
  MsgAck = 14011,  /* the command was accepted */
};

/* The host's connection record of the remote command channel. */
typedef struct ConnInfo {
  int32_t redrawNow;     /* nonzero: redraw the object at once after a command */
  KyUtList redrawList;   /* or null: objects' redraw keys awaiting a deferred redraw */
  intptr_t hostWords[4]; /* the host's own members */
  int32_t formatReplies; /* nonzero: replies as header and value lines in replyLines */
} ConnInfo;

/* The host's time settings of a command. */
typedef struct TimeUnits {
  int32_t dateFormat; /* handed to KyUtTextToTime (KY_DATE_FORMAT_*) */
} TimeUnits;

/* The host's record of one remote command, filled for one handler call. */
typedef struct RmtMsg {
  const char *cmdName;  /* the command word; never changed */
  char *cmdArgs;        /* argument text, never null; tokenised in place */
  intptr_t hostWord;    /* the host's own member */
  int32_t ackStatus;    /* MsgAck or MsgNack; untouched for an unknown word */
  KyUtList replyLines;  /* formatted reply: owned lines; set by GETNUMNOTES */
  char *replyText;      /* plain reply: an owned text; set by GETNUMNOTES */
  ConnInfo *conn;       /* the connection; never null */
  TimeUnits *timeUnits; /* the command's time settings; never null */
} RmtMsg;

/* The host's file record of the legacy section reader. */
typedef struct FileInfo {
  intptr_t hostWords[2]; /* the host's own members */
  FILE *file;            /* the open text file */
} FileInfo;

/* Layouts as the host lays them out on its 32-bit target. */
#if UINTPTR_MAX == 0xFFFFFFFFu
KY_STATIC_ASSERT(sizeof(RmtMsg) == 32, "RmtMsg is eight 4-byte members");
KY_STATIC_ASSERT(offsetof(RmtMsg, cmdName) == 0, "RmtMsg.cmdName");
KY_STATIC_ASSERT(offsetof(RmtMsg, cmdArgs) == 4, "RmtMsg.cmdArgs");
KY_STATIC_ASSERT(offsetof(RmtMsg, ackStatus) == 12, "RmtMsg.ackStatus");
KY_STATIC_ASSERT(offsetof(RmtMsg, replyLines) == 16, "RmtMsg.replyLines");
KY_STATIC_ASSERT(offsetof(RmtMsg, replyText) == 20, "RmtMsg.replyText");
KY_STATIC_ASSERT(offsetof(RmtMsg, conn) == 24, "RmtMsg.conn");
KY_STATIC_ASSERT(offsetof(RmtMsg, timeUnits) == 28, "RmtMsg.timeUnits");
KY_STATIC_ASSERT(offsetof(ConnInfo, redrawList) == offsetof(ConnInfo, redrawNow) + 4,
                 "ConnInfo.redrawList follows redrawNow");
KY_STATIC_ASSERT(offsetof(FileInfo, file) == 8, "FileInfo.file follows two words");
#endif

KY_EXTERN_C_END

#endif /* KY_HOST_RECORDS_H */
