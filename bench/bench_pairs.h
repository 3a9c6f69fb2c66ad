// Registration of a measurement and its baseline, side by side.
#ifndef KYGX_BENCH_BENCH_PAIRS_H
#define KYGX_BENCH_BENCH_PAIRS_H

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace kygx::bench {

// Prefix that marks a baseline's name; bench_table.py pairs each measurement
// with the baseline of the same name behind it.
inline constexpr const char *kBaselinePrefix = "baseline:";

using BenchFn = void(benchmark::State &);

// Registers, for each of `args` in turn, `measure` as "<entry>/<argName>:<arg>"
// and right after it `baseline` under the same name behind kBaselinePrefix,
// so that each pair runs next to each other in one run.
inline void registerPair(const std::string &entry, const std::string &argName,
                         std::initializer_list<int64_t> args, BenchFn *measure, BenchFn *baseline,
                         benchmark::TimeUnit unit) {
  const std::string baselineName = kBaselinePrefix + entry;
  for (const int64_t arg : args) {
    benchmark::RegisterBenchmark(entry.c_str(), measure)->ArgName(argName)->Arg(arg)->Unit(unit);
    benchmark::RegisterBenchmark(baselineName.c_str(), baseline)
        ->ArgName(argName)
        ->Arg(arg)
        ->Unit(unit);
  }
}

}  // namespace kygx::bench

#endif  // KYGX_BENCH_BENCH_PAIRS_H
