// The LABELNOTES entry: creates a missing list, reads the sub-command word
// and hands over.
#include "note_commands.h"
#include "note_list.h"

namespace kygx {
namespace {

struct Subcommand {
  const char *word;  // compared by exact keyword match
  Command run;
};

constexpr Subcommand kSubcommands[] = {
    {"ADD", labelAdd},           {"MODIFY", labelModify},         {"DELETE", labelDelete},
    {"SETSTATE", labelSetState}, {"LABELSTATE", labelLabelState}, {"INTERVALS", labelIntervals},
};

}  // namespace

CommandOutcome labelNotes(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  if (list == nullptr) {
    list = noteInit();
    if (list == nullptr) return reject(list);  // the sub-commands need a list
  }
  int32_t error = 0;  // the interpreter's own word; only DELETE examines it
  CommandContext own = ctx;
  own.error = &error;

  char *word = args.word(kDelimitSpaceNewline);
  if (word == nullptr || args.rest() == nullptr) return reject(list);  // a word alone too
  for (const Subcommand &subcommand : kSubcommands) {
    if (exactKeyword(word, subcommand.word)) {
      args.skipSpaces();
      return subcommand.run(own, list, args);
    }
  }
  return reject(list);
}

}  // namespace kygx
