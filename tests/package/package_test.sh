#!/usr/bin/env bash
# The win32 package: cpack makes KyGfxUtil-VERSION-win32.zip holding exactly
# the tree in win32_tree.txt (no stand-in, no notehost, no test program, no
# debug file) and a -debug.zip beside it; a host built against the unpacked
# header and import library only (mingw with libKyGfxUtil.dll.a, and clang
# for the MSVC target with lld-link and KyGfxUtil.lib where they are at
# hand) loads the DLL under Wine beside the stand-in host and runs
# package_host.c: one command, one save and load, every ordinal. The demo
# component, asked for by name, runs the tour under Wine.
#
#   package_test.sh BUILD_DIR SOURCE_DIR VERSION MINGW_CC WINE [CLANG LLD_LINK]
set -euo pipefail
build="$(cd "$1" && pwd)" source_dir="$(cd "$2" && pwd)" version="$3" cc="$4" wine="$5"
clang="${6:-}" lld_link="${7:-}"
here="$source_dir/tests/package"
# shellcheck source=tests/package/tree_check.sh
source "$here/tree_check.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0

(cd "$build" && cpack >"$scratch/cpack.log" 2>&1) || {
  cat "$scratch/cpack.log"
  exit 1
}
zip="$build/package/KyGfxUtil-$version-win32.zip"
mkdir "$scratch/unpacked" "$scratch/debug"
(cd "$scratch/unpacked" && cmake -E tar xf "$zip")
kygx_expected_tree "$here/win32_tree.txt" "$source_dir" >"$scratch/expected"
kygx_check_tree "$(basename "$zip")" "$scratch/unpacked" "$scratch/expected" \
  '^bin/(kyhostcheck|kynotes)\.exe$' || status=1

# The debug archive holds the debug file alone.
(cd "$scratch/debug" && cmake -E tar xf "$build/package/KyGfxUtil-$version-win32-debug.zip")
echo bin/KyGfxUtil.dll.debug >"$scratch/expected-debug"
kygx_check_tree "debug archive" "$scratch/debug" "$scratch/expected-debug" || status=1

# The hosts run where the DLL is: beside it the host's libraries (the stand-in's).
mkdir "$scratch/run"
cp "$scratch/unpacked/bin/KyGfxUtil.dll" "$build/bin/KyUtil.dll" "$build/bin/KyUtMem.dll" \
  "$build/bin/KyUtOM.dll" "$scratch/run/"
run_host() { # WHAT PROGRAM
  if (cd "$scratch/run" && "$wine" "$2"); then echo "ok $1"; else
    echo "FAILED $1"
    status=1
  fi
}
include=(-I "$scratch/unpacked/include")
warnings=(-std=c99 -Wall -Wextra -Werror -pedantic)

"$cc" "${warnings[@]}" "${include[@]}" -static-libgcc -o "$scratch/run/mingw_host.exe" \
  "$here/package_host.c" "$scratch/unpacked/lib/libKyGfxUtil.dll.a"
run_host "mingw host with libKyGfxUtil.dll.a" mingw_host.exe

if [ -n "$clang" ] && [ -n "$lld_link" ]; then
  # No Windows SDK here: the cross C library's headers and import libraries
  # stand in for it, and the host brings its own entry.
  mingw_root="$(dirname "$(dirname "$(command -v "$cc")")")/i686-w64-mingw32"
  [ -d "$mingw_root/include" ] || mingw_root=/usr/i686-w64-mingw32
  "$clang" --target=i686-pc-windows-msvc "${warnings[@]}" -DPACKAGE_HOST_NO_SDK \
    -isystem "$mingw_root/include" "${include[@]}" -c -o "$scratch/msvc_host.obj" \
    "$here/package_host.c"
  "$lld_link" /nologo /safeseh:no /subsystem:console /entry:packageHostEntry /nodefaultlib \
    "/out:$scratch/run/msvc_host.exe" "$scratch/msvc_host.obj" \
    "$scratch/unpacked/lib/KyGfxUtil.lib" "$mingw_root/lib/libmsvcrt.a" \
    "$mingw_root/lib/libkernel32.a"
  run_host "MSVC-target host with KyGfxUtil.lib" msvc_host.exe
else
  echo "skipped: the MSVC-target host (no clang or lld-link)"
fi
# kynotes runs from the package alone, in a folder without the host's
# libraries: it carries the plug-in's code and a host of its own.
mkdir "$scratch/alone"
cp "$source_dir/examples/orbit.scn" "$scratch/alone/"
cp "$scratch/unpacked/bin/kynotes.exe" "$scratch/alone/" 2>/dev/null || true
if (cd "$scratch/alone" && "$wine" kynotes.exe check orbit.scn) </dev/null 2>&1 |
  tr -d '\r' | grep -qx 'orbit.scn: 3 sections, 7 notes, no warnings'; then
  echo "ok kynotes.exe runs alone"
else
  echo "FAILED kynotes.exe from the package does not run alone"
  status=1
fi
# The demo component, asked for by name: notehost beside the plug-in and the
# stand-in runs the tour.
cmake --install "$build" --prefix "$scratch/demo" --component demo >/dev/null
mkdir "$scratch/tour"
cp "$source_dir/examples/tour.notes" "$scratch/tour/"
if (cd "$scratch/tour" && "$wine" "$scratch/demo/bin/notehost.exe" tour.notes) \
  < /dev/null >"$scratch/tour.out" 2>&1 &&
  diff <(tr -d '\r' <"$scratch/tour.out") "$source_dir/examples/tour.out"; then
  echo "ok demo component runs the tour"
else
  echo "FAILED demo component: the tour differs"
  status=1
fi
exit "$status"
