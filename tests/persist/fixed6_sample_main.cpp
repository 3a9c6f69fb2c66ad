// Prints the stored sample of number_format_test: `count` values drawn from
// `seed`, each with the text the C library's "%f" gives it, as the entries
// of a C++ array. Run it where glibc's printf is the reference:
//
//   fixed6_sample 14 2000 > tests/persist/fixed6_sample.inc
#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#include "fixed6_values.h"

namespace {

// Room for the longest "%f" text of a double (317 characters) and more.
constexpr std::size_t kTextCapacity = 400;

}  // namespace

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fixed6_sample SEED COUNT\n");
    return 2;
  }
  const uint64_t seed = std::strtoull(argv[1], nullptr, 10);
  const unsigned long count = std::strtoul(argv[2], nullptr, 10);
  kygx::test::Fixed6Values values(seed);
  std::printf("// %lu values from seed %" PRIu64 " with glibc's \"%%f\" texts (fixed6_sample).\n",
              count, seed);
  for (unsigned long i = 0; i < count; ++i) {
    const uint64_t bits = values.next();
    char text[kTextCapacity];
    if (!kygx::test::printfFixed(bits, text, sizeof text)) return 1;
    std::printf("{0x%016" PRIx64 "u, \"%s\"},\n", bits, text);
  }
  return 0;
}
