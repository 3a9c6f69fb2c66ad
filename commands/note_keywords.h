// The keywords with which note commands set a note's status or label flag,
// tried in this order by keyword match, and the values they store.
#ifndef KYGX_COMMANDS_NOTE_KEYWORDS_H
#define KYGX_COMMANDS_NOTE_KEYWORDS_H

#include <cstdint>
#include <iterator>

#include "note_item.h"

namespace kygx {

// Status keywords and the NoteStatus each stores.
inline constexpr const char *kStatusKeywords[] = {"INTERVAL", "ON", "OFF"};
inline constexpr int32_t kStatusValues[] = {NoteStatusInterval, NoteStatusOn, NoteStatusOff};

// Label keywords and the suppressLabel each stores: ON lets the object's own
// label show, OFF suppresses it.
inline constexpr const char *kLabelKeywords[] = {"ON", "OFF"};
inline constexpr int32_t kLabelValues[] = {0, 1};

static_assert(std::size(kStatusKeywords) == std::size(kStatusValues));
static_assert(std::size(kLabelKeywords) == std::size(kLabelValues));

}  // namespace kygx

#endif  // KYGX_COMMANDS_NOTE_KEYWORDS_H
