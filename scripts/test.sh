#!/usr/bin/env bash
# Builds and runs every Drovane test:
#   1. the test suites on a normal optimised build (GUI tests under a virtual X display),
#   2. the same suites built with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer,
#   3. the libFuzzer targets, each for a short run over its seed corpus.
#   4. the tests where threads meet, built with ThreadSanitizer.
# Usage: scripts/test.sh [all|main|sanitize|fuzz|tsan]   (default: all)
set -euo pipefail

cd "$(dirname "$0")/.."
root="$PWD"
stage="${1:-all}"

"$root/scripts/install-deps.sh"

jobs="${DROVANE_JOBS:-$(nproc)}"
export CCACHE_BASEDIR="$root"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"

run_ctest() {
    local dir="$1"
    (cd "$dir" && xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure --timeout 1800 -j 3)
}

# Configures an instrumented clang build of the tests (no benchmarks) in build/<name>, compiling C
# and C++ with the given flags; further arguments go to cmake as they are.
configure_clang() {
    local name="$1" flags="$2"
    shift 2
    CC=clang CXX=clang++ cmake -S "$root" -B "$root/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
        -DDROVANE_BUILD_TESTS=ON -DDROVANE_BUILD_BENCH=OFF "$@"
}

main_stage() {
    echo "== Tests (optimised build) =="
    cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DDROVANE_BUILD_TESTS=ON -DDROVANE_BUILD_BENCH=ON
    cmake --build "$root/build/test" -j "$jobs"
    run_ctest "$root/build/test"
}

sanitize_stage() {
    echo "== Tests (AddressSanitizer, LeakSanitizer, UndefinedBehaviorSanitizer) =="
    local flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
    # The plug-in bundles are shared objects linked with --no-undefined: they take the sanitizer
    # runtime as a shared library, and so does every program that loads them.
    local link="-fsanitize=address,undefined -shared-libsan -Wl,-rpath,$(clang -print-runtime-dir)"
    configure_clang sanitize "$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="$link" \
        -DCMAKE_SHARED_LINKER_FLAGS="$link" \
        -DCMAKE_MODULE_LINKER_FLAGS="$link"
    cmake --build "$root/build/sanitize" -j "$jobs"
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0" \
        run_ctest "$root/build/sanitize"
}

fuzz_stage() {
    echo "== Fuzzers =="
    local flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
    configure_clang fuzz "$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DDROVANE_BUILD_FUZZERS=ON
    cmake --build "$root/build/fuzz" -j "$jobs" --target drovane_fuzzers
    # Each fuzzer runs in a scratch folder of its own (corpus copy, plug-in folders, output). A
    # fuzzer that fails shows its whole report and leaves the folder, with the input that made it
    # fail, for a rerun: "<fuzzer> <folder>/crash-...".
    local seconds="${DROVANE_FUZZ_SECONDS:-60}"
    local failed=()
    for fuzzer in "$root"/build/fuzz/tests/fuzz/fuzz_*; do
        [ -x "$fuzzer" ] || continue
        local name corpus work
        name="$(basename "$fuzzer")"
        corpus="$root/tests/fuzz/corpus/${name#fuzz_}"
        work="$(mktemp -d "${TMPDIR:-/tmp}/drovane-$name.XXXXXX")"
        mkdir "$work/corpus"
        if [ -d "$corpus" ]; then cp -r "$corpus"/. "$work/corpus"/; fi
        echo "-- $name for ${seconds}s in $work"
        if DROVANE_FOLDER_ROOT="$work/folders" \
           LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp" \
           UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
           "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
               -artifact_prefix="$work/" "$work/corpus" > "$work/output.txt" 2>&1; then
            grep -E '^#[0-9]+[[:space:]]+DONE|^Done |^stat::' "$work/output.txt" || tail -n 12 "$work/output.txt"
            rm -rf "$work"
        else
            cat "$work/output.txt"
            echo "!! $name failed. Its report is above and in $work/output.txt; the input that made it fail:"
            find "$work" -maxdepth 1 -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) -print
            echo "!! The scratch folder $work is kept."
            failed+=("$name")
        fi
    done
    if [ "${#failed[@]}" -gt 0 ]; then
        echo "Fuzzers that failed: ${failed[*]}" >&2
        exit 1
    fi
}

tsan_stage() {
    echo "== Tests where threads meet (ThreadSanitizer) =="
    local flags="-fsanitize=thread -fno-omit-frame-pointer"
    # The runtime is linked statically into the programs (its shared form crashes at start-up here,
    # called from libstdc++'s initialisation before its own has run). The plug-in bundles take its
    # symbols from the program that loads them: "-z undefs", at the end of every link line, lifts
    # the --no-undefined that JUCE links bundles with.
    configure_clang tsan "$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" \
        -DCMAKE_CXX_STANDARD_LIBRARIES="-Wl,-z,undefs"
    # Each line of the list names a test program (its target) and the gtest filter of its tests to run.
    local lines=() programs=() line program filter
    mapfile -t lines < <(grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$root/tests/sanitizer/tsan-tests.txt")
    for line in "${lines[@]}"; do read -r program filter <<< "$line"; programs+=("$program"); done
    cmake --build "$root/build/tsan" -j "$jobs" --target "${programs[@]}"
    for line in "${lines[@]}"; do
        read -r program filter <<< "$line"
        echo "-- $program --gtest_filter=$filter"
        TSAN_OPTIONS="suppressions=$root/tests/sanitizer/tsan.supp:second_deadlock_stack=1" \
            xvfb-run -a -s "-screen 0 1920x1080x24" \
            "$(find "$root/build/tsan" -type f -name "$program" -perm -u+x -print -quit)" --gtest_filter="$filter"
    done
}

case "$stage" in
    all)      main_stage; sanitize_stage; fuzz_stage; tsan_stage ;;
    main)     main_stage ;;
    sanitize) sanitize_stage ;;
    fuzz)     fuzz_stage ;;
    tsan)     tsan_stage ;;
    *) echo "usage: $0 [all|main|sanitize|fuzz|tsan]" >&2; exit 2 ;;
esac

echo "All tests passed."
