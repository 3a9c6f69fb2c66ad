#!/usr/bin/env bash
# Compiles the public headers' users with each compiler given, under every
# standard the headers promise (C99, C11, C17; C++11 to C++20), with the
# project's warnings as errors:
#
#   check_header.sh INCLUDE_DIR VERSION LANG:COMMAND...
#
# VERSION (MAJOR.MINOR.PATCH) is the project's: the header's version macros
# must give it.
# LANG is c or c++; COMMAND the compiler with any target options, as words.
# LANG win64 names a compiler for 64-bit Windows, which must fail to compile
# the header with its message that the plug-in is a 32-bit DLL.
# On a 32-bit target a host record laid out differently must fail the
# compile. Prints each compile and fails when any went wrong.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
include_dir="$1"
IFS=. read -r major minor patch <<<"$2"
shift 2

flags=(-fsyntax-only -Wall -Wextra -Werror -pedantic -Wshadow -Wconversion -Wsign-conversion
  -Wcast-qual -Wundef -I "$include_dir" -I "$here/host" "-DEXPECT_VERSION_MAJOR=$major"
  "-DEXPECT_VERSION_MINOR=$minor" "-DEXPECT_VERSION_PATCH=$patch")
failures=0
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# run pass|fail WHY COMMAND...: the compile must pass, or fail naming WHY.
run() {
  local expect="$1" why="$2"
  shift 2
  if "$@" >"$scratch/out" 2>&1; then status=pass; else status=fail; fi
  if [ "$status" = fail ] && ! grep -q -- "$why" "$scratch/out"; then status="fail for another reason"; fi
  if [ "$status" = "$expect" ]; then
    echo "ok ($expect): $*"
  else
    echo "FAILED (expected $expect): $*"
    cat "$scratch/out"
    failures=$((failures + 1))
  fi
}

for toolchain in "$@"; do
  lang="${toolchain%%:*}"
  read -r -a compiler <<<"${toolchain#*:}"
  case "$lang" in
    c) standards=(c99 c11 c17) language=(-x c) ;;
    c++) standards=(c++11 c++14 c++17 c++20) language=(-x c++) ;;
    win64)
      run fail "is a 32-bit Windows DLL" "${compiler[@]}" -x c "${flags[@]}" "$here/header_use.c"
      continue
      ;;
    *) echo "check_header: unknown language in $toolchain" >&2; exit 2 ;;
  esac
  for std in "${standards[@]}"; do
    for source in header_use.c host_header_use.c host_records_use.c; do
      run pass "" "${compiler[@]}" "${language[@]}" "-std=$std" "${flags[@]}" "$here/$source"
    done
  done
  # As the host's libraries compile it, exporting the services.
  run pass "" "${compiler[@]}" "${language[@]}" "${flags[@]}" -DKYUTIL_BUILDING -DKYUTMEM_BUILDING \
    -DKYUTOM_BUILDING "$here/host_header_use.c"
  # The layout checks hold on 32-bit targets, the host's.
  echo 'typedef char probe[sizeof(void *) == 4 ? 1 : -1];' >"$scratch/probe.c"
  if "${compiler[@]}" -x c -fsyntax-only "$scratch/probe.c" >/dev/null 2>&1; then
    run fail FileInfo_file "${compiler[@]}" "${language[@]}" "${flags[@]}" -DHOST_RECORDS_WRONG_LAYOUT \
      "$here/host_records_use.c"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "check_header: $failures compile(s) went wrong"
  exit 1
fi
