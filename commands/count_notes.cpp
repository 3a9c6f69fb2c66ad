// GETNUMNOTES: replies the number of notes.
#include <charconv>

#include "host_memory.h"
#include "new_records.h"
#include "note_commands.h"

namespace kygx {
namespace {

// Header line of the formatted reply, without a newline.
constexpr char kCountReplyHeader[] = "FORMAT 1 1 LabelNotes,NumNotes,KyCInt";

// Capacity of the count text: "-2147483648\n" is 12 characters, plus the
// terminator.
constexpr std::size_t kCountTextCapacity = 13;

// Returns a reply-line list (no release callback, so the host frees each
// line, then the list) holding owned copies of the header and of
// `countText`; null, with nothing left allocated, when the host cannot.
KyUtList formattedReply(const char *countText, int32_t *error) {
  KyUtList lines = newTextList(error);
  if (lines == nullptr) return nullptr;
  char *header = ownedCopy(kCountReplyHeader, error);
  char *count = header != nullptr ? ownedCopy(countText, error) : nullptr;
  if (count != nullptr) {
    giveToList(header, lines, error);
    giveToList(count, lines, error);
    return lines;
  }
  // Without a release callback the list frees only itself; the lines are ours.
  int32_t scratch = 0;
  KyUtListFree(lines, &scratch);
  releaseAndForget(header, &scratch);
  releaseAndForget(count, &scratch);
  return nullptr;
}

}  // namespace

CommandOutcome getNumNotes(const CommandContext &ctx, NoteList list, ArgumentReader & /*args*/) {
  RmtMsg &msg = *ctx.msg;
  const int32_t count = list != nullptr ? KyUtListCount(list, ctx.error) : 0;
  // The count as "%d\n" writes it, without the C library's printf (which
  // would bring the runtime's whole formatted output into the DLL).
  char countText[kCountTextCapacity];
  char *end = std::to_chars(countText, countText + kCountTextCapacity - 2, count).ptr;
  end[0] = '\n';
  end[1] = '\0';

  if (msg.conn->formatReplies != 0) {
    KyUtList lines = formattedReply(countText, ctx.error);
    if (lines == nullptr) return reject(list);
    msg.replyLines = lines;  // the host's from the return on
  } else {
    char *text = ownedCopy(countText, ctx.error);
    if (text == nullptr) return reject(list);
    msg.replyText = text;
  }
  return accept(list);
}

}  // namespace kygx
