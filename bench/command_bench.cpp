// KyNoteNewRmtMsgHdlr with REGISTERNOTE, SETNOTE, LABELNOTES INTERVALS (10
// pairs) and GETNUMNOTES on lists of 10 and 1 000 notes. A command that looks
// a note up is compared with its find floor: a fresh copy of the argument
// text (the host hands it over writable and the handler tokenises it in
// place, so every call needs one) and the host's KyUtListFind of the
// addressed note over the same list. Every command is also shown beside the
// copy alone, a reference.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "bench_rows.h"
#include "kygfxutil_host.h"
#include "note_description.h"
#include "note_fixture.h"

namespace kygx::bench {
namespace {

// Capacity of the argument text buffer, terminator included.
constexpr std::size_t kArgsCapacity = 512;

// Time pairs of the LABELNOTES INTERVALS command.
constexpr int kIntervalPairs = 10;

// LABELNOTES INTERVALS appends to the note's interval list; every this many
// calls the list is emptied with the timer stopped, so it stays short.
constexpr int64_t kClearEvery = 64;

enum class Command { RegisterNote, SetNote, LabelNotesIntervals, GetNumNotes };

// The object the commands address; the host's handle, opaque to the plug-in.
int objectTag = 0;

const char *commandWord(Command command) {
  switch (command) {
    case Command::RegisterNote:
      return "REGISTERNOTE";
    case Command::SetNote:
      return "SETNOTE";
    case Command::LabelNotesIntervals:
      return "LABELNOTES";
    case Command::GetNumNotes:
      return "GETNUMNOTES";
  }
  return "";
}

// The argument text of `command`, addressed to note `number`.
std::string argumentText(Command command, int32_t number) {
  const std::string n = std::to_string(number);
  switch (command) {
    case Command::RegisterNote:
      return n + " \"" + messageFor(number) + "\"";
    case Command::SetNote:
      return n + " ON";
    case Command::LabelNotesIntervals: {
      std::string text = "INTERVALS " + n + " " + std::to_string(kIntervalPairs) + " ";
      for (int i = 0; i < kIntervalPairs; ++i) {
        char pair[64];
        std::snprintf(pair, sizeof pair, "\"%d.5\" \"%d.25\" ", i * 100, i * 100 + 60);
        text += pair;
      }
      return text;
    }
    case Command::GetNumNotes:
      return "";
  }
  return "";
}

// A note list of `count` notes numbered from 1, a connection with a redraw
// list, and the command record; the command addresses the last note.
class CommandCase {
 public:
  CommandCase(Command command, std::size_t count)
      : command_(command), template_(argumentText(command, static_cast<int32_t>(count))) {
    int32_t error = 0;
    redrawList_ = KyUtListCreate(nullptr, nullptr, KY_UT_LIST_ORDERED, &error);
    ok_ = list_.get() != nullptr && redrawList_ != nullptr && template_.size() < kArgsCapacity;
    for (std::size_t i = 0; ok_ && i < count; ++i) {
      const std::string message = messageFor(static_cast<int32_t>(i + 1));
      last_ = test::addNote(list_.get(), {.message = message.c_str()});
      ok_ = last_ != nullptr;
    }
    conn_.redrawList = redrawList_;
    msg_.cmdName = commandWord(command);
    msg_.cmdArgs = args_.data();
    msg_.conn = &conn_;
    msg_.timeUnits = &units_;
    units_.dateFormat = KY_DATE_FORMAT_SECONDS;
  }
  ~CommandCase() {
    int32_t error = 0;
    releaseReply();
    if (redrawList_ != nullptr) KyUtListFree(redrawList_, &error);
  }
  CommandCase(const CommandCase &) = delete;
  CommandCase &operator=(const CommandCase &) = delete;

  bool ok() const { return ok_; }

  // The first step of every call: a fresh argument text.
  void copyArguments() { std::memcpy(args_.data(), template_.c_str(), template_.size() + 1); }

  // Copies the arguments and has the handler interpret the command.
  void run() {
    copyArguments();
    int32_t error = 0;
    benchmark::DoNotOptimize(KyNoteNewRmtMsgHdlr(&objectTag, list_.get(), &msg_, &error));
  }

  // The find floor's work: the copy, then the host's lookup of the addressed
  // note; returns the note found.
  NoteItem *copyAndFind() {
    copyArguments();
    NoteItem key{};  // a key: only noteNumber is read
    key.noteNumber = last_->noteNumber;
    int32_t error = 0;
    return static_cast<NoteItem *>(KyUtListFind(&key, list_.get(), &error));
  }

  NoteItem *last() const { return last_; }

  // Releases the reply texts the host owns after GETNUMNOTES.
  void releaseReply() {
    int32_t error = 0;
    if (msg_.replyText != nullptr) KyUtMemFree(msg_.replyText, &error);
    msg_.replyText = nullptr;
    if (msg_.replyLines != nullptr) KyUtListFree(msg_.replyLines, &error);
    msg_.replyLines = nullptr;
  }

  // Empties the interval list that LABELNOTES INTERVALS fills.
  void clearIntervals() {
    int32_t error = 0;
    if (last_ != nullptr && last_->intervals != nullptr) KyUtListClear(last_->intervals, &error);
  }

  // Runs the command once and tells whether it did what the benchmark
  // measures: accepted, with its effect on the addressed note.
  bool runChecked() {
    msg_.ackStatus = 0;
    run();
    bool done = msg_.ackStatus == MsgAck;
    int32_t error = 0;
    const std::string count = std::to_string(KyUtListCount(list_.get(), &error)) + "\n";
    switch (command_) {
      case Command::RegisterNote:
        done = done && last_->message != nullptr && messageFor(last_->noteNumber) == last_->message;
        break;
      case Command::SetNote:
        done = done && last_->status == NoteStatusOn;
        break;
      case Command::LabelNotesIntervals:
        done = done && last_->intervals != nullptr &&
               KyUtListCount(last_->intervals, &error) == kIntervalPairs;
        break;
      case Command::GetNumNotes:
        done = done && msg_.replyText != nullptr && count == msg_.replyText;
        break;
    }
    releaseReply();
    clearIntervals();
    return done;
  }

 private:
  Command command_;
  std::string template_;
  OwnedNoteList list_;
  NoteItem *last_ = nullptr;
  KyUtList redrawList_ = nullptr;
  ConnInfo conn_{};
  TimeUnits units_{};
  RmtMsg msg_{};
  std::array<char, kArgsCapacity> args_{};
  bool ok_ = false;
};

template <Command C>
void commandEntry(benchmark::State &state) {
  CommandCase fixture(C, static_cast<std::size_t>(state.range(0)));
  if (!fixture.ok()) {
    state.SkipWithError("the note list or the connection could not be made");
    return;
  }
  if (!fixture.runChecked()) {
    state.SkipWithError("KyNoteNewRmtMsgHdlr did not carry the command out");
    return;
  }
  int64_t calls = 0;
  for (auto _ : state) {
    measured([&] {
      fixture.run();
      if constexpr (C == Command::GetNumNotes) fixture.releaseReply();  // the host's, at once
    });
    if constexpr (C == Command::LabelNotesIntervals) {
      if (++calls % kClearEvery == 0) {
        state.PauseTiming();
        fixture.clearIntervals();
        state.ResumeTiming();
      }
    }
  }
}

template <Command C>
void argumentCopy(benchmark::State &state) {
  CommandCase fixture(C, static_cast<std::size_t>(state.range(0)));
  if (!fixture.ok()) {
    state.SkipWithError("the note list or the connection could not be made");
    return;
  }
  for (auto _ : state) {
    measured([&] {
      fixture.copyArguments();
      benchmark::ClobberMemory();
    });
  }
}

template <Command C>
void findFloor(benchmark::State &state) {
  CommandCase fixture(C, static_cast<std::size_t>(state.range(0)));
  if (!fixture.ok()) {
    state.SkipWithError("the note list or the connection could not be made");
    return;
  }
  if (fixture.copyAndFind() != fixture.last()) {
    state.SkipWithError("KyUtListFind did not find the addressed note");
    return;
  }
  for (auto _ : state) {
    measured([&] { benchmark::DoNotOptimize(fixture.copyAndFind()); });
  }
}

template <Command C>
void registerCommand() {
  const std::string entry = std::string("KyNoteNewRmtMsgHdlr ") + commandWord(C) +
                            (C == Command::LabelNotesIntervals ? " INTERVALS" : "");
  if constexpr (C == Command::GetNumNotes) {
    registerEntry(entry, "notes", {10, 1000}, commandEntry<C>, {{"argument copy", argumentCopy<C>}},
                  benchmark::kNanosecond);
  } else {
    registerEntry(entry, "notes", {10, 1000}, commandEntry<C>,
                  {{"find floor", findFloor<C>}, {"argument copy", argumentCopy<C>}},
                  benchmark::kNanosecond);
  }
}

const bool registered = [] {
  registerCommand<Command::RegisterNote>();
  registerCommand<Command::SetNote>();
  registerCommand<Command::LabelNotesIntervals>();
  registerCommand<Command::GetNumNotes>();
  return true;
}();

}  // namespace
}  // namespace kygx::bench
