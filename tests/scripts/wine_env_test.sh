#!/usr/bin/env bash
# scripts/wine-env.sh leaves nothing behind: after kygx_wine_env_cleanup its
# prefix is gone and so is the Wine server's folder under /tmp that was made
# for it (server-<dev>-<inode> in /tmp/wine-XXXXXX).
#
#   wine_env_test.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 2

# shellcheck source=scripts/wine-env.sh
source scripts/wine-env.sh || {
  echo "FAILED: wine-env.sh did not set a prefix up"
  exit 1
}
prefix="$WINEPREFIX"
server_name="$(kygx_wine_server_pattern)"
server_dirs() { compgen -G "/tmp/wine-*/$server_name" || true; }

failures=0
if [ -z "$(server_dirs)" ]; then
  echo "FAILED: no server folder /tmp/wine-*/$server_name while the server runs"
  failures=$((failures + 1))
fi
kygx_wine_env_cleanup
if [ -e "$prefix" ]; then
  echo "FAILED: the prefix $prefix is still there"
  failures=$((failures + 1))
fi
if [ -n "$(server_dirs)" ]; then
  echo "FAILED: the server folder is still there: $(server_dirs)"
  failures=$((failures + 1))
fi
[ "$failures" = 0 ] && echo "ok: prefix and server folder removed"
[ "$failures" = 0 ]
