// A host allocation that fails while a section is read: no section read in
// part reaches a sub-command (check would report, list would print and fmt
// would rewrite only the notes it got), the walk says so and leaks nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "input_file.h"
#include "kystandin.h"
#include "section_walk.h"

namespace kynotes {
namespace {

constexpr char kScenario[] =
    "Object \"Station\"\n"
    "\tBEGIN LBLNOTES\n"
    "\t\t\tBegin Note\n"
    "\t\t\t\tNoteNumber \t\t\t1\n"
    "\t\t\t\tStatus \t\t\tInterval\n"
    "\t\t\t\tMessage \t\t\tAcquisition of signal\n"
    "\t\t\t\tBegin Intervals\n"
    "\t\t\t\t60.000000 420.000000 \n"
    "\t\t\t\tEnd Intervals\n"
    "\t\t\tEnd Note\n"
    "\t\t\tBegin Note\n"
    "\t\t\t\tNoteNumber \t\t\t2\n"
    "\t\t\t\tStatus \t\t\tOn\n"
    "\t\t\t\tMessage \t\t\tGround contact\n"
    "\t\t\tEnd Note\n"
    "END LBLNOTES\n"
    "Object \"Relay\"\n"
    "\tBEGIN LBLNOTES\n"
    "\t\t\tBegin Note\n"
    "\t\t\t\tNoteNumber \t\t\t3\n"
    "\t\t\t\tMessage \t\t\tHandover\n"
    "\t\t\tEnd Note\n"
    "END LBLNOTES\n";

struct Walk {
  bool whole = false;
  std::string problem;
  std::vector<size_t> notesPerSection;
};

Walk walk(const std::string &path) {
  Walk result;
  InputFile input;
  if (!input.open(path, result.problem)) return result;
  result.whole = walkSections(
      input, defaultOpeningWords(),
      [&](const Section &section) { result.notesPerSection.push_back(section.records.size()); },
      result.problem);
  return result;
}

TEST(SectionWalk, AFailedAllocationHandsOnNoSectionReadInPart) {
  const std::string path = testing::TempDir() + "kynotes_section_walk.scn";
  std::FILE *file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fputs(kScenario, file);
  std::fclose(file);

  const Walk full = walk(path);
  ASSERT_TRUE(full.whole) << full.problem;
  ASSERT_EQ(full.notesPerSection, (std::vector<size_t>{2, 1}));

  const size_t liveBefore = KyStandinLiveBlocks();
  const uint64_t attemptsBefore = KyStandinAllocAttempts();
  (void)walk(path);
  const uint64_t attempts = KyStandinAllocAttempts() - attemptsBefore;
  ASSERT_GT(attempts, 0u);
  for (uint64_t n = 1; n <= attempts; ++n) {
    SCOPED_TRACE("allocation " + std::to_string(n) + " fails");
    KyStandinFailAlloc(static_cast<uint32_t>(n), KY_STANDIN_FAIL_ONCE);
    const Walk failed = walk(path);
    KyStandinFailAlloc(0, KY_STANDIN_FAIL_ONCE);
    EXPECT_FALSE(failed.whole);
    EXPECT_EQ(failed.problem, path + ": out of memory");
    // Only the sections read before the failure were handed on, each whole.
    ASSERT_LT(failed.notesPerSection.size(), full.notesPerSection.size());
    for (size_t i = 0; i < failed.notesPerSection.size(); ++i) {
      EXPECT_EQ(failed.notesPerSection[i], full.notesPerSection[i]);
    }
    EXPECT_EQ(KyStandinLiveBlocks(), liveBefore);
  }
  std::remove(path.c_str());
}

}  // namespace
}  // namespace kynotes
