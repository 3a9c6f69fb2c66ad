// Replays the fuzz targets' stored inputs through their logic: the seeds
// keep passing, and every fault the fuzzers found stays mended.
#include <gtest/gtest.h>

#include <string>

#include "drivers.h"
#include "fuzz_inputs.h"
#include "note_dump.h"

namespace kygx::test {
namespace {

// Replays every input stored for `target`; returns how many there were.
int replay(const std::string &target, std::string (*run)(const uint8_t *, std::size_t)) {
  int count = 0;
  for (const FuzzInput &input : fuzzInputs()) {
    const std::string path = input.path;
    if (path.find("/" + target + "/") == std::string::npos) continue;
    ++count;
    EXPECT_EQ(run(input.bytes, input.size), "") << path;
  }
  return count;
}

class FuzzReplay : public LeakCheckedTest {};

TEST_F(FuzzReplay, CommandSequences) {
  EXPECT_GT(replay("commands", kygx::fuzz::runCommandSequence), 0);
}

TEST_F(FuzzReplay, SectionFiles) {
  EXPECT_GT(replay("section", kygx::fuzz::runSectionFile), 0);
}

}  // namespace
}  // namespace kygx::test
