// A recording host for the note store's own code, linked in place of the
// stand-in: each service the note store calls appends one line to a log that
// names its arguments and the error word it was given, and writes a chosen
// code into that word. Tests compare the whole log with the call sequence the
// operation must make. Record blocks come filled with 0xA5, not zero.
#ifndef KYGX_TESTS_NOTES_RECORDING_HOST_H
#define KYGX_TESTS_NOTES_RECORDING_HOST_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "note_item.h"

// The recording host's list: elements in the order added, one cursor.
struct KyUtListRec {
  std::string name;
  std::vector<void *> elements;
  std::size_t cursor = 0;
  KyUtReleaseFn release = nullptr;
  KyUtCompareFn compare = nullptr;
  int32_t kind = 0;
  int32_t inIntervals = 0;   // what KyUtTimeInIntervals answers for this list
  int32_t freeResult = 0;    // what KyUtListFree returns for this list
  int32_t countResult = -1;  // >= 0: what KyUtListCount answers instead of the size
};

namespace kygx::test::recording {

// The log and the settings of the recording host; reset() before each test.
struct Host {
  std::string log;
  // The test's error word: logged as "caller=<value>" when a service gets
  // it; any change the code under test makes to it between calls is logged
  // as "caller := <value>". Every other word is logged as "own".
  int32_t *caller = nullptr;
  int32_t callerSeen = 0;
  // Code each service (by its name in the log) writes into the word it gets.
  std::map<std::string, int32_t> writes;
  std::map<const void *, std::string> names;  // blocks, lists and fields by name
  std::set<void *> liveBlocks;
  std::set<KyUtListRec *> liveLists;
  int blocksMade = 0;
  AnimState anim{};
};

Host &host();

// The name the log gives `pointer`: "null", a registered name, or "?".
std::string nameOf(const void *pointer);

// Forgets the log and settings, releases whatever is still live, and makes
// `caller` the word to watch.
void reset(int32_t *caller);

// Logs "caller := <value>" when the caller's word changed since the last
// service call; call it after the operation under test returns.
void finish();

// A list of the recording host, named for the log.
KyUtListRec *makeList(const std::string &name, std::vector<void *> elements = {});

// A note block as the note store allocates one, named for the log; its
// message (when given) is named "<name>.msg", its field "&<name>.message".
NoteItem *makeNote(const std::string &name, int32_t status, const char *message,
                   int32_t suppressLabel = 0);

// Gives `note` an interval list named "<name>.intervals" answering `in`.
KyUtListRec *giveIntervals(NoteItem *note, const std::string &noteName, int32_t in);

}  // namespace kygx::test::recording

#endif  // KYGX_TESTS_NOTES_RECORDING_HOST_H
