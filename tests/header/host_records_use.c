/* A host whose own header declares the records includes kygfxutil.h after
 * it, naming that header in KYGX_HOST_RECORDS: no record is declared twice,
 * and the exports take the host's own types. */
#include "host_records.h"

#define KYGX_HOST_RECORDS "host_records.h"
#include "kygfxutil.h"

#include <string.h>

int hostRecordsUse(void);

int hostRecordsUse(void) {
  HostOwnType mine = 1;
  KyGxNoteLoadFn load = KyGxNoteLoad;
  RmtMsg msg;
  (void)load;
  memset(&msg, 0, sizeof msg);
  msg.ackStatus = MsgAck;
  return mine + msg.ackStatus;
}
