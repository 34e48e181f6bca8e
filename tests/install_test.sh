#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that everything lands in its place and
# that the installed engine finds its book in the share directory.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/brisane bin/brisane-uci share/brisane/brisane.boo share/brisane/chess.hlp \
         share/applications/brisane.desktop share/icons/hicolor/128x128/apps/brisane.png; do
    [ -e "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
grep -q '^Exec=brisane$' "$prefix/share/applications/brisane.desktop"
out=$(printf 'uci\nposition startpos\ngo depth 1\nquit\n' | "$prefix/bin/brisane-uci")
if grep -q 'book not found' <<<"$out"; then echo "the installed engine does not find its book"; exit 1; fi
grep -q '^bestmove ' <<<"$out"
echo "install: ok"
