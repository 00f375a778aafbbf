#!/usr/bin/env bash
# Checks the project's own C++ sources against .clang-format and .clang-tidy, changing nothing.
#
#   scripts/lint.sh            both
#   scripts/lint.sh --format   clang-format only: every file that it would lay out otherwise, and where
#   scripts/lint.sh --tidy     clang-tidy only, with the compile database of a configured build
#
# JOBS (every core) bounds the processes. BUILD_DIR (build) is the build whose compile_commands.json
# clang-tidy reads; it is configured when it is not there. Exits with 1 when a file is not laid out as
# .clang-format says or clang-tidy finds anything.
#
# What clang-tidy says of a file is kept in ${XDG_CACHE_HOME:-$HOME/.cache}/character-creator/tidy (or
# LINT_CACHE_DIR) and shown again while nothing it depends on changed; LINT_CACHE=0 checks every file
# afresh. scripts/tidy-cache.py tells what the key holds.
set -euo pipefail
cd "$(dirname "$0")/.."

build="${BUILD_DIR:-build}"
jobs="${JOBS:-$(nproc)}"
# The folders of the project's own code; build folders and generated files are no one's to lint.
folders="app|bench|core|files|forms|sheet|tests|tools|ui"

tool() {
    # The Debian names carry the version; the plain name is the default one.
    for name in "$1-14" "$1"; do
        if command -v "$name" >/dev/null; then
            echo "$name"
            return 0
        fi
    done
    echo "lint: $1 is not installed (Debian: clang-format, clang-tidy)" >&2
    return 1
}

format() {
    local clang_format
    clang_format="$(tool clang-format)"
    git ls-files -z '*.cpp' '*.h' | xargs -0 -P"$jobs" -n 8 "$clang_format" --dry-run -Werror || return 1
}

tidy() {
    local clang_tidy
    clang_tidy="$(tool clang-tidy)"
    if [ ! -f "$build/compile_commands.json" ]; then
        cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    fi
    local root="$PWD" log
    log="$(mktemp)"
    # The compile database may be g++'s: clang does not know all of its warning options, and its own
    # warnings count as findings, not as errors of the compiler. scripts/tidy-cache.py runs clang-tidy on
    # each file whose inputs changed since a run stored what it said, and prints the stored output for the
    # others (LINT_CACHE=0: every file). Its status 1 says only that clang-tidy could not read a file,
    # which its findings show: a finding is a line that says so, read without colours. Any other status is
    # a fault of the script itself, and fails the check.
    local status=0
    scripts/tidy-cache.py -p "$build" -j "$jobs" --clang-tidy "$(command -v "$clang_tidy")" \
        --header-filter "^$root/($folders)/" --extra-arg=-Wno-unknown-warning-option --extra-arg=-Wno-error \
        "^$root/($folders)/" >"$log" 2>&1 || status=$?
    sed -i 's/\x1b\[[0-9;]*m//g' "$log"
    if [ "$status" -gt 1 ]; then
        tail -n 20 "$log"
        rm -f "$log"
        echo "lint: clang-tidy: scripts/tidy-cache.py failed ($status)"
        return 1
    fi
    # Only the findings, each with the lines clang-tidy shows under it; not its command lines, nor its
    # count of the warnings it left out. A header's finding comes once for every file that includes it;
    # it is counted once.
    local pattern='^[^ ]+:[0-9]+:[0-9]+: (warning|error): ' findings
    grep -E -A3 "$pattern" "$log" || true
    findings="$({ grep -E "$pattern" "$log" || true; } | sort -u | wc -l)"
    grep '^tidy-cache: ' "$log" || true
    rm -f "$log"
    echo "lint: clang-tidy: $findings findings"
    [ "$findings" -eq 0 ]
}

case "${1:-}" in
    "")
        status=0
        format || status=1
        tidy || status=1
        exit "$status"
        ;;
    --format) format ;;
    --tidy) tidy ;;
    *)
        echo "usage: scripts/lint.sh [--format] [--tidy]" >&2
        exit 2
        ;;
esac
