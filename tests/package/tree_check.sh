# shellcheck shell=bash
# Sourced by the install and package tests: compares a folder's files with
# the list expected, and reports what is missing and what is extra.

# kygx_check_tree WHAT DIR EXPECTED-FILE [OPTIONAL-PATTERN]: the relative
# paths of the files under DIR, sorted, must be those listed in EXPECTED-FILE;
# files matching OPTIONAL-PATTERN (an extended regular expression) may be
# there besides. Prints the difference and returns 1 when they differ.
kygx_check_tree() {
  local what="$1" dir="$2" expected="$3" optional="${4:-^$}"
  local actual
  actual="$(cd "$dir" && find . -type f -o -type l | sed 's|^\./||' | grep -Ev "$optional" | LC_ALL=C sort)"
  if ! diff <(LC_ALL=C sort "$expected") <([ -z "$actual" ] || echo "$actual") >"$dir.diff"; then
    echo "FAILED $what: the files differ from $expected (< missing, > extra):"
    cat "$dir.diff"
    return 1
  fi
  echo "ok $what"
}

# kygx_expected_tree LIST: the files of LIST, without its comment lines.
kygx_expected_tree() {
  grep -v '^#' "$1"
}
