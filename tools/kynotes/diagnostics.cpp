/*
 * Turns a kind of finding into its printed name, into whether a rewrite loses text there, and into
 * the warning line shown to the user. One constant table holds these facts and both lookups go
 * through infoOf, so a new kind needs a row here as well as its enumerator.
 */
#include "diagnostics.h"

namespace kynotes {
namespace {

struct KindInfo {
  Kind kind;
  const char *name;
  bool losesText;
};

// Every kind once: its printed name and whether a rewrite would lose text.
constexpr KindInfo kKinds[] = {
    {Kind::kUnknownWord, "unknown-word", true},
    {Kind::kIgnoredValue, "ignored-value", true},
    {Kind::kOutsideNote, "outside-note", true},
    {Kind::kCut, "cut", true},
    {Kind::kBadNumber, "bad-number", true},
    {Kind::kBadTime, "bad-time", true},
    {Kind::kUnclosedNote, "unclosed-note", true},
    {Kind::kUnclosedIntervals, "unclosed-intervals", true},
    {Kind::kMissingEnd, "missing-end", true},
    {Kind::kDuplicateNumber, "duplicate-number", false},
    {Kind::kNulInMessage, "nul-in-message", true},
    {Kind::kSubInMessage, "byte-1a-in-message", true},
    {Kind::kNeverShows, "never-shows", false},
};

// Searches by kind instead of indexing, so the rows need not follow the order of the enum.
const KindInfo &infoOf(Kind kind) {
  for (const KindInfo &info : kKinds) {
    if (info.kind == kind) return info;
  }
  return kKinds[0];  // not reached: every kind is in the table
}

}  // namespace

const char *kindName(Kind kind) {
  return infoOf(kind).name;
}

bool losesText(Kind kind) {
  return infoOf(kind).losesText;
}

std::string formatDiagnostic(const std::string &file, const Diagnostic &diagnostic) {
  return file + ":" + std::to_string(diagnostic.place.line) + ":" +
         std::to_string(diagnostic.place.column) + ": warning: " + diagnostic.message + " [" +
         kindName(diagnostic.kind) + "]";
}

}  // namespace kynotes
