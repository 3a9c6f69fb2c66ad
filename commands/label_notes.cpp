// The LABELNOTES entry: reads the sub-command word and hands over.
#include "label_notes.h"

#include "label_notes_subcommands.h"

namespace kygx {
namespace {

struct Subcommand {
  const char *word;  // compared by exact keyword match
  int32_t (*run)(LabelNotesContext &, TokenCursor &);
};

constexpr Subcommand kSubcommands[] = {
    {"ADD", labelAdd},           {"MODIFY", labelModify},         {"DELETE", labelDelete},
    {"SETSTATE", labelSetState}, {"LABELSTATE", labelLabelState}, {"INTERVALS", labelIntervals},
};

}  // namespace

int32_t labelNotesHandler(KyObject object, NoteList noteList, const TimeUnits *timeUnits,
                          RmtMsg *msg) {
  int32_t error = 0;
  LabelNotesContext ctx{object, noteList, timeUnits, msg, &error};
  msg->ackStatus = MsgAck;
  TokenCursor cursor(msg->cmdArgs);
  char *word = cursor.word(kDelimitSpaceNewline);
  if (word == nullptr || cursor.rest() == nullptr) {  // a word with nothing after it too
    msg->ackStatus = MsgNack;
    return 0;
  }
  for (const Subcommand &subcommand : kSubcommands) {
    if (exactKeyword(word, subcommand.word)) {
      cursor.skipSpaces();
      return subcommand.run(ctx, cursor);
    }
  }
  msg->ackStatus = MsgNack;
  return 0;
}

}  // namespace kygx
