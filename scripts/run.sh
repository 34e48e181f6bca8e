#!/usr/bin/env bash
# Builds the program and starts the game window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j"$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${BRISANE_BACKEND:-}" != headless ]; then
    echo "brisane needs a desktop to show its window: no display is set (DISPLAY is empty)." >&2
    exit 1
fi
exec build/release/apps/brisane "$@"
