#include "load_floor.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace kygx::bench {
namespace {

// 79 characters plus the terminator, as the reader's buffers.
constexpr std::size_t kTokenCapacity = KY_UT_REST_OF_LINE_CAPACITY;

// The white space that separates tokens, as a table indexed by the byte.
constexpr std::array<bool, 256> kSpace = [] {
  std::array<bool, 256> table{};
  for (const char c : {' ', '\t', '\n', '\r', '\v', '\f'})
    table[static_cast<unsigned char>(c)] = true;
  return table;
}();

int readChar(std::FILE *in) {
  return getc_unlocked(in);
}

struct Token {
  char text[kTokenCapacity];
  std::size_t length = 0;
};

// Reads the next token, upper-cased, and consumes the character that ended
// it; false at the end of the file.
bool readToken(std::FILE *in, Token &token) {
  int c = readChar(in);
  while (c != EOF && kSpace[static_cast<unsigned char>(c)]) c = readChar(in);
  if (c == EOF) return false;
  std::size_t length = 0;
  while (c != EOF && !kSpace[static_cast<unsigned char>(c)]) {
    if (length < kTokenCapacity - 1) {
      token.text[length++] = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    c = readChar(in);
  }
  token.text[length] = '\0';
  token.length = length;
  return true;
}

template <std::size_t N>
bool is(const Token &token, const char (&keyword)[N]) {
  return token.length == N - 1 && std::memcmp(token.text, keyword, N - 1) == 0;
}

double toDouble(const Token &token) {
  double value = 0.0;
  std::from_chars(token.text, token.text + token.length, value);
  return value;
}

// Reads the interval lines up to END INTERVALS into a new list of `note`.
bool readIntervals(std::FILE *in, NoteItem *note, Token &token) {
  int32_t error = 0;
  note->intervals = KyUtListCreate(KyUtIntervalFree, KyUtIntervalCmp, KY_UT_LIST_INTERVALS, &error);
  if (note->intervals == nullptr) return false;
  Token stop;
  for (;;) {
    if (!readToken(in, token)) return false;
    if (is(token, "END")) return readToken(in, token);  // INTERVALS
    if (!readToken(in, stop)) return false;
    auto *interval = static_cast<IntervalItem *>(
        static_cast<void *>(KyUtMemAllocText(1, sizeof(IntervalItem), &error)));
    if (interval == nullptr) return false;
    interval->start = toDouble(token);
    interval->stop = toDouble(stop);
    interval->mode = KY_INTERVAL_MODE;
    interval->extra = 0;
    KyUtListAdd(interval, note->intervals, &error);
  }
}

// Reads one note block after its BEGIN NOTE, through its END NOTE.
bool readNote(std::FILE *in, NoteItem *note, Token &token) {
  int32_t error = 0;
  for (;;) {
    if (!readToken(in, token)) return false;
    switch (token.text[0]) {
      case 'N':  // NOTENUMBER
        if (!readToken(in, token)) return false;
        std::from_chars(token.text, token.text + token.length, note->noteNumber);
        break;
      case 'S': {  // STATUS or SUPPRESSLABEL
        const bool status = is(token, "STATUS");
        if (!readToken(in, token)) return false;
        // ON, OFF or INTERVAL: the first two letters tell them apart.
        const bool on = token.text[0] == 'O' && token.text[1] == 'N';
        const bool off = token.text[0] == 'O' && token.text[1] == 'F';
        if (status) {
          note->status = on ? NoteStatusOn : off ? NoteStatusOff : NoteStatusInterval;
        } else {
          note->suppressLabel = on ? 1 : 0;
        }
        break;
      }
      case 'M': {                            // MESSAGE
        KyUtReadRestOfLine(in, token.text);  // the host's, as the reader must
        token.length = std::strlen(token.text);
        char *copy = KyUtMemAllocText(1, token.length + 1, &error);
        if (copy == nullptr) return false;
        std::memcpy(copy, token.text, token.length + 1);
        note->message = copy;
        break;
      }
      case 'B':  // BEGIN INTERVALS
        if (!readToken(in, token) || !readIntervals(in, note, token)) return false;
        break;
      default:  // END NOTE
        return readToken(in, token);
    }
  }
}

}  // namespace

bool loadFloor(std::FILE *file, NoteList list) {
  Token token;
  int32_t error = 0;
  for (;;) {
    if (!readToken(file, token)) return false;
    if (is(token, "END")) return readToken(file, token);  // LBLNOTES
    if (!readToken(file, token)) return false;            // NOTE, after BEGIN
    auto *note = static_cast<NoteItem *>(KyUtMemAlloc(1, sizeof(NoteItem), &error));
    if (note == nullptr) return false;
    note->status = NoteStatusInterval;
    if (!readNote(file, note, token) || KyUtListAdd(note, list, &error) != 0) {
      KyGxNoteFreeListElem(note, &error);
      return false;
    }
  }
}

}  // namespace kygx::bench
