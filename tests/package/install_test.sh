#!/usr/bin/env bash
# The Linux install and package: `cmake --install` lays out exactly the tree
# in linux_tree.txt (no stand-in, no notehost); a host project finds it with
# find_package and with pkg-config, links the host's libraries (the
# stand-in's) and runs package_host.c; the shipped example host builds and
# runs from it; the demo component runs the tour; cpack makes the .tar.gz of
# the same tree.
#
#   install_test.sh BUILD_DIR SOURCE_DIR VERSION C_COMPILER
set -euo pipefail
build="$(cd "$1" && pwd)" source_dir="$(cd "$2" && pwd)" version="$3" cc="$4"
here="$source_dir/tests/package"
# shellcheck source=tests/package/tree_check.sh
source "$here/tree_check.sh"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
host_libs="$build/bin/libKyUtil.so;$build/bin/libKyUtMem.so;$build/bin/libKyUtOM.so"
status=0

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
kygx_expected_tree "$here/linux_tree.txt" >"$scratch/expected"
kygx_check_tree "default install" "$scratch/prefix" "$scratch/expected" '^bin/(kyhostcheck|kynotes)$' ||
  status=1

# kynotes runs from the install alone: it carries the plug-in's code and a
# host of its own, so no library path is needed.
if (cd "$scratch" && "$scratch/prefix/bin/kynotes" check "$source_dir/examples/orbit.scn") |
  grep -q ': 3 sections, 7 notes, no warnings$'; then
  echo "ok kynotes runs alone"
else
  echo "FAILED kynotes from the install does not run alone"
  status=1
fi

# find_package, in a project of its own.
cmake -S "$here/consumer" -B "$scratch/consumer" -G Ninja -DCMAKE_C_COMPILER="$cc" \
  -DCMAKE_PREFIX_PATH="$scratch/prefix" -DKYGX_EXPECT_VERSION="$version" \
  -DKYGX_HOST_SOURCE="$here/package_host.c" "-DKYGX_HOST_LIBS=$host_libs" >"$scratch/log" 2>&1 &&
  cmake --build "$scratch/consumer" >>"$scratch/log" 2>&1 || {
  echo "FAILED find_package: the host project does not build"
  cat "$scratch/log"
  exit 1
}
# The host's libraries are found where the host keeps them.
export LD_LIBRARY_PATH="$build/bin"
run_host() { # WHAT PROGRAM
  if (cd "$scratch" && "$2"); then echo "ok $1"; else echo "FAILED $1" && status=1; fi
}
run_host "find_package host" "$scratch/consumer/package_host"

# pkg-config, by hand.
if command -v pkg-config >/dev/null; then
  read -r -a pc_flags <<<"$(PKG_CONFIG_PATH="$scratch/prefix/lib/pkgconfig" \
    pkg-config --cflags --libs "KyGfxUtil = $version")"
  "$cc" -o "$scratch/pc_host" "$here/package_host.c" "${pc_flags[@]}" \
    -Wl,-rpath,"$scratch/prefix/lib" -L"$build/bin" -lKyUtil -lKyUtMem -lKyUtOM
  run_host "pkg-config host" "$scratch/pc_host"
fi

# The example host that the package ships, built from the install alone
# beside the host's libraries.
"$cc" -std=c99 -Wall -Wextra -Werror -pedantic -I "$scratch/prefix/include" \
  -o "$scratch/example_host" "$scratch/prefix/share/doc/KyGfxUtil/examples/host/example_host.c" \
  "$scratch/prefix/lib/KyGfxUtil.so" -Wl,-rpath,"$scratch/prefix/lib" \
  -L"$build/bin" -lKyUtil -lKyUtMem -lKyUtOM
if (cd "$scratch" && ./example_host) >"$scratch/example.out" 2>&1 &&
  diff "$here/example_host.out" "$scratch/example.out"; then
  echo "ok example host"
else
  echo "FAILED example host:"
  cat "$scratch/example.out"
  status=1
fi

# The demo component, asked for by name: notehost runs the tour.
cmake --install "$build" --prefix "$scratch/demo" --component demo >/dev/null
mkdir "$scratch/tour"
if (cd "$scratch/tour" && "$scratch/demo/bin/notehost" "$source_dir/examples/tour.notes") \
  >"$scratch/tour.out" && diff "$source_dir/examples/tour.out" "$scratch/tour.out"; then
  echo "ok demo component runs the tour"
else
  echo "FAILED demo component: the tour differs"
  status=1
fi

# The package: the same tree.
(cd "$build" && cpack >"$scratch/cpack.log" 2>&1) || {
  cat "$scratch/cpack.log"
  exit 1
}
archive="$build/package/KyGfxUtil-$version-Linux.tar.gz"
mkdir "$scratch/unpacked"
tar -xzf "$archive" -C "$scratch/unpacked"
kygx_check_tree "package $(basename "$archive")" "$scratch/unpacked" "$scratch/expected" \
  '^bin/(kyhostcheck|kynotes)$' || status=1
if ! diff <(cd "$scratch/prefix" && find bin -type f | sort) \
  <(cd "$scratch/unpacked" && find bin -type f | sort); then
  echo "FAILED the package's programs differ from the install's"
  status=1
fi
exit "$status"
