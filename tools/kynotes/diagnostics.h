// What the check reports: each kind of place where the reader does not take
// a section's text as written, and the line printed for one such place.
#ifndef KYNOTES_DIAGNOSTICS_H
#define KYNOTES_DIAGNOSTICS_H

#include <string>

#include "raw_view.h"

namespace kynotes {

enum class Kind {
  kUnknownWord,        // a word where a keyword belongs that is none: skipped
  kIgnoredValue,       // a keyword's value that it does not know: skipped
  kOutsideNote,        // a value keyword without an open note: read and dropped
  kCut,                // a word or message longer than the reader keeps
  kBadNumber,          // a NoteNumber that cannot be scanned or exceeds 32 bits
  kBadTime,            // an interval time that is no number
  kUnclosedNote,       // a note not closed where its section or file ends
  kUnclosedIntervals,  // an interval block not closed before another END
  kMissingEnd,         // a section without END LBLNOTES
  kDuplicateNumber,    // a second note with a number already in the section
  kNulInMessage,       // a message cut at a NUL byte
  kSubInMessage,       // a message holding the byte 0x1A
  kNeverShows,         // a note that can never show
};

// The kind's name, as printed in brackets.
const char *kindName(Kind kind);

// True when the reader leaves text of the section out of its notes there,
// so that writing the notes back loses it: fmt does not rewrite such a
// section without --force.
bool losesText(Kind kind);

struct Diagnostic {
  Place place;
  Kind kind = Kind::kUnknownWord;
  std::string message;
};

// FILE:LINE:COLUMN: warning: MESSAGE [KIND], the form of compilers that
// editors and CI annotators read.
std::string formatDiagnostic(const std::string &file, const Diagnostic &diagnostic);

}  // namespace kynotes

#endif  // KYNOTES_DIAGNOSTICS_H
