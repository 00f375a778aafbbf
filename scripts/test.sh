#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test.
#
#   scripts/test.sh              the test suite, and the layout and clang-tidy checks (scripts/lint.sh)
#   scripts/test.sh --sanitize   the same suite built with AddressSanitizer, UndefinedBehaviorSanitizer and
#                                LeakSanitizer, in a build folder of its own
#   scripts/test.sh --headless   the layers beneath the window and their tests alone, with g++ and without Qt
#   scripts/test.sh --fuzz       a bounded libFuzzer pass over the scenario runner (Clang)
#   scripts/test.sh --all        all four side by side, as CI runs them, and a short pass of the benchmarks
#
# Build folders: BUILD_DIR (build), HEADLESS_BUILD_DIR (build-headless), ASAN_BUILD_DIR (build-asan),
# FUZZ_BUILD_DIR (build-fuzz). FUZZ_SECONDS (60) bounds the fuzz pass. Every build compiles through ccache
# where it is installed (see CMakeLists.txt).
set -euo pipefail
cd "$(dirname "$0")/.."

jobs="$(nproc)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

# g++ by that name, here and in the headless pass: ccache keys its objects on the name the compiler is
# called by, and with c++ here the headless pass would find none of the ones it shares with the suite.
suite_build() {
    cmake -S . -B "$1" -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHARGEN_WERROR=ON \
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
    cmake --build "$1" -j"$jobs"
}

# The tests, then the sources held to .clang-format and .clang-tidy (scripts/lint.sh) with the same build's
# compile database; a finding fails the suite as a failed test does.
suite() {
    local build="${BUILD_DIR:-build}" status=0
    suite_build "$build"
    ctest --test-dir "$build" --output-on-failure -j"$jobs" || status=1
    local start=$SECONDS
    BUILD_DIR="$build" JOBS="$jobs" scripts/lint.sh || status=1
    echo "lint: $((SECONDS - start)) s"
    return "$status"
}

# The suite as CI runs it: then one short pass of the benchmarks, which measure and assert nothing, in the
# suite's build, which holds them: no build of their own, and beside the other passes rather than after them.
suite_and_bench() {
    local status=0
    suite || status=1
    BENCH_BUILD_DIR="${BUILD_DIR:-build}" scripts/bench.sh --smoke || status=1
    return "$status"
}

# The toolkit-independent layers (core/, sheet/, files/, forms/) and the headless runner, with their tests,
# in a build that never looks for Qt: what the include checks and the link checks promise, shown by a
# build with g++ on its own.
headless() {
    local build="${HEADLESS_BUILD_DIR:-build-headless}"
    cmake -S . -B "$build" -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHARGEN_WERROR=ON \
        -DCHARGEN_GUI=OFF -DCHARGEN_BENCH=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6=ON >/dev/null
    cmake --build "$build" -j"$jobs"
    ctest --test-dir "$build" --output-on-failure -j"$jobs"
}

# Runs a command with the sanitizers' options: the build needs them too, as test discovery runs the test
# programs while building.
sanitized() {
    # abort_on_error: an undefined behaviour then raises SIGABRT, on which the walks print the scenario
    # they were playing.
    ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:abort_on_error=1" \
        LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" "$@"
}

sanitize_build() {
    local flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    # -O1 keeps the sanitized tests quick with stacks still readable; the library's own checks find what
    # the sanitizers cannot (an index inside a vector's capacity but past its end). Warnings are the plain
    # build's business: the sanitizers' instrumentation makes g++ warn of what is not there.
    cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=Debug -DCHARGEN_WERROR=OFF \
        "-DCMAKE_CXX_FLAGS=-O1 -D_GLIBCXX_ASSERTIONS $flags" \
        "-DCMAKE_EXE_LINKER_FLAGS=$flags" "-DCMAKE_SHARED_LINKER_FLAGS=$flags" >/dev/null
    sanitized cmake --build "$1" -j"$jobs"
}

sanitize_tests() {
    sanitized ctest --test-dir "$1" --output-on-failure -j"$jobs" --timeout 900 "${@:2}"
}

sanitize() {
    local build="${ASAN_BUILD_DIR:-build-asan}"
    sanitize_build "$build"
    sanitize_tests "$build"
}

has_clang() {
    command -v clang++ >/dev/null && return 0
    echo "fuzz: clang++ is not installed, no fuzz pass"
    return 1
}

fuzz_build() {
    local flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
    # Only the fuzzer and the libraries beneath it: no Qt, no tests.
    cmake -S . -B "$1" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCHARGEN_GUI=OFF \
        -DCHARGEN_FUZZ=ON "-DCMAKE_CXX_FLAGS=$flags" >/dev/null
    cmake --build "$1" -j"$jobs" --target scenario_fuzzer
}

fuzz_run() {
    local build="$1" root="$PWD"
    local seconds="${FUZZ_SECONDS:-60}"
    # The seeds are the scenario files themselves, only read: libFuzzer writes what it finds into the first
    # folder it is given, the build's own. The scenarios save and open files by relative names: they run
    # in a folder of the build's, not in the sources.
    mkdir -p "$build/corpus" "$build/artifacts" "$build/fuzz-files"
    local log="$build/fuzz.log"
    echo "fuzz: ${seconds} s from the seeds in tests/scenarios, log in $log"
    if ! (cd "$build/fuzz-files" && ASAN_OPTIONS="detect_leaks=1" \
        UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:abort_on_error=1" \
        ../tests/fuzz/scenario_fuzzer -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=8192 \
        -timeout=30 -print_final_stats=1 -dict="$root/tests/fuzz/scenario.dict" -artifact_prefix=../artifacts/ \
        ../corpus "$root/tests/scenarios") >"$log" 2>&1; then
        tail -n 80 "$log"
        echo "fuzz: the fuzzer stopped on a fault; its input is in $build/artifacts/"
        return 1
    fi
    grep -E '^(Done|stat::number_of_executed_units|stat::new_units_added)' "$log" | sed 's/^/fuzz: /'
}

fuzz() {
    has_clang || return 0
    local build="${FUZZ_BUILD_DIR:-build-fuzz}"
    fuzz_build "$build"
    fuzz_run "$build"
}

# timed LABEL COMMAND...: runs one step and says how long it took, so that a slow run shows where its time
# went.
timed() {
    local label="$1" start=$SECONDS
    shift
    "$@"
    echo "$label: $((SECONDS - start)) s"
}

# side_by_side PASS...: runs the passes at once, each into a log of its own, and shows each log whole as
# its pass ends, in the order given, so that the output reads as if they had run one after another. Every
# pass runs to its end; the status is a failure when any pass failed. The passes share the cores: their
# builds mostly find their objects in ccache, and their tests wait on one another's less than on the
# cores (the desktop tests on their displays, the walks on one core each).
side_by_side() {
    local logs status=0 pass
    local -a pids=()
    logs="$(mktemp -d)"
    for pass in "$@"; do
        (timed "$pass" "$pass") >"$logs/$pass.log" 2>&1 &
        pids+=("$!")
    done
    local i=0
    for pass in "$@"; do
        wait "${pids[$i]}" || { status=1; echo "$pass: failed"; } >>"$logs/$pass.log"
        cat "$logs/$pass.log"
        i=$((i + 1))
    done
    rm -rf "$logs"
    return "$status"
}

modes=("$@")
[ ${#modes[@]} -eq 0 ] && modes=(--suite)
scripts/install-deps.sh
for mode in "${modes[@]}"; do
    case "$mode" in
        --suite) timed suite suite ;;
        --headless) timed headless headless ;;
        --sanitize) timed sanitize sanitize ;;
        --fuzz) timed fuzz fuzz ;;
        --all) timed all side_by_side suite_and_bench headless fuzz sanitize ;;
        *)
            echo "usage: scripts/test.sh [--suite] [--headless] [--sanitize] [--fuzz] [--all]" >&2
            exit 2
            ;;
    esac
done
