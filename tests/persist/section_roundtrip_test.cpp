// Saving and loading again: what the writer writes, the reader reads back.
#include <random>
#include <string>

#include "note_description.h"
#include "section_files.h"
#include "section_fixtures.h"

namespace kygx::test {
namespace {

using SectionRoundTrip = LeakCheckedTest;

constexpr char kSectionEnd[] = "\t\tEND LBLNOTES\n";

// The one change a round trip makes to fields the file holds: a note without
// a message has its Message line empty, and reads back with the empty one.
std::string withEmptyMessages(std::string notes) {
  for (std::size_t at; (at = notes.find("m=null")) != std::string::npos;) {
    notes.replace(at, 6, "m=\"\"");
  }
  return notes;
}

// Saves `list`, reads the bytes back and returns the notes read.
std::string saveAndLoad(NoteList list) {
  NoteList back = loadList(saveBytes(list) + kSectionEnd);
  std::string notes = dumpNotes(back);
  freeList(back);
  return notes;
}

// A random time with at most six decimals, which six-digit fixed point keeps.
double randomTime(std::mt19937 &random) {
  const auto micros = static_cast<int64_t>(random() % 2'000'000'000'000) - 1'000'000'000'000;
  return static_cast<double>(micros) / 1e6;
}

TEST_F(SectionRoundTrip, RandomNoteListsReadBackEqual) {
  std::mt19937 random(5);  // mt19937's sequence is the same everywhere
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> messages;  // kept alive until the list is built
    std::vector<NoteDescription> descs(random() % 6);
    messages.reserve(descs.size());
    for (NoteDescription &desc : descs) {
      desc.number = static_cast<int32_t>(random());
      desc.status = static_cast<int32_t>(random() % 3);
      desc.suppressLabel = static_cast<int32_t>(random() % 2);
      std::string message(random() % 80, ' ');
      for (char &c : message) c = static_cast<char>(' ' + random() % 95);  // printable
      if (!message.empty() && message[0] == ' ') message[0] = '_';         // no leading blank
      messages.push_back(message);
      desc.message = message.empty() ? nullptr : messages.back().c_str();
      for (std::size_t n = random() % 4; n > 0; --n) {
        desc.intervals.emplace_back(randomTime(random), randomTime(random));
      }
    }
    NoteList list = makeNoteList(descs);
    EXPECT_EQ(saveAndLoad(list), withEmptyMessages(dumpNotes(list))) << "round " << round;
    freeList(list);
  }
}

// What the file cannot hold comes back in the one form it can: statuses
// outside the three as Interval, any label flag as 1, an empty interval list
// as none, times at six decimals, line ends and 0x1A in a message as spaces,
// no message as the empty one.
TEST_F(SectionRoundTrip, FieldsOutsideTheFileFormsReadBackNormalised) {
  NoteList list = makeNoteList({
      {.number = 1,
       .status = 5,
       .suppressLabel = 7,
       .message = "two\nlines\r\x1A"
                  "end",
       .intervalList = true},
      {.number = -2,
       .status = -1,
       .suppressLabel = -1,
       .intervals = {{0.1234567, -30}, {1e-7, 3.9999996}}},
  });
  EXPECT_EQ(saveAndLoad(list),
            "#1 s=0 l=1 m=\"two lines  end\" i=null\n#-2 s=0 l=1 m=\"\" i=[0.123457..-30,0..4]\n");
  freeList(list);
}

// A shown note without a message is not displayed; saved and read back it
// has the empty message and shows as an empty line.
TEST_F(SectionRoundTrip, ANoteWithoutMessageShowsAsAnEmptyLineOnceReadBack) {
  NoteList list = makeNoteList({{.number = 1, .status = NoteStatusOn}});
  int32_t error = 0;
  EXPECT_EQ(KyGxNoteRetrieve(list, &error), nullptr);
  NoteList back = loadList(saveBytes(list) + kSectionEnd);
  char *text = KyGxNoteRetrieve(back, &error);
  ASSERT_NE(text, nullptr);
  EXPECT_STREQ(text, " \n");
  KyUtMemFree(text, &error);
  KyUtMemForget(&text, sizeof text, &error);
  freeList(back);
  freeList(list);
}

TEST_F(SectionRoundTrip, EveryFixtureReadsBackAfterSavingWhatWasRead) {
  for (const SectionFixture &fixture : sectionFixtures()) {
    SCOPED_TRACE(fixture.name);
    NoteList list = loadList(fixture.text);
    std::string expected = withEmptyMessages(dumpNotes(list));
    // An empty interval list is not written, so it reads back as none.
    for (std::size_t at; (at = expected.find("i=[]")) != std::string::npos;) {
      expected.replace(at, 4, "i=null");
    }
    EXPECT_EQ(saveAndLoad(list), expected);
    freeList(list);
  }
}

}  // namespace
}  // namespace kygx::test
