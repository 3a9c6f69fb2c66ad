// The host services the note store calls, as the recording host answers them.
#include "recording_host.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "note_list.h"

namespace kygx::test::recording {
namespace {

// Fill of text blocks, so that code relying on their content shows up.
constexpr unsigned char kTextFill = 0xA5;

// Without a precision, to_chars gives the shortest text that reads back as the same double,
// whatever the locale: 2.5 becomes "2.5" and 3.0 becomes "3". It writes no terminator, so the
// string is cut at result.ptr.
std::string number(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Keeps the expected logs the same for 32-bit and 64-bit builds: a width of 8 is logged as "ptr"
// on a 64-bit target, and 4 as "4".
std::string width(std::size_t bytes) {
  return bytes == sizeof(void *) ? "ptr" : std::to_string(bytes);
}

// Logs a change of the caller's word made since the last service call.
void noteCallerChange() {
  Host &h = host();
  // Only values are compared, so storing the value already seen leaves no line in the log.
  if (h.caller == nullptr || *h.caller == h.callerSeen) return;
  h.callerSeen = *h.caller;
  h.log += "caller := " + std::to_string(h.callerSeen) + "\n";
}

// The word is recognised by its address, and its value is the one it had on entry to the service.
std::string wordOf(const int32_t *word) {
  if (word == nullptr) return "null";
  if (word == host().caller) return "caller=" + std::to_string(*word);
  return "own";
}

// Logs one call "service(args) word[ -> result]" and writes the service's
// code into its word.
void record(const std::string &service, const std::string &args, int32_t *word,
            const std::string &result = "") {
  Host &h = host();
  // Must come first, so that a change made before this call is logged ahead of it.
  noteCallerChange();
  h.log += service + "(" + args + ") " + wordOf(word);
  if (!result.empty()) h.log += " -> " + result;
  h.log += "\n";
  // A service without an entry in writes leaves the word as it was; it does not clear it to 0.
  const auto code = h.writes.find(service);
  if (code == h.writes.end() || word == nullptr) return;
  *word = code->second;
  // Marks the host's own write as seen. If ListAdd writes 5 into a caller's word of 0, its line
  // says "caller=0" and the next call that gets the word says "caller=5", with no "caller := 5"
  // between them.
  if (word == h.caller) h.callerSeen = *word;
}

void *newBlock(std::size_t bytes, const std::string &name) {
  // At least one byte is requested, so a null result means a real failure and each live block has
  // its own address.
  void *block = std::calloc(1, bytes == 0 ? 1 : bytes);
  if (block == nullptr) std::abort();
  host().liveBlocks.insert(block);
  // Names outlive their blocks, so a freed pointer still logs under its old name. Assignment
  // replaces that name when the allocator hands out the address again.
  host().names[block] = name;
  return block;
}

std::string releaseName(KyUtReleaseFn release) {
  if (release == nullptr) return "null";
  return release == kygx::noteRelease ? "noteRelease" : "?";
}

std::string compareName(KyUtCompareFn compare) {
  if (compare == nullptr) return "null";
  return compare == kygx::noteCompare ? "noteCompare" : "?";
}

}  // namespace

// One instance serves the exported services and the tests alike, so state carries over from test
// to test until reset() is called.
Host &host() {
  static Host instance;
  return instance;
}

std::string nameOf(const void *pointer) {
  if (pointer == nullptr) return "null";
  const auto found = host().names.find(pointer);
  return found != host().names.end() ? found->second : "?";
}

void reset(int32_t *caller) {
  Host &h = host();
  // Must run before the Host is replaced, because these sets are what still points to the blocks
  // and lists. Deleting a list does not release its elements; notes are freed once, as blocks.
  for (void *block : h.liveBlocks) std::free(block);
  for (KyUtListRec *list : h.liveLists) delete list;
  h = Host{};
  h.caller = caller;
  // Starting from the word's present value keeps that value from being logged as a change.
  h.callerSeen = caller != nullptr ? *caller : 0;
}

void finish() {
  noteCallerChange();
}

// The release callback stays null, so KyUtListFree leaves the elements alone unless a test sets
// one.
KyUtListRec *makeList(const std::string &name, std::vector<void *> elements) {
  auto *list = new KyUtListRec;
  list->name = name;
  list->elements = std::move(elements);
  host().liveLists.insert(list);
  host().names[list] = name;
  return list;
}

NoteItem *makeNote(const std::string &name, int32_t status, const char *message,
                   int32_t suppressLabel) {
  // This block comes zeroed, unlike those of KyUtMemAlloc, so fields not set below are 0 or null.
  auto *note = static_cast<NoteItem *>(newBlock(sizeof(NoteItem), name));
  note->status = status;
  note->suppressLabel = suppressLabel;
  // Registers the field's address too, which lets KyUtMemForget name the variable it is given.
  host().names[&note->message] = "&" + name + ".message";
  if (message != nullptr) {
    const std::size_t size = std::strlen(message) + 1;
    note->message = static_cast<char *>(newBlock(size, name + ".msg"));
    std::memcpy(note->message, message, size);
  }
  return note;
}

KyUtListRec *giveIntervals(NoteItem *note, const std::string &noteName, int32_t in) {
  // The list stays empty: KyUtTimeInIntervals answers from inIntervals and never looks at
  // elements.
  KyUtListRec *list = makeList(noteName + ".intervals");
  list->inIntervals = in;
  note->intervals = list;
  return list;
}

}  // namespace kygx::test::recording

using kygx::test::recording::host;
using kygx::test::recording::nameOf;
using kygx::test::recording::newBlock;
using kygx::test::recording::record;

// Fills its blocks like text blocks, not with zeros: the note store writes
// every field of a record it makes, and the tests see it do so.
void *KY_CALL KyUtMemAlloc(size_t count, size_t size, int32_t *error) {
  // The record's size depends on the target, so the log names the type instead of the number.
  const std::string sizeText = size == sizeof(NoteItem) ? "NoteItem" : std::to_string(size);
  // Records, texts and lists share one counter, so names show the order of creation across kinds:
  // list1, rec2, text3.
  void *block = newBlock(count * size, "rec" + std::to_string(++host().blocksMade));
  std::memset(block, kygx::test::recording::kTextFill, count * size);
  record("MemAlloc", std::to_string(count) + "," + sizeText, error, nameOf(block));
  return block;
}

char *KY_CALL KyUtMemAllocText(size_t count, size_t size, int32_t *error) {
  void *block = newBlock(count * size, "text" + std::to_string(++host().blocksMade));
  // The fill contains no zero byte, so the text ends only where the code under test terminates it.
  std::memset(block, kygx::test::recording::kTextFill, count * size);
  record("MemAllocText", std::to_string(count) + "," + std::to_string(size), error, nameOf(block));
  return static_cast<char *>(block);
}

void KY_CALL KyUtMemFree(void *block, int32_t *error) {
  record("MemFree", nameOf(block), error);
  // Only a block still registered as live is freed. Null, or a second free of the same block, just
  // adds its line to the log, where a test can see it.
  if (host().liveBlocks.erase(block) != 0) std::free(block);
}

void KY_CALL KyUtMemForget(void *variable, size_t width, int32_t *error) {
  const void *held = nullptr;
  // Reads the pointer before the variable is cleared below, so the log can tell what was
  // forgotten, for example "&n.message holding n.msg,ptr". A variable narrower than a pointer is
  // logged as holding null.
  if (variable != nullptr && width >= sizeof held) std::memcpy(&held, variable, sizeof held);
  const auto at = host().names.find(variable);
  const std::string where = at != host().names.end() ? at->second : "local";
  record("MemForget",
         where + " holding " + nameOf(held) + "," + kygx::test::recording::width(width), error);
  if (variable != nullptr) std::memset(variable, 0, width);
}

KyUtList KY_CALL KyUtListCreate(KyUtReleaseFn release, KyUtCompareFn compare, int32_t kind,
                                int32_t *error) {
  KyUtListRec *list = kygx::test::recording::makeList("list" + std::to_string(++host().blocksMade));
  list->release = release;
  list->compare = compare;
  list->kind = kind;
  record("ListCreate",
         kygx::test::recording::releaseName(release) + "," +
             kygx::test::recording::compareName(compare) + "," + std::to_string(kind),
         error, list->name);
  return list;
}

int32_t KY_CALL KyUtListAdd(void *element, KyUtList list, int32_t *error) {
  record("ListAdd", nameOf(element) + "," + nameOf(list), error);
  // The element is added and 0 returned even when writes holds a code for ListAdd; the failure
  // then shows only in the error word.
  list->elements.push_back(element);
  return 0;
}

int32_t KY_CALL KyUtListCount(KyUtList list, int32_t *error) {
  // A countResult of 0 or more overrides the real size; the default of -1 reports the number of
  // elements.
  const auto count =
      list->countResult >= 0 ? list->countResult : static_cast<int32_t>(list->elements.size());
  record("ListCount", nameOf(list), error, std::to_string(count));
  return count;
}

int32_t KY_CALL KyUtListFree(KyUtList list, int32_t *error) {
  record("ListFree", nameOf(list), error, std::to_string(list->freeResult));
  const int32_t result = list->freeResult;
  host().liveLists.erase(list);
  // Elements and callback are copied because the list is deleted before the callbacks run, so a
  // callback must not touch the list. Each gets the same error word, and whatever services it
  // calls are logged after the ListFree line.
  const std::vector<void *> taken = list->elements;
  const KyUtReleaseFn release = list->release;
  delete list;
  if (release != nullptr) {
    for (void *element : taken) release(element, error);
  }
  return result;
}

void KY_CALL KyUtListRewind(KyUtList list, int32_t *error) {
  record("ListRewind", nameOf(list), error);
  list->cursor = 0;
}

void *KY_CALL KyUtListNext(KyUtList list, int32_t *error) {
  // At the end the cursor stays put, so further calls keep returning null until KyUtListRewind.
  void *element = list->cursor < list->elements.size() ? list->elements[list->cursor++] : nullptr;
  record("ListNext", nameOf(list), error, nameOf(element));
  return element;
}

void KY_CALL KyUtListApply(KyUtList list, KyUtApplyFn function, int32_t argument, int32_t *error) {
  // The function is only named in the log and not called, so the elements stay unchanged.
  const std::string functionName = function == KyUtIntervalShiftEpoch ? "shift" : "?";
  record("ListApply", nameOf(list) + "," + functionName + "," + std::to_string(argument), error);
}

// The interval list's callbacks: the note store's constructors name them; no
// operation under test makes an interval list, so they only record a call.
void KY_CALL KyUtIntervalFree(void *interval, int32_t *error) {
  record("IntervalFree", nameOf(interval), error);
}

int32_t KY_CALL KyUtIntervalCmp(const void *, const void *) {
  record("IntervalCmp", "", nullptr);
  return 0;
}

void KY_CALL KyUtIntervalShiftEpoch(void *interval, int32_t epochChange, int32_t *error) {
  record("IntervalShiftEpoch", nameOf(interval) + "," + std::to_string(epochChange), error);
}

int32_t KY_CALL KyUtTimeInIntervals(double time, KyUtList intervals, int32_t *error) {
  // The time is logged but does not affect the answer, which is preset per list; a null list gives
  // 0.
  const int32_t in = intervals != nullptr ? intervals->inIntervals : 0;
  record("TimeInIntervals", kygx::test::recording::number(time) + "," + nameOf(intervals), error,
         std::to_string(in));
  return in;
}

AnimState *KY_CALL KyUtAnimState(void) {
  // Called directly because this service bypasses record(), which would otherwise log a pending
  // change first.
  kygx::test::recording::noteCallerChange();
  host().log += "AnimState()\n";  // the one service without an error word
  // Points into the host itself, so a test sets the time through host().anim. reset() assigns the
  // Host in place, so the pointer stays valid while the state returns to zero.
  return &host().anim;
}
