// A host that sets the x87 control word before every call, as hosts do:
// 64-bit precision (mingw-w64's start-up), 53-bit (the C runtime's default)
// and 24-bit (Direct3D's unless told otherwise). Loading, saving, command
// times and the epoch shift give the native build's doubles to the bit, and
// the control word is the host's again after each call. Natively (no x87
// arithmetic) the same checks run once.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "fpu_control.h"
#include "kygfxutil.h"
#include "kystandin.h"
#include "note_dump.h"
#include "note_item.h"
#include "scratch_file.h"

namespace kygx::test {
namespace {

struct TimeText {
  const char *text;
  double value;  // the correctly rounded double of the text
};

constexpr double kMax = 0x1.fffffffffffffp+1023;
constexpr double k1e79 = 0x1.59725db272f7fp+262;
constexpr double k1e78 = 0x1.145b7e285bf99p+259;
constexpr double k1e80 = 0x1.afcef51f0fb5fp+265;

// Texts as the writer's "%f" writes them: its extremes, up to 317 characters.
#define KYGX_MAX_DIGITS                                                                        \
  "179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558" \
  "632766878171540458953514382464234321326889464182768467546703537516986049910576551282076245" \
  "490090389328944075868508455133942304583236903222948165808559332123348274797826204144723168" \
  "738177180919299881250404026184124858368.000000"
#define KYGX_1E79_DIGITS \
  "9999999999999999673560075006595519222746403606649979913266024618633003221909504.000000"
#define KYGX_1E78_DIGITS \
  "1000000000000000008493621433689702976148869924598760615894999102702796905906176.000000"
#define KYGX_1E80_DIGITS \
  "100000000000000000026609864708367276537402401181200809098131977453489758916313088.000000"

const TimeText kWriterTimes[] = {
    {KYGX_MAX_DIGITS, kMax},
    {"-" KYGX_MAX_DIGITS, -kMax},
    {KYGX_1E79_DIGITS, k1e79},
    {"-" KYGX_1E79_DIGITS, -k1e79},
    {KYGX_1E78_DIGITS, k1e78},
    {"-" KYGX_1E78_DIGITS, -k1e78},
    {KYGX_1E80_DIGITS, k1e80},
    {"-" KYGX_1E80_DIGITS, -k1e80},
    {"0.000000", 0.0},    // the smallest subnormal, as written
    {"-0.000000", -0.0},  // and its negative
    {"103749999999999991414259712.000000", 0x1.5747ab143e353p+86},
    {"0.123457", 0x1.f9ae0c1765775p-4},
    {"-30.000000", -30.0},
};

// Texts with an exponent or many digits, which the writer does not write but
// hosts and people do: the ones x87 precision used to get wrong among them.
const TimeText kOtherTimes[] = {
    {"1.0375e26", 0x1.5747ab143e353p+86},
    {"9.10088854314314E21", 0x1.ed5c33376a253p+72},
    {"7162745933677208e8", 0x1.2f5aa5a345005p+79},
    {"19619954.814061e15", 0x1.09e664761a6a5p+74},
    {"1e23", 0x1.52d02c7e14af6p+76},
    {"9007199254740993", 0x1p+53},
    {"2.2250738585072011e-308", 0x0.fffffffffffffp-1022},
    {"4.9406564584124654e-324", 0x0.0000000000001p-1022},
    {"-4.9406564584124654e-324", -0x0.0000000000001p-1022},
    {"123456.7890123", 0x1.e240c9fcb5c8ap+16},
};

// The control words this target's host may run with: none without x87.
std::vector<ControlWord> hostWords() {
  if (!kHasControlWord) return {ControlWord{}};
  std::vector<ControlWord> words;
  for (const uint16_t word : kHostControlWords) words.push_back({true, word});
  return words;
}

std::string wordName(const ControlWord &word) {
  char name[16];
  std::snprintf(name, sizeof name, "%#x", word.set ? word.word : 0u);
  return word.set ? std::string("control word ") + name : "native";
}

// Runs `call` as the host does, its control word set first (and the
// exception flags cleared); fails the test when the word differs after it,
// or when it raised an exception flag other than inexact and denormal.
template <typename Call>
void hostCall(const ControlWord &word, const char *what, Call call) {
  if (word.set) setControlWord(word.word);
  call();
  if (word.set) {
    EXPECT_EQ(controlWord(), word.word) << what << " changed the control word";
    EXPECT_EQ(exceptionFlags() & ~(kInexactFlag | kDenormalFlag), 0)
        << what << " raised an x87 exception flag";
  }
}

// A section of one note whose intervals are the pairs (times[i], times[i+1]).
std::string sectionOf(const TimeText *times, std::size_t count) {
  std::string text =
      "\t\t\tBegin Note\n\t\t\t\tNoteNumber \t\t\t1\n\t\t\t\tStatus \t\t\tInterval\n"
      "\t\t\t\tSuppressLabel \t\tOff\n\t\t\t\tMessage \t\t\tTimes\n\t\t\t\tBegin Intervals\n";
  for (std::size_t i = 0; i < count; ++i) {
    text += std::string("\t\t\t\t") + times[i].text + " " + times[(i + 1) % count].text + " \n";
  }
  return text + "\t\t\t\tEnd Intervals\n\t\t\tEnd Note\n";
}

// Checks that the first note's first `intervals` intervals are the pairs
// (times[i], times[i+1]) of sectionOf, the last stop being times[0].
void expectTimes(NoteList list, const TimeText *times, std::size_t count, std::size_t intervals,
                 const std::string &how) {
  int32_t error = 0;
  KyUtListRewind(list, &error);
  const auto *note = static_cast<const NoteItem *>(KyUtListNext(list, &error));
  ASSERT_NE(note, nullptr) << how;
  ASSERT_NE(note->intervals, nullptr) << how;
  KyUtListRewind(note->intervals, &error);
  for (std::size_t i = 0; i < intervals; ++i) {
    const auto *item = static_cast<const IntervalItem *>(KyUtListNext(note->intervals, &error));
    ASSERT_NE(item, nullptr) << how;
    EXPECT_EQ(std::bit_cast<uint64_t>(item->start), std::bit_cast<uint64_t>(times[i].value))
        << how << ": start " << times[i].text;
    EXPECT_EQ(std::bit_cast<uint64_t>(item->stop),
              std::bit_cast<uint64_t>(times[(i + 1) % count].value))
        << how << ": stop " << times[(i + 1) % count].text;
  }
}

std::FILE *fileWith(const std::string &text) {
  std::FILE *file = openScratchFile();
  if (file == nullptr) return nullptr;
  std::fputs(text.c_str(), file);
  std::rewind(file);
  return file;
}

std::string readAll(std::FILE *file) {
  std::rewind(file);
  std::string text;
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

class FpuHost : public LeakCheckedTest {};

TEST_F(FpuHost, BothReadersAndTheWriterKeepEveryTimeToTheBit) {
  const std::size_t count = std::size(kWriterTimes);
  const std::string section = sectionOf(kWriterTimes, count);
  for (const ControlWord &word : hostWords()) {
    const std::string how = wordName(word);
    std::FILE *file = fileWith(section + "END LBLNOTES\n");
    ASSERT_NE(file, nullptr);
    NoteList list = KyGxNoteInit();
    int32_t error = 0;
    hostCall(word, "KyGxNoteLoad", [&] { EXPECT_EQ(KyGxNoteLoad(file, list, &error), 0); });
    std::fclose(file);
    expectTimes(list, kWriterTimes, count, count, how + ", KyGxNoteLoad");

    std::FILE *saved = openScratchFile();
    ASSERT_NE(saved, nullptr);
    hostCall(word, "KyGxNoteSave", [&] { KyGxNoteSave(list, saved, &error); });
    EXPECT_EQ(readAll(saved), section) << how;
    KyGxNoteListFree(list, &error);

    std::fputs("END LBLNOTES\n", saved);
    std::rewind(saved);
    FileInfo info = {{0, 0}, saved};
    NoteList again = KyGxNoteInit();
    hostCall(word, "KyGxNoteOldLoad", [&] { KyGxNoteOldLoad(again, &info, &error); });
    std::fclose(saved);
    expectTimes(again, kWriterTimes, count, count, how + ", KyGxNoteOldLoad of the saved section");
    KyGxNoteListFree(again, &error);
  }
}

TEST_F(FpuHost, ExponentFormsAndLongTextsReadExactly) {
  const std::size_t count = std::size(kOtherTimes);
  const std::string section = sectionOf(kOtherTimes, count) + "END LBLNOTES\n";
  for (const ControlWord &word : hostWords()) {
    std::FILE *file = fileWith(section);
    ASSERT_NE(file, nullptr);
    NoteList list = KyGxNoteInit();
    int32_t error = 0;
    hostCall(word, "KyGxNoteLoad", [&] { KyGxNoteLoad(file, list, &error); });
    std::fclose(file);
    expectTimes(list, kOtherTimes, count, count, wordName(word));
    KyGxNoteListFree(list, &error);
  }
}

// One command through the handler, its argument text in a writable buffer.
NoteList command(NoteList list, const char *word, std::string args, int32_t dateFormat) {
  ConnInfo conn = {};
  TimeUnits units = {dateFormat};
  RmtMsg msg = {};
  msg.cmdName = word;
  msg.cmdArgs = args.data();
  msg.conn = &conn;
  msg.timeUnits = &units;
  int32_t error = 0;
  list = KyNoteNewRmtMsgHdlr(nullptr, list, &msg, &error);
  EXPECT_EQ(msg.ackStatus, MsgAck) << word << " " << args;
  return list;
}

TEST_F(FpuHost, CommandTimesAndTheEpochShiftAreTheNativeDoubles) {
  const std::size_t count = std::size(kOtherTimes);
  std::string pairs = "1 " + std::to_string(count);
  for (std::size_t i = 0; i < count; ++i) {
    pairs += std::string(" \"") + kOtherTimes[i].text + "\" \"" +
             kOtherTimes[(i + 1) % count].text + "\"";
  }
  for (const ControlWord &word : hostWords()) {
    const std::string how = wordName(word);
    NoteList list = nullptr;
    hostCall(word, "SETNOTEINTERVAL",
             [&] { list = command(list, "SETNOTEINTERVAL", pairs, KY_DATE_FORMAT_SECONDS); });
    expectTimes(list, kOtherTimes, count, count, how + ", seconds");
    int32_t error = 0;
    KyGxNoteListFree(list, &error);

    list = nullptr;
    hostCall(word, "SETNOTEINTERVAL", [&] {
      list = command(list, "SETNOTEINTERVAL",
                     "1 1 \"2001-02-03T04:05:06.123456789Z\" \"2001-02-03T04:05:07Z\"",
                     KY_DATE_FORMAT_ISO8601);
    });
    const TimeText iso[] = {{"2001-02-03T04:05:06.123456789Z", 0x1.d3dc1b90fcd6fp+29},
                            {"2001-02-03T04:05:07Z", 981173107.0}};
    expectTimes(list, iso, 2, 1, how + ", ISO 8601");
    KyGxNoteListFree(list, &error);

    // The shift subtracts the change from each time, rounding once.
    list = command(nullptr, "SETNOTEINTERVAL", "1 1 \"-1.1102230246332345e-16\" \"0.5\"",
                   KY_DATE_FORMAT_SECONDS);
    hostCall(word, "KyGxNoteUpdateEpoch", [&] { KyGxNoteUpdateEpoch(list, 1, &error); });
    const TimeText shifted[] = {{"-1.1102230246332345e-16 - 1", -0x1.0000000000001p+0},
                                {"0.5 - 1", -0.5}};
    expectTimes(list, shifted, 2, 1, how + ", shifted");
    KyGxNoteListFree(list, &error);
  }
}

}  // namespace
}  // namespace kygx::test
