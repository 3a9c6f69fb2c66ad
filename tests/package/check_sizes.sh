#!/usr/bin/env bash
# The sizes a page gives the package's binaries hold: every file in DIR/bin
# (the package and its debug archive unpacked together) has a row
# "| `bin/NAME` | … | N KB |" in PAGE, and N is its size in KB (1000 bytes)
# within a tenth either way.
#
#   check_sizes.sh PAGE DIR
set -euo pipefail
page="$1" dir="$2"
status=0
for file in "$dir"/bin/*; do
  name="bin/$(basename "$file")"
  row="$(grep -E "^\| \`$name\` \|.*\| [0-9 ]+ KB \|$" "$page" || true)"
  if [ -z "$row" ]; then
    echo "FAILED $page gives no size for $name"
    status=1
    continue
  fi
  stated="$(sed -E 's/.*\| ([0-9 ]+) KB \|$/\1/; s/ //g' <<<"$row")"
  actual="$(stat -c %s "$file")"
  if ((actual * 10 < stated * 1000 * 9 || actual * 10 > stated * 1000 * 11)); then
    echo "FAILED $name is $actual bytes; $page says $stated KB"
    status=1
  else
    echo "ok $name: $actual bytes, $stated KB on the page"
  fi
done
exit "$status"
