// LABELNOTES ADD and MODIFY: a note's message.
#include "host_memory.h"
#include "note_commands.h"
#include "note_list.h"
#include "note_lookup.h"

namespace kygx {
namespace {

// A note number and a message, as ADD and MODIFY read them.
struct NumberAndMessage {
  FieldNumber number;
  const char *message;
};

// Reads the number field and the message field; both must be present and
// the number must pass the leading-digit test.
NumberAndMessage readNumberAndMessage(ArgumentReader &args) {
  const FieldNumber number = args.number(args.quoted());  // spaces before the quote are allowed
  const char *message = args.require(args.quoted());      // without a closing quote: to the end
  return {number, message};
}

}  // namespace

CommandOutcome labelAdd(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  const NumberAndMessage read = readNumberAndMessage(args);
  if (args.failed() || !read.number) return reject(list);  // no note is made beyond 32 bits
  if (findNoteByNumber(list, read.number, ctx.error) != nullptr) {
    return reject(list);  // numbers in use are refused
  }
  // The copy first: a failure then leaves no note without its message.
  char *copy = ownedCopy(read.message, ctx.error);
  NoteItem *note = copy != nullptr ? noteAddItem(ctx.object, list, 0, ctx.error) : nullptr;
  if (note == nullptr) {
    releaseAndForget(copy, ctx.error);
    return reject(list);
  }
  note->message = copy;
  note->noteNumber = *read.number;  // replaces the provisional number
  return accept(list);
}

CommandOutcome labelModify(const CommandContext &ctx, NoteList list, ArgumentReader &args) {
  const NumberAndMessage read = readNumberAndMessage(args);
  if (args.failed()) return reject(list);
  NoteItem *note = findNoteByNumber(list, read.number, ctx.error);
  char *copy = note != nullptr ? ownedCopy(read.message, ctx.error) : nullptr;
  if (copy == nullptr) return reject(list);  // no note n, or no memory: the message stays
  releaseAndForget(note->message, ctx.error);
  note->message = copy;
  return accept(list);
}

}  // namespace kygx
