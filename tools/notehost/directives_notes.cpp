// show, inquire, shift, add, dump and free: the note list exports.
#include <string>

#include "directive_handlers.h"
#include "shown_text.h"
#include "text_format.h"

namespace notehost {

namespace {

// "null", or "[START..STOP,...]" in the interval list's order.
std::string intervalsWord(KyUtList intervals) {
  // Keeps a missing list apart from an empty one, which gives "[]".
  if (intervals == nullptr) return "null";
  int32_t error = 0;
  std::string word = "[";
  // The list itself holds the reading position, so a walk has to start with a rewind; otherwise it
  // would go on from where the last one stopped.
  KyUtListRewind(intervals, &error);
  bool first = true;
  for (void *element = KyUtListNext(intervals, &error); element != nullptr;
       element = KyUtListNext(intervals, &error)) {
    const auto *interval = static_cast<const IntervalItem *>(element);
    // The comma goes ahead of each interval but the first, so two of them read "[A..B,C..D]" with
    // no comma at the end.
    if (!first) word += ',';
    first = false;
    word += formatTime(interval->start) + ".." + formatTime(interval->stop);
  }
  return word + "]";
}

// Status and label are printed as the plain numbers stored in the note. A missing message gives
// the bare word null, while a present one goes through quoteText, even when it is empty.
std::string noteLine(const NoteItem &note) {
  return "  note " + std::to_string(note.noteNumber) + " status=" + std::to_string(note.status) +
         " label=" + std::to_string(note.suppressLabel) +
         " message=" + (note.message != nullptr ? quoteText(note.message) : std::string("null")) +
         " intervals=" + intervalsWord(note.intervals);
}

}  // namespace

// Retrieves at the current animation time, which this directive does not set; run time first to
// choose the moment.
std::string runShow(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  Session::print(shownWords(session.retrieve(session.object(args.words[0]))));
  return {};
}

std::string runInquire(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  HostObject &object = session.object(args.words[0]);
  int32_t error = 0;
  // No list is created for this call, so an object without one hands null to the export. Only the
  // result is printed, not the error word.
  const int32_t inquire = session.api().KyGxNoteInquireDraw(object.notes, &error);
  Session::print("inquire=" + std::to_string(inquire));
  return {};
}

std::string runShift(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  int32_t epochChange = 0;
  // The number is read before the object is looked up, so a bad one returns with no interval
  // moved.
  if (!parseInt32(args.words[1], epochChange)) {
    return "bad epoch change " + quoteText(args.words[1]) + " (whole seconds expected)";
  }
  HostObject &object = session.object(args.words[0]);
  int32_t error = 0;
  session.api().KyGxNoteUpdateEpoch(object.notes, epochChange, &error);
  Session::print(errorWord(error));
  return {};
}

std::string runAdd(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  HostObject &object = session.object(args.words[0]);
  // The new note needs a list to go into, so the first add on an object creates it.
  ensureList(session, object);
  int32_t error = 0;
  const NoteItem *note = session.api().KyGxNoteAddItem(&object, object.notes, 0, &error);
  // A null note is printed as a result, not returned as a fault, so the directive still counts as
  // having run.
  Session::print(note != nullptr ? "note=" + std::to_string(note->noteNumber) : "note=null");
  return {};
}

std::string runDump(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  HostObject &object = session.object(args.words[0]);
  // A dump does not create a list, so "list=null" tells an object without one from an object whose
  // list is empty, which prints "list=0".
  if (object.notes == nullptr) {
    Session::print("list=null");
    return {};
  }
  int32_t error = 0;
  Session::print("list=" + std::to_string(KyUtListCount(object.notes, &error)));
  KyUtListRewind(object.notes, &error);
  for (void *element = KyUtListNext(object.notes, &error); element != nullptr;
       element = KyUtListNext(object.notes, &error)) {
    // Printing a note walks its interval list, which has its own position, so the outer walk over
    // the notes is not disturbed.
    Session::print(noteLine(*static_cast<const NoteItem *>(element)));
  }
  return {};
}

std::string runFree(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  HostObject &object = session.object(args.words[0]);
  int32_t error = 0;
  const int32_t result = session.api().KyGxNoteListFree(object.notes, &error);
  // Cleared whatever the result was, so that later directives do not reach the old list. A second
  // free passes null.
  object.notes = nullptr;
  Session::print("free=" + std::to_string(result) + " " + errorWord(error));
  return {};
}

}  // namespace notehost
