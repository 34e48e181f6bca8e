#!/usr/bin/env bash
# Fails on a dependency that points upward between the layers:
#  - in the sources: an include that names a higher layer, or any `#include "../` in a layer
#    folder (a relative path climbs out of the folder's include view, so the build cannot catch it);
#  - in a build tree (optional argument): a symbol that one layer's archive takes from the archive
#    of a layer above it or beside it (nm over each archive).
# Usage: scripts/layer_check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-}

# What each layer may use: itself and the layers below it. The platform stands beside the engine
# and knows nothing of chess.
declare -A allowed=(
    [state]="state"
    [mechanics]="state mechanics"
    [eval]="state mechanics eval"
    [search]="state mechanics eval search"
    [platform]="platform"
    [ui]="state mechanics eval search platform ui"
    [apps]="state mechanics eval search platform ui apps"
)
layers="state mechanics eval search platform ui apps"
faults=0
fault() { echo "layer_check: $*" >&2; faults=$((faults + 1)); }

# Includes.
for layer in $layers; do
    while IFS=: read -r file line text; do
        [ -n "$file" ] || continue
        target=$(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' <<<"$text")
        case $target in
        ../*) fault "$file:$line: a relative include climbs out of $layer/: $target" ;;
        */*)
            top=${target%%/*}
            case " $layers " in *" $top "*) ;; *) continue ;; esac
            case " ${allowed[$layer]} " in
            *" $top "*) ;;
            *) fault "$file:$line: $layer/ includes $target from $top/, which it may not use" ;;
            esac
            ;;
        esac
    done < <(git grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' -- "$layer/*.cpp" "$layer/*.h" "$layer/*.c" || true)
done

# Symbols: what each archive leaves undefined must not be defined only by a layer it may not use.
if [ -n "$build" ]; then
    nm_tool=nm
    command -v gcc-nm >/dev/null && nm_tool=gcc-nm # reads link-time-optimised objects too
    declare -A archive=(
        [state]=state/libbrisane_state.a
        [mechanics]=mechanics/libbrisane_mechanics.a
        [eval]=eval/libbrisane_eval.a
        [search]=search/libbrisane_search.a
        [platform]=platform/libbrisane_platform.a
        [ui]=ui/libbrisane_ui.a
        [apps]=apps/libbrisane_uci.a
    )
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    for layer in $layers; do
        a=$build/${archive[$layer]}
        if [ ! -f "$a" ]; then
            : >"$work/$layer.def"
            : >"$work/$layer.undef"
            continue
        fi
        "$nm_tool" -P --defined-only "$a" 2>/dev/null | awk 'NF >= 2 && $2 ~ /^[TDBRVWtdbrvw]$/ {print $1}' |
            sort -u >"$work/$layer.def"
        "$nm_tool" -P --undefined-only "$a" 2>/dev/null | awk 'NF >= 2 && $2 == "U" {print $1}' |
            sort -u >"$work/$layer.undef"
    done
    for layer in $layers; do
        # Symbols the layer may take: those its own archive and the ones it may use define.
        for l in ${allowed[$layer]}; do cat "$work/$l.def"; done | sort -u >"$work/ok"
        for other in $layers; do
            case " ${allowed[$layer]} " in *" $other "*) continue ;; esac
            comm -12 "$work/$layer.undef" "$work/$other.def" | comm -23 - "$work/ok" >"$work/bad"
            while read -r sym; do
                fault "$layer/ (${archive[$layer]}) takes $(c++filt <<<"$sym") from $other/"
            done <"$work/bad"
        done
    done
fi

if ((faults)); then
    echo "layer_check: upward dependencies found: $faults" >&2
    exit 1
fi
echo "layer_check: no upward dependency${build:+ (sources and $build)}"
