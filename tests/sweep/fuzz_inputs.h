// The fuzz targets' stored inputs (seed corpora and the regressions found),
// compiled into the replay test.
#ifndef KYGX_TESTS_SWEEP_FUZZ_INPUTS_H
#define KYGX_TESTS_SWEEP_FUZZ_INPUTS_H

#include <cstddef>
#include <vector>

namespace kygx::test {

struct FuzzInput {
  const char *path;  // under fuzz/: corpus/<target>/<name> or regressions/<target>/<name>
  const unsigned char *bytes;
  std::size_t size;
};

const std::vector<FuzzInput> &fuzzInputs();

}  // namespace kygx::test

#endif  // KYGX_TESTS_SWEEP_FUZZ_INPUTS_H
