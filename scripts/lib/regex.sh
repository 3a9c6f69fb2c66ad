# shellcheck shell=bash
# Sourced by the benchmark scripts, which select benchmarks by name.

# kygx_ere_quote TEXT: prints each line of TEXT with a backslash before every
# character that an extended regular expression gives a meaning, so that the
# line matches only itself (grep -E, --benchmark_filter).
kygx_ere_quote() {
  # "[" last in the bracket: "[." would open a collating symbol.
  printf '%s\n' "$1" | sed 's/[].^$*+?(){}|\\[]/\\&/g'
}
