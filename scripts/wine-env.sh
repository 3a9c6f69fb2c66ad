# shellcheck shell=bash
# Sourced by scripts/test-all.sh (or by hand before `cmake --workflow --preset
# win32`): a throw-away 32-bit Wine prefix in a temporary folder, set up
# without dialogs and without a display, and a Wine server kept running while
# the tests start one Wine process after another.
#
#   source scripts/wine-env.sh    # exports WINEPREFIX and friends, boots it
#   ...                           # run the win32 workflow or the tests
#   kygx_wine_env_cleanup         # stops its Wine server, removes the prefix

# The Wine server keeps its socket and lock in $TMPDIR/wine-XXXXXX/server-<dev>-<inode>
# (a folder made afresh under TMPDIR, or /tmp when it is not set, then one
# named after the prefix's device and inode in hexadecimal). It stays behind
# when the server is gone, so the clean-up removes it, and its parent when
# that is left empty.
kygx_wine_server_pattern() {
  local ids
  ids="$(stat -c '%d %i' "$WINEPREFIX" 2>/dev/null)" || return 1
  # shellcheck disable=SC2086 # two numbers, split on purpose
  printf 'server-%x-%x\n' ${ids}
}

kygx_wine_env_cleanup() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  local server_name server_dir
  server_name="$(kygx_wine_server_pattern)" || server_name=""
  wineserver -k >/dev/null 2>&1 || true
  wineserver -w >/dev/null 2>&1 || true
  case "$WINEPREFIX" in
    "${TMPDIR:-/tmp}"/kygx-wine.*) rm -rf "$WINEPREFIX" ;;
  esac
  [ -n "$server_name" ] || return 0
  for server_dir in "${TMPDIR:-/tmp}"/wine-*/"$server_name" /tmp/wine-*/"$server_name" \
    /tmp/.wine-"$(id -u)"/"$server_name"; do
    [ -d "$server_dir" ] || continue
    rm -rf "$server_dir"
    rmdir "$(dirname "$server_dir")" 2>/dev/null || true
  done
}

WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/kygx-wine.XXXXXX")"
export WINEPREFIX
export WINEARCH=win32
export WINEDEBUG=-all
# No .NET or HTML runtime: Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Console programs need no display; an empty one keeps Wine from looking.
export DISPLAY=

# The server and the services that booting starts outlive this script: they
# must not hold its output open (a pipe reader would wait for them).
wineserver -p </dev/null >/dev/null 2>&1
if ! wineboot --init </dev/null >"$WINEPREFIX/wineboot.log" 2>&1; then
  echo "wine-env: wineboot failed:" >&2
  cat "$WINEPREFIX/wineboot.log" >&2
  kygx_wine_env_cleanup
  return 1
fi
