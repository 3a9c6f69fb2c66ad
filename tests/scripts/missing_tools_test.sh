#!/usr/bin/env bash
# The README's two commands on a machine that lacks tools: each case runs a
# script with a PATH holding the usual commands but the ones named, and
# neither apt-get nor sudo, so nothing can be installed. The script must not
# stumble (exit 127, "command not found") but fail with status 1 naming the
# Debian packages to install, and build nothing.
#
#   missing_tools_test.sh SOURCE_DIR
set -uo pipefail
source_dir="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The commands the scripts may use, when present on this machine.
usual=(bash sh env dirname id cat grep sed mktemp rm ls uname cmake ninja gcc g++ cc c++ dpkg
  dpkg-query python3 objdump llvm-dlltool lld-link pkg-config locale i686-w64-mingw32-gcc-posix
  i686-w64-mingw32-g++-posix wine)

failures=0
# check NAME SCRIPT "LEFT OUT..." "PACKAGES EXPECTED..." [WHY [COMMAND...]]:
# one case. WHY, when given, is the reason the script must give; COMMAND runs
# the script (as another user, for instance) and makes apt-get available.
check() {
  local name="$1" script="$2" left_out="$3" expected="$4" why="${5:-}"
  local runner=("${@:6}") extra=()
  [ "${#runner[@]}" -eq 0 ] || extra=(apt-get)
  local bin="$scratch/$name/bin"
  mkdir -p "$bin"
  local tool
  for tool in "${usual[@]}" "${extra[@]}"; do
    case " $left_out " in *" $tool "*) continue ;; esac
    local path
    path="$(command -v "$tool" 2>/dev/null)" || continue
    ln -s "$path" "$bin/$tool"
  done
  local status=0
  "${runner[@]}" env PATH="$bin" "$bin/bash" "$source_dir/$script" >"$scratch/$name/out" 2>&1 ||
    status=$?
  local problems=()
  [ "$status" = 1 ] || problems+=("exit status $status, expected 1")
  grep -q 'command not found' "$scratch/$name/out" && problems+=("a command was not found")
  [ -z "$why" ] || grep -q "$why" "$scratch/$name/out" || problems+=("the reason is not: $why")
  local package
  local advice
  advice=" $(grep -o 'apt-get install .*' "$scratch/$name/out" | head -n 1) "
  for package in $expected; do
    [[ "$advice" == *" $package "* ]] || problems+=("$package is not named")
  done
  if [ "${#problems[@]}" -gt 0 ]; then
    echo "FAILED $name ($script without $left_out): ${problems[*]}"
    sed 's/^/    /' "$scratch/$name/out"
    failures=$((failures + 1))
  else
    echo "ok $name"
  fi
}

check tour-no-cmake scripts/tour.sh "cmake" "cmake"
check tour-no-compiler scripts/tour.sh "gcc g++ cc c++" "gcc g++"
check tour-no-cmake-no-ninja scripts/tour.sh "cmake ninja" "cmake ninja-build"
check test-all-no-cmake scripts/test-all.sh "cmake" "cmake"
check test-all-no-compiler scripts/test-all.sh "g++" "g++"
# Not root and no sudo: nothing is run through apt-get, the packages are named.
if [ "$(id -u)" = 0 ] && command -v setpriv >/dev/null; then
  chmod 755 "$scratch"
  nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  check tour-as-nobody scripts/tour.sh "cmake" "cmake" "neither root nor able to use sudo" \
    "${nobody[@]}"
fi

[ "$failures" = 0 ]
