#!/usr/bin/env bash
# The Debian package, as a distribution's packager and a user would check it: it builds from the
# Release tree, lintian finds no error in it, its software centre entry, menu entry and man
# pages pass their validators; installed into this machine's /usr by apt, the engine runs the
# bench from /usr/games, both programs give their version, and the game opens its window under
# Xvfb and answers 1. e4 from the opening book; removed, it leaves nothing in /usr.
# It installs into the real /usr: run it as root (CI) or with sudo. The package is removed
# again however the test ends.
# Usage: tests/package_test.sh [BUILD_DIR]     (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
work=$(mktemp -d)
installed_by_us=0
cleanup() {
    if [ "$installed_by_us" = 1 ]; then
        DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get purge -y -qq brisane >/dev/null 2>&1 ||
            $sudo_cmd dpkg --purge brisane >/dev/null 2>&1 || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package: $*"; exit 1; }
# The bench's default depth and its pinned node count: the first line of the pins' file.
read -r bench_depth bench_signature < <(grep -m1 -E '^[0-9]+ [0-9]+$' tests/data/bench_signature.txt) ||
    fail "no pinned bench count in tests/data/bench_signature.txt"

# The package --------------------------------------------------------------------------------
start=$SECONDS
deb=$(scripts/package.sh "$build")
echo "package: built $(basename "$deb") in $((SECONDS - start)) s"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no version in $build/CMakeCache.txt"
[ "$(dpkg-deb -f "$deb" Package)" = brisane ] || fail "the package is not named brisane"
[ "$(dpkg-deb -f "$deb" Version)" = "$version-1" ] || fail "the package's version is not $version-1"
depends=$(dpkg-deb -f "$deb" Depends)
echo "package: Depends: $depends"
# Every library the programs link (their NEEDED entries) is depended on by its package's name.
dpkg-deb -x "$deb" "$work/linked"
triplet=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
depended=$(tr ',|' '\n\n' <<<"$depends" | sed 's/^ *//; s/[ :].*//')
for so in $(for program in "$work"/linked/usr/games/*; do
                readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
            done | sort -u); do
    owner=$(dpkg -S "$so" 2>/dev/null | awk -F': ' -v f="/$triplet/$so" \
        'length($2) >= length(f) && substr($2, length($2) - length(f) + 1) == f { print $1; exit }' |
        cut -d: -f1)
    [ -n "$owner" ] || fail "no installed package holds $so, which the programs link"
    grep -Fxq "$owner" <<<"$depended" ||
        fail "the dependencies lack $owner, the package of $so (dpkg-shlibdeps)"
done

# lintian: no error; its warnings are shown.
start=$SECONDS
lintian --fail-on error --display-info "$deb" >"$work/lintian" 2>&1 ||
    { cat "$work/lintian"; fail "lintian reports errors"; }
echo "package: lintian in $((SECONDS - start)) s, no error$( [ -s "$work/lintian" ] && echo ':')"
sed 's/^/    /' "$work/lintian"

# The files as the desktop reads them.
dpkg-deb -x "$deb" "$work/root"
metainfo=$(ls "$work"/root/usr/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate failed"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo lacks the release $version"
desktop-file-validate "$work/root/usr/share/applications/brisane.desktop" ||
    fail "desktop-file-validate failed"
for size in 16 22 24 32 48 64 128 256; do
    icon=$work/root/usr/share/icons/hicolor/${size}x$size/apps/brisane.png
    [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "no ${size}x$size icon"
done
for page in brisane brisane-uci; do
    file=$work/root/usr/share/man/man6/$page.6.gz
    [ -f "$file" ] || fail "no man page $page(6)"
    # man renders it with groff's warnings on; any line on standard error is a fault.
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" >"$work/$page.txt" 2>"$work/$page.err" ||
        { cat "$work/$page.err"; fail "man -l $page failed"; }
    [ ! -s "$work/$page.err" ] || { cat "$work/$page.err"; fail "man -l $page warns"; }
    grep -q "$version" "$work/$page.txt" || fail "$page(6) does not give the version $version"
done
echo "package: metainfo, desktop entry, icons and man pages pass"

# Installed ----------------------------------------------------------------------------------
if dpkg-query -W -f='${Status}' brisane 2>/dev/null | grep -q "install ok installed"; then
    fail "a brisane package is installed already; this test would replace and remove it"
fi
find /usr -name '*brisane*' 2>/dev/null | sort >"$work/before" || true
cp "$deb" "$work/"
installed_by_us=1
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "$work/$(basename "$deb")" \
    >"$work/apt" 2>&1 </dev/null || { cat "$work/apt"; fail "apt-get install failed"; }
dpkg -L brisane >"$work/files"
echo "package: installed, $(wc -l <"$work/files") paths"

for program in brisane brisane-uci; do
    [ "$(/usr/games/$program --version)" = "$program $version" ] ||
        fail "/usr/games/$program --version does not print '$program $version'"
done
/usr/games/brisane-uci bench "$bench_depth" >"$work/bench" 2>&1 || { cat "$work/bench"; fail "bench failed"; }
grep -x "Nodes searched: $bench_signature" "$work/bench" ||
    { cat "$work/bench"; fail "the installed bench's signature is not $bench_signature"; }
uci=$(printf 'uci\nposition startpos moves e2e4\ngo depth 1\nquit\n' | /usr/games/brisane-uci 2>&1)
grep -q "^id name Brisane $version\$" <<<"$uci" || fail "UCI id name lacks the version"
! grep -q "not found\|cannot find" <<<"$uci" || { echo "$uci"; fail "the engine misses its book"; }

# The game: 1. e4 by the keyboard, the answer from the book, the listing saved (File, List).
# A book move is played without a search: its depth and nodes in the listing are 0.
mkdir "$work/config" "$work/games"
chmod 777 "$work" "$work/config" "$work/games"
export WORK="$work"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    cd "$WORK/games"
    BRISANE_SCALE=1 BRISANE_CONFIG_DIR="$WORK/config" SDL_AUDIODRIVER=dummy \
        /usr/games/brisane >"$WORK/game.out" 2>"$WORK/game.err" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    fail() { echo "package: $*"; echo "--- the game said:"; cat "$WORK/game.err"; exit 1; }
    wid=$(timeout 40 xdotool search --sync --onlyvisible --name "^Chess$" | head -1)
    [ -n "$wid" ] || fail "the installed game shows no window \"Chess\""
    sleep 2
    xdotool windowfocus --sync "$wid" key F2
    sleep 1
    xdotool type --delay 50 "e4"
    xdotool key Return
    # The book answers at once; the listing waits until the answer has surely been played.
    sleep 5
    xdotool windowfocus --sync "$wid" key alt+f
    sleep 0.5
    xdotool key l
    sleep 1
    xdotool key Return
    for _ in $(seq 100); do [ -s chess.lst ] && break; sleep 0.2; done
    [ -s chess.lst ] || fail "no listing chess.lst written"
'
cat "$work/game.err"
echo "--- chess.lst:"; cat "$work/games/chess.lst"
! grep -q "cannot find" "$work/game.err" || fail "the installed game misses a file"
# The first row: the user's move and the computer's answer with score, depth, nodes and time.
read -r white _ _ _ _ black _ depth nodes _ < <(sed -n 3p "$work/games/chess.lst")
[[ "$white" == *e4* ]] || fail "the listing does not start with 1. e4"
[ -n "$black" ] || fail "the computer did not answer 1. e4"
[ "$depth" = 0 ] && [ "$nodes" = 0 ] ||
    fail "the answer $black was searched (depth $depth, $nodes nodes), not taken from the book"
echo "package: the installed game answered 1. e4 with $black from its book"

# Removed ------------------------------------------------------------------------------------
DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get purge -y -qq brisane >"$work/apt" 2>&1 ||
    { cat "$work/apt"; fail "apt-get purge failed"; }
installed_by_us=0
left=""
while read -r path; do
    [ "$path" = "/." ] && continue
    [ -e "$path" ] && [ ! -d "$path" ] && left="$left $path"
done <"$work/files"
for dir in /usr/share/games/brisane /usr/share/doc/brisane; do
    [ -e "$dir" ] && left="$left $dir"
done
extra=$(find /usr -name '*brisane*' 2>/dev/null | sort | comm -13 "$work/before" - || true)
[ -z "$left$extra" ] || fail "left in /usr after removal:$left $extra"
echo "package: removed, nothing left in /usr"
echo "package: ok"
