#!/usr/bin/env bash
# scripts/wine-env.sh leaves nothing behind: after kygx_wine_env_cleanup its
# prefix is gone and so is the Wine server's folder that was made for it
# (server-<dev>-<inode> in wine-XXXXXX under TMPDIR, or /tmp). Checked with
# TMPDIR as the test runs, and set to a folder of its own.
#
#   wine_env_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2

failures=0
fail() {
  echo "FAILED ($2): $1"
  failures=$((failures + 1))
}

# check_cleanup LABEL: one set-up and clean-up in a subshell, with the
# environment it is given.
check_cleanup() (
  local label="$1" problems=0
  # shellcheck source=scripts/wine-env.sh
  source scripts/wine-env.sh || {
    echo "FAILED ($label): wine-env.sh did not set a prefix up"
    exit 1
  }
  local prefix="$WINEPREFIX" server_name
  server_name="$(kygx_wine_server_pattern)"
  server_dirs() { compgen -G "${TMPDIR:-/tmp}/wine-*/$server_name" || true; }

  if [ -z "$(server_dirs)" ]; then
    echo "FAILED ($label): no server folder ${TMPDIR:-/tmp}/wine-*/$server_name while it runs"
    problems=$((problems + 1))
  fi
  kygx_wine_env_cleanup
  if [ -e "$prefix" ]; then
    echo "FAILED ($label): the prefix $prefix is still there"
    problems=$((problems + 1))
  fi
  if [ -n "$(server_dirs)" ]; then
    echo "FAILED ($label): the server folder is still there: $(server_dirs)"
    problems=$((problems + 1))
  fi
  [ "$problems" = 0 ] && echo "ok ($label): prefix and server folder removed"
  [ "$problems" = 0 ]
)

check_cleanup "TMPDIR ${TMPDIR:-unset}" || failures=$((failures + 1))

own_tmp="$(mktemp -d)"
TMPDIR="$own_tmp" check_cleanup "TMPDIR set to a folder of its own" || failures=$((failures + 1))
leftover="$(find "$own_tmp" -mindepth 1 -maxdepth 2)"
[ -z "$leftover" ] || fail "left in TMPDIR: $leftover" "TMPDIR set to a folder of its own"
rm -rf "$own_tmp"

[ "$failures" = 0 ]
