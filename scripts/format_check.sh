#!/usr/bin/env bash
# Fails when a C++ file in git differs from what clang-format (with the checked-in .clang-format)
# makes of it, and names each such file.
set -euo pipefail
cd "$(dirname "$0")/.."
format=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$format" ] || { echo "FAIL: clang-format-14 is not installed" >&2; exit 1; }
unformatted=()
checked=0
while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    if ! "$format" --style=file --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done < <(git ls-files -z '*.cpp' '*.h' '*.cc' '*.hpp')
if [ "$checked" -eq 0 ]; then
    echo "FAIL: no C++ file found to check" >&2
    exit 1
fi
if ((${#unformatted[@]})); then
    echo "FAIL: not formatted with clang-format (run: $format -i FILE):"
    printf '  %s\n' "${unformatted[@]}"
    exit 1
fi
echo "clang-format: $checked files formatted"
