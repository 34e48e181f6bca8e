#!/usr/bin/env bash
# Builds the program and starts the game window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)"
# Without a display the game says so in one line and exits with 1.
exec build/release/apps/brisane "$@"
