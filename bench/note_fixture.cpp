/*
 * Builds message text of one fixed length from a number, padding with dots.
 */
#include "note_fixture.h"

#include <cstdio>

namespace kygx::bench {

std::string messageFor(int32_t number) {
  char head[kMessageLength + 1] = {};
  std::snprintf(head, sizeof head, "Note %d passes the ground station", number);
  std::string text(head);
  // Number 7 gives 32 characters, so eight dots follow.
  text.resize(kMessageLength, '.');
  return text;
}

}  // namespace kygx::bench
