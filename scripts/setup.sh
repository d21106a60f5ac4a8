#!/usr/bin/env bash
# Installs what is missing, builds both editions, installs the plug-in and its presets where hosts and
# the plug-in look for them, then proves the installed plug-in works by rendering a test signal
# through it into a WAV file.
set -euo pipefail

cd "$(dirname "$0")/.."
root="$PWD"
build="$root/build/release"

"$root/scripts/install-deps.sh"

export CCACHE_BASEDIR="$root"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"

# Prints the first path that find's arguments match; stops the set-up, saying what is missing,
# when the build did not make it.
built() {
    local what="$1"
    shift
    local found
    found="$(find "$@" -print -quit 2>/dev/null || true)"
    if [ -z "$found" ]; then
        echo "setup.sh: $what was not built: nothing in $1 matches (find $*). Look for the error in the build output above." >&2
        exit 1
    fi
    printf '%s\n' "$found"
}

echo "== Building =="
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDROVANE_BUILD_TESTS=OFF -DDROVANE_BUILD_BENCH=OFF
cmake --build "$build" -j "${DROVANE_JOBS:-$(nproc)}"

# Everything the steps below need, found before anything is installed.
vst3_source="$(built "the VST3 edition (Drovane.vst3)" "$build" -type d -name Drovane.vst3 -path '*VST3*')"
render="$(built "the render tool (drovane-render)" "$build" -type f -name drovane-render -perm -u+x)"

# The person who will run the plug-in (the one who called sudo, if any).
user="${SUDO_USER:-$(id -un)}"
home="$(getent passwd "$user" | cut -d: -f6)"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

echo "== Installing =="
vst3_target="$home/.vst3"
mkdir -p "$vst3_target"
rm -rf "$vst3_target/Drovane.vst3"
cp -r "$vst3_source" "$vst3_target/"
chown -R "$user" "$vst3_target/Drovane.vst3" 2>/dev/null || true
echo "VST3 edition:  $vst3_target/Drovane.vst3"

aax_source="$(find "$build/editions" -type d -name Drovane.aaxplugin | head -n 1 || true)"
if [ -n "$aax_source" ]; then
    aax_target="$home/.aax"
    mkdir -p "$aax_target"
    rm -rf "$aax_target/Drovane.aaxplugin"
    cp -r "$aax_source" "$aax_target/"
    chown -R "$user" "$aax_target" 2>/dev/null || true
    echo "AAX edition:   $aax_target/Drovane.aaxplugin"
fi

# Factory and artist presets go into the shared data folder (JUCE's common application-data folder,
# /opt on Linux); the folder is handed to the user so the plug-in can keep its file list and the
# user's presets there.
data="/opt/Merrowtone/Drovane"
presets_source="$build/presets"
$SUDO mkdir -p "$data/Presets"
if [ -d "$presets_source" ]; then
    $SUDO cp -r "$presets_source"/. "$data/Presets/"
fi
$SUDO rm -f "$data/files.xml"
$SUDO chown -R "$user" /opt/Merrowtone
$SUDO chmod -R u+rwX,go+rX /opt/Merrowtone
echo "Presets:       $data/Presets"

echo "== Rendering a test signal through the installed plug-in =="
mkdir -p "$root/out"
"$render" "$vst3_target/Drovane.vst3" "$root/out/drovane-demo.wav" 4
"$render" "$vst3_target/Drovane.vst3" "$root/out/drovane-demo-destroy.wav" 4 --destroy
echo "Listen: $root/out/drovane-demo.wav and $root/out/drovane-demo-destroy.wav"
