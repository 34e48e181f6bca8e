#!/usr/bin/env bash
# Builds the Debian package brisane_VERSION-1_ARCH.deb from the Release tree: CPack packs the
# tree's Debian install layout (cmake/install_layouts.cmake) from the programs already built
# there, with the dependencies dpkg-shlibdeps reads from what they link. Prints the package's
# path.
# Usage: scripts/package.sh [BUILD_DIR]      (default build/release; configured and built when
#                                            it is not yet)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
scripts/deps.sh >&2
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
# Only what the package holds; a tree the tests built is up to date already.
cmake --build "$build" -j"$(nproc)" --target brisane brisane-uci brisane_icon brisane_man \
    brisane_changelog >"$build/package-build.log" 2>&1 || { cat "$build/package-build.log" >&2; exit 1; }
rm -rf "$build/package"
(cd "$build" && cpack -G DEB >cpack.log 2>&1) || { cat "$build/cpack.log" >&2; exit 1; }
deb=$(ls "$build"/package/brisane_*.deb)
echo "$deb"
