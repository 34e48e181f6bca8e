#!/usr/bin/env bash
# Installs the build into temporary prefixes, in both install layouts, and checks that
# everything lands in its place, that the installed programs find their book and help file
# wherever the prefix is, and that a missing one is named by its full path.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
games=$(mktemp -d)
trap 'rm -rf "$prefix" "$games"' EXIT
fail() { echo "install: $*"; exit 1; }
shared=(share/applications/brisane.desktop share/man/man6/brisane.6.gz
        share/man/man6/brisane-uci.6.gz share/doc/brisane/copyright)
for size in 16 22 24 32 48 64 128 256; do
    shared+=("share/icons/hicolor/${size}x$size/apps/brisane.png")
done

# The ordinary layout: cmake --install to any prefix.
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/brisane bin/brisane-uci share/brisane/brisane.boo share/brisane/chess.hlp \
         "${shared[@]}"; do
    [ -e "$prefix/$f" ] || fail "not installed: $f"
done
ls "$prefix"/share/metainfo/*.metainfo.xml >/dev/null || fail "no metainfo installed"
[ ! -e "$prefix/games" ] || fail "the Debian layout is installed without being asked for"
grep -q '^Exec=brisane$' "$prefix/share/applications/brisane.desktop"

# The Debian layout (the package's), asked for by its component.
cmake --install "$build" --prefix "$games" --component deb >/dev/null
for f in games/brisane games/brisane-uci share/games/brisane/brisane.boo \
         share/games/brisane/chess.hlp share/doc/brisane/changelog.Debian.gz "${shared[@]}"; do
    [ -e "$games/$f" ] || fail "not installed in the Debian layout: $f"
done
[ ! -e "$games/bin" ] || fail "the Debian layout installs bin/"

# Each installed engine finds its book; the version is the build's.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
for exe in "$prefix/bin/brisane-uci" "$games/games/brisane-uci"; do
    out=$(printf 'uci\nposition startpos\ngo depth 1\nquit\n' | "$exe" 2>&1)
    if grep -q 'not found\|cannot find' <<<"$out"; then fail "$exe does not find its book"; fi
    grep -q '^bestmove ' <<<"$out" || fail "$exe gives no bestmove"
    grep -qx "id name Brisane $version" <<<"$out" || fail "$exe: no 'id name Brisane $version'"
done
for exe in "$prefix/bin/brisane" "$games/games/brisane"; do
    [ "$("$exe" --version)" = "brisane $version" ] || fail "$exe --version"
done

# A missing book is named by the full path where it belongs.
rm "$games/share/games/brisane/brisane.boo"
err=$(printf 'quit\n' | "$games/games/brisane-uci" 2>&1 >/dev/null)
grep -qF "cannot find $games/share/games/brisane/brisane.boo" <<<"$err" ||
    fail "the missing book is not named by its path (said: $err)"
# The game names both missing files before it opens its window (here there is no display).
rm "$games/share/games/brisane/chess.hlp"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u BRISANE_BACKEND "$games/games/brisane" 2>&1 >/dev/null || true)
for name in brisane.boo chess.hlp; do
    grep -qF "cannot find $games/share/games/brisane/$name" <<<"$err" ||
        fail "the game does not name the missing $name by its path (said: $err)"
done
echo "install: ok"
