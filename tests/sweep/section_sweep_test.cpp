// Allocation-failure sweeps of the section readers: with every allocation
// point failing, both readers still read to the same place with the same
// result, keep only notes they read whole or in part, report the load as
// partial through the error word, and leak nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "alloc_sweep.h"
#include "kygfxutil.h"
#include "note_dump.h"
#include "scratch_file.h"

namespace kygx::test {
namespace {

struct SectionCase {
  const char *name;
  std::string text;
  const char *notes;      // dumpNotes of a clean read
  int32_t result;         // KyGxNoteLoad's
  const char *endsAfter;  // where both readers leave the file: after the last of these, or at
                          // the end of the file for ""

  long position() const {
    if (*endsAfter == '\0') return static_cast<long>(text.size());
    return static_cast<long>(text.rfind(endsAfter) + std::string(endsAfter).size());
  }
};

std::string withHostLines(const std::string &blocks) {
  return "\tBegin LblNotes\n" + blocks + "\tEnd LblNotes\n\tEnd Object\n";
}

const std::vector<SectionCase> &sectionCases() {
  static const std::string rich = withHostLines(
      "\t\t\tBegin Note\n\t\t\t\tNoteNumber \t\t\t7\n\t\t\t\tStatus \t\t\tInterval\n"
      "\t\t\t\tSuppressLabel \t\tOn\n\t\t\t\tMessage \t\t\tGround contact\n"
      "\t\t\t\tBegin Intervals\n\t\t\t\t12.500000 250.000000 \n\t\t\t\t600.000000 720.250000 \n"
      "\t\t\t\tEnd Intervals\n\t\t\tEnd Note\n"
      // A note left open by a second BEGIN NOTE, with a message and intervals.
      "\t\t\tBegin Note\n\t\t\t\tMessage \t\t\tdiscarded\n\t\t\t\tBegin Intervals\n1 2\n"
      "\t\t\t\tEnd Intervals\n"
      // Two messages and two interval blocks: the second of each stays.
      "\t\t\tBegin Note\n\t\t\t\tNoteNumber \t\t\t8\n\t\t\t\tStatus \t\t\tOn\n"
      "\t\t\t\tMessage \t\t\tfirst\n\t\t\t\tMessage \t\t\tSignal lost\n"
      "\t\t\t\tBegin Intervals\n3 4\n\t\t\t\tEnd Intervals\n"
      "\t\t\t\tBegin Intervals\n5 6\n7 8\n\t\t\t\tEnd Intervals\n\t\t\tEnd Note\n"
      // Left open by the section end.
      "\t\t\tBegin Note\n\t\t\t\tNoteNumber \t\t\t9\n\t\t\t\tMessage \t\t\tunfinished\n");
  static const std::vector<SectionCase> cases = {
      {"rich section with discarded notes, messages and interval lists", rich,
       "#7 s=0 l=1 m=\"Ground contact\" i=[12.5..250,600..720.25]\n"
       "#8 s=1 l=0 m=\"Signal lost\" i=[5..6,7..8]\n",
       0, "End LblNotes"},
      // Inside an interval block END LBLNOTES and END NOTE are pairs to ignore:
      // a note whose record could not be allocated must not change that.
      {"END pairs inside an interval block",
       "BEGIN NOTE\nNOTENUMBER 3\nBEGIN INTERVALS\n1 2\nEND LBLNOTES\nEND NOTE\n3 4\n"
       "END INTERVALS\nEND NOTE\nEND LBLNOTES\n",
       "#3 s=0 l=0 m=null i=[1..2,3..4]\n", 0, "END LBLNOTES"},
      {"a file that ends inside a note",
       "BEGIN NOTE\nNOTENUMBER 1\nMESSAGE one\nEND NOTE\nBEGIN NOTE\nMESSAGE two\nBEGIN INTERVALS\n"
       "1 2\n",
       "#1 s=0 l=0 m=\"one\" i=null\n", -1, ""},
  };
  return cases;
}

// The part of a dumped note line that a failed allocation cannot change:
// number, status and label flag.
std::vector<std::string> noteHeads(const std::string &dump) {
  std::vector<std::string> heads;
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);)
    heads.push_back(line.substr(0, line.find(" m=")));
  return heads;
}

// Whether the notes of `partial` are notes of `full`, in its order.
bool isPartOf(const std::string &partial, const std::string &full) {
  const std::vector<std::string> fullHeads = noteHeads(full);
  std::size_t at = 0;
  for (const std::string &head : noteHeads(partial)) {
    while (at < fullHeads.size() && fullHeads[at] != head) ++at;
    if (at == fullHeads.size()) return false;
    ++at;
  }
  return true;
}

enum class Reader { kLoad, kOldLoad };

struct ReadOutcome {
  int32_t result = 0;
  long position = -1;
};

// Reads `text` with `reader` into `list` (possibly null); only the read
// itself runs between arm() and disarm().
ReadOutcome readSection(const std::string &text, Reader reader, NoteList list, SweepRun &run) {
  ReadOutcome outcome;
  std::FILE *file = kygx::test::openScratchFile();
  if (file == nullptr) {
    ADD_FAILURE() << "no scratch file";
    return outcome;
  }
  std::fwrite(text.data(), 1, text.size(), file);
  std::rewind(file);
  int32_t error = -1;
  run.arm();
  if (reader == Reader::kLoad) {
    outcome.result = KyGxNoteLoad(file, list, &error);
  } else {
    FileInfo info{{0, 0}, file};
    EXPECT_EQ(KyGxNoteOldLoad(list, &info, &error), list);
  }
  run.disarm();
  // A failed allocation tells the host that the load is partial.
  if (run.failing()) {
    EXPECT_NE(error, 0) << "a partial load reported as complete";
  } else {
    EXPECT_EQ(error, 0);
  }
  outcome.position = std::ftell(file);
  std::fclose(file);
  return outcome;
}

class SectionSweep : public LeakCheckedTest {};

TEST_F(SectionSweep, ReadersReadToTheSameEndAndKeepWhatTheyBuiltWhenAllocationsFail) {
  for (const SectionCase &section : sectionCases()) {
    for (const Reader reader : {Reader::kLoad, Reader::kOldLoad}) {
      SCOPED_TRACE(std::string(section.name) +
                   (reader == Reader::kLoad ? ", KyGxNoteLoad" : ", KyGxNoteOldLoad"));
      const uint64_t points = sweepAllocations([&](SweepRun &run) {
        NoteList list = KyGxNoteInit();
        ASSERT_NE(list, nullptr);
        const ReadOutcome outcome = readSection(section.text, reader, list, run);
        if (reader == Reader::kLoad) {
          EXPECT_EQ(outcome.result, section.result);
        }
        EXPECT_EQ(outcome.position, section.position());
        const std::string notes = readAndFree(list);
        if (run.failing()) {
          EXPECT_TRUE(isPartOf(notes, section.notes)) << notes;
        } else {
          EXPECT_EQ(notes, section.notes);
        }
      });
      EXPECT_GT(points, 0u);
      std::printf("[ sweep    ] %s: %llu allocation points\n", section.name,
                  static_cast<unsigned long long>(points));
    }
  }
}

TEST_F(SectionSweep, ReadersWithoutAListReadToTheSameEndWhenAllocationsFail) {
  for (const SectionCase &section : sectionCases()) {
    for (const Reader reader : {Reader::kLoad, Reader::kOldLoad}) {
      SCOPED_TRACE(std::string(section.name) +
                   (reader == Reader::kLoad ? ", KyGxNoteLoad" : ", KyGxNoteOldLoad"));
      sweepAllocations([&](SweepRun &run) {
        const ReadOutcome outcome = readSection(section.text, reader, nullptr, run);
        if (reader == Reader::kLoad) {
          EXPECT_EQ(outcome.result, section.result);
        }
        EXPECT_EQ(outcome.position, section.position());
      });
    }
  }
}

}  // namespace
}  // namespace kygx::test
