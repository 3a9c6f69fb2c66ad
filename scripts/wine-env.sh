# shellcheck shell=bash
# Sourced by scripts/test-all.sh (or by hand before `cmake --workflow --preset
# win32`): a throw-away 32-bit Wine prefix in a temporary folder, set up
# without dialogs and without a display, and a Wine server kept running while
# the tests start one Wine process after another.
#
#   source scripts/wine-env.sh    # exports WINEPREFIX and friends, boots it
#   ...                           # run the win32 workflow or the tests
#   kygx_wine_env_cleanup         # stops its Wine server, removes the prefix

WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/kygx-wine.XXXXXX")"
export WINEPREFIX
export WINEARCH=win32
export WINEDEBUG=-all
# No .NET or HTML runtime: Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# Console programs need no display; an empty one keeps Wine from looking.
export DISPLAY=

wineserver -p
if ! kygx_wine_boot_log="$(wineboot --init 2>&1)"; then
  printf 'wine-env: wineboot failed in %s:\n%s\n' "$WINEPREFIX" "$kygx_wine_boot_log" >&2
  return 1
fi
unset kygx_wine_boot_log

kygx_wine_env_cleanup() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  wineserver -k >/dev/null 2>&1 || true
  case "$WINEPREFIX" in
    "${TMPDIR:-/tmp}"/kygx-wine.*) rm -rf "$WINEPREFIX" ;;
  esac
}
