// Registration of an entry point's measurement beside the rows it is judged
// against, and the wrapper that marks one measured operation.
#ifndef KYGX_BENCH_BENCH_ROWS_H
#define KYGX_BENCH_BENCH_ROWS_H

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace kygx::bench {

// Separates an entry's name from the label of a row it is compared with:
// "<entry>@<label>/<arg>"; bench_table.py splits the names there.
inline constexpr char kRowSeparator = '@';

using BenchFn = void(benchmark::State &);

// A row that an entry is compared with. A label that ends in "floor" or
// "limit" names work that producing the same result cannot skip; any other
// label a reference only.
struct Row {
  const char *label;
  BenchFn *fn;
};

// Registers, for each of `args` in turn, `measure` as "<entry>/<argName>:<arg>"
// and right after it each of `rows` as "<entry>@<label>/<argName>:<arg>", so
// that an entry and its rows run next to each other in one run.
inline void registerEntry(const std::string &entry, const std::string &argName,
                          std::initializer_list<int64_t> args, BenchFn *measure,
                          std::initializer_list<Row> rows, benchmark::TimeUnit unit) {
  for (const int64_t arg : args) {
    benchmark::RegisterBenchmark(entry.c_str(), measure)->ArgName(argName)->Arg(arg)->Unit(unit);
    for (const Row &row : rows) {
      const std::string name = entry + kRowSeparator + row.label;
      benchmark::RegisterBenchmark(name.c_str(), row.fn)->ArgName(argName)->Arg(arg)->Unit(unit);
    }
  }
}

// Runs one measured operation. Every benchmark's timed loop calls its work
// through this function and nothing else, so that callgrind, collecting only
// inside it (scripts/bench-instructions.sh), counts exactly the operations'
// instructions and, by its calls, how many operations ran.
template <typename Operation>
[[gnu::noinline]] void measured(Operation &&operation) {
  operation();
}

}  // namespace kygx::bench

#endif  // KYGX_BENCH_BENCH_ROWS_H
