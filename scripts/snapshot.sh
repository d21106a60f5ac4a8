#!/usr/bin/env bash
# Redraws docs/editor.png, the picture of the editor shown in the README: builds drovane-snapshot
# and the factory presets in build/test when needed, then draws the editor as it opens with the
# default preset, on a virtual X display. Run it whenever the pictures or the editor's layout change.
set -euo pipefail

cd "$(dirname "$0")/.."
root="$PWD"
build="$root/build/test"

jobs="${DROVANE_JOBS:-$(nproc)}"
export CCACHE_BASEDIR="$root"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"

# The same configuration as the main test stage, so the two share one build.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DDROVANE_BUILD_TESTS=ON -DDROVANE_BUILD_BENCH=ON >/dev/null
cmake --build "$build" -j "$jobs" --target drovane-snapshot DrovanePresets

mkdir -p "$root/docs"
xvfb-run -a -s "-screen 0 1920x1080x24" \
    "$build/tools/snapshot/drovane-snapshot" "$root/docs/editor.png" "$build/presets"
