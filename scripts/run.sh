#!/usr/bin/env bash
# Builds the program and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)"
if [ -x build/release/apps/brisane ]; then
    exec build/release/apps/brisane "$@"
else
    exec build/release/apps/brisane-uci perft 5
fi
