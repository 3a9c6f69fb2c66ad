// libFuzzer entry of the commands target; the logic is runCommandSequence.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  const std::string finding = kygx::fuzz::runCommandSequence(data, size);
  if (!finding.empty()) {
    std::fprintf(stderr, "commands fuzzer: %s\n", finding.c_str());
    std::abort();
  }
  return 0;
}
