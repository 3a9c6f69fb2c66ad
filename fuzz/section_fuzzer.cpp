// libFuzzer entry of the section target; the logic is runSectionFile.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "drivers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size) {
  const std::string finding = kygx::fuzz::runSectionFile(data, size);
  if (!finding.empty()) {
    std::fprintf(stderr, "section fuzzer: %s\n", finding.c_str());
    std::abort();
  }
  return 0;
}
