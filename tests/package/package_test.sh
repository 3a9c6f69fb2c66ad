#!/usr/bin/env bash
# The win32 package: cpack makes KyGfxUtil-VERSION-win32.zip holding exactly
# the tree in win32_tree.txt (no stand-in, no notehost, no test program, no
# debug file) and a -debug.zip beside it with the debug files alone; the DLL
# and kyhostcheck.exe are stripped and name their debug files, and the sizes
# that docs/win32.md gives them hold within a tenth. Hosts built from the
# unpacked zip alone load the DLL under Wine beside the stand-in host: the
# example host that the zip ships, with mingw (-lKyGfxUtil) and, where clang
# and lld-link are at hand, for the MSVC target with KyGfxUtil.lib and the
# Universal CRT (the shipped recipe: the section files through msvcrt.dll);
# package_host.c (every ordinal) with mingw and for the MSVC target with
# msvcrt; and a Universal CRT host that hands over its own FILE, which the
# save and the loads refuse. The demo component, asked for by name, runs the
# tour under Wine.
#
#   package_test.sh BUILD_DIR SOURCE_DIR VERSION MINGW_CC WINE PYTHON [CLANG LLD_LINK]
set -euo pipefail
build="$(cd "$1" && pwd)" source_dir="$(cd "$2" && pwd)" version="$3" cc="$4" wine="$5"
python="$6" clang="${7:-}" lld_link="${8:-}"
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
unpacked="$scratch/unpacked"
mkdir "$unpacked" "$scratch/debug"
(cd "$unpacked" && cmake -E tar xf "$zip")
kygx_expected_tree "$here/win32_tree.txt" >"$scratch/expected"
kygx_check_tree "$(basename "$zip")" "$unpacked" "$scratch/expected" \
  '^bin/(kyhostcheck|kynotes)\.exe$' || status=1

# The debug archive holds the debug files alone, of the DLL and of the
# programs the zip holds.
(cd "$scratch/debug" && cmake -E tar xf "$build/package/KyGfxUtil-$version-win32-debug.zip")
echo bin/KyGfxUtil.dll.debug >"$scratch/expected-debug"
stripped=(bin/KyGfxUtil.dll)
for program in kyhostcheck kynotes; do
  if [ -e "$unpacked/bin/$program.exe" ]; then
    echo "bin/$program.exe.debug" >>"$scratch/expected-debug"
    stripped+=("bin/$program.exe")
  fi
done
kygx_check_tree "debug archive" "$scratch/debug" "$scratch/expected-debug" || status=1

# Unpacked over each other, as a developer who debugs does: each stripped
# file finds its debug file by its debug link. The DLL keeps no unwind
# tables; the programs, built with exceptions, keep their own.
cp -R "$unpacked" "$scratch/together"
cp -R "$scratch/debug/." "$scratch/together/"
for file in "${stripped[@]}"; do
  unwind=()
  [ "$file" != bin/KyGfxUtil.dll ] || unwind=(--no-unwind-tables)
  if "$python" "$source_dir/tests/win32/check_release.py" "${unwind[@]}" \
    "$scratch/together/$file" >"$scratch/release.log" 2>&1; then echo "ok $file stripped, its debug file named"; else
    echo "FAILED $file:"
    cat "$scratch/release.log"
    status=1
  fi
done
bash "$here/check_sizes.sh" "$source_dir/docs/win32.md" "$scratch/together" || status=1

# The hosts run where the DLL is: beside it the host's libraries (the stand-in's).
mkdir "$scratch/run"
cp "$unpacked/bin/KyGfxUtil.dll" "$build/bin/KyUtil.dll" "$build/bin/KyUtMem.dll" \
  "$build/bin/KyUtOM.dll" "$scratch/run/"
run_host() { # WHAT PROGRAM [EXPECTED-OUTPUT]
  # A host that hangs (a FILE of another C runtime, not told apart) fails.
  if (cd "$scratch/run" && timeout 60 "$wine" "$2") </dev/null >"$scratch/host.out" 2>&1 &&
    { [ -z "${3:-}" ] || diff <(tr -d '\r' <"$scratch/host.out") "$3"; }; then
    echo "ok $1"
  else
    echo "FAILED $1:"
    tr -d '\r' <"$scratch/host.out"
    status=1
  fi
}
warnings=(-std=c99 -Wall -Wextra -Werror -pedantic)
example="share/doc/KyGfxUtil/examples/host/example_host.c"

# The example host as the package's read-me builds it, from the unpacked zip.
started="$(date +%s%N)"
(cd "$unpacked" && "$cc" "${warnings[@]}" -I include -o "$scratch/run/example_mingw.exe" \
  "$example" -L lib -lKyGfxUtil)
run_host "example host, mingw with -lKyGfxUtil" example_mingw.exe "$here/example_host.out"
echo "the example host built and ran in $((($(date +%s%N) - started) / 1000000)) ms"

"$cc" "${warnings[@]}" -I "$unpacked/include" -static-libgcc -o "$scratch/run/mingw_host.exe" \
  "$here/package_host.c" "$unpacked/lib/libKyGfxUtil.dll.a"
run_host "mingw host with libKyGfxUtil.dll.a, every ordinal" mingw_host.exe

if [ -n "$clang" ] && [ -n "$lld_link" ]; then
  # No Windows SDK here: the cross C library's headers and import libraries
  # stand in for it (with no_sdk/windows.h for the few calls the hosts make),
  # and msvc_entry.c is the hosts' entry in place of the C runtime's start-up.
  mingw_root="$(dirname "$(dirname "$(command -v "$cc")")")/i686-w64-mingw32"
  [ -d "$mingw_root/include" ] || mingw_root=/usr/i686-w64-mingw32
  # The cross C library's stdio.h calls its own formatter unless told which
  # runtime's printf to call: _UCRT for the Universal CRT, and none of its
  # own for msvcrt.dll.
  msvc_build() { # OUTPUT SOURCE C-RUNTIME-LIBRARY
    local object runtime=-D__USE_MINGW_ANSI_STDIO=0
    object="$scratch/$(basename "$1" .exe)"
    [ "$3" != libucrtbase.a ] || runtime=-D_UCRT
    "$clang" --target=i686-pc-windows-msvc "${warnings[@]}" "$runtime" -I "$here/no_sdk" \
      -isystem "$mingw_root/include" -I "$unpacked/include" -c -o "$object.obj" "$2" &&
      "$clang" --target=i686-pc-windows-msvc "${warnings[@]}" -c -o "$object-entry.obj" \
        "$here/msvc_entry.c" &&
      "$lld_link" /nologo /safeseh:no /subsystem:console /entry:packageHostEntry /nodefaultlib \
        "/out:$scratch/run/$1" "$object.obj" "$object-entry.obj" \
        "$unpacked/lib/KyGfxUtil.lib" "$mingw_root/lib/$3" "$mingw_root/lib/libkernel32.a"
  }
  msvc_build example_msvc.exe "$unpacked/$example" libucrtbase.a
  run_host "example host, MSVC target with KyGfxUtil.lib and the Universal CRT" example_msvc.exe \
    "$here/example_host.out"
  msvc_build msvc_host.exe "$here/package_host.c" libmsvcrt.a
  run_host "MSVC-target host with KyGfxUtil.lib and msvcrt, every ordinal" msvc_host.exe
  msvc_build foreign_file_host.exe "$here/foreign_file_host.c" libucrtbase.a
  run_host "a Universal CRT FILE is refused, not hung on" foreign_file_host.exe
else
  echo "skipped: the MSVC-target hosts (no clang or lld-link)"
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
