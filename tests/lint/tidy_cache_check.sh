#!/usr/bin/env bash
# The clang-tidy pass of scripts/lint.sh and its cache (scripts/tidy-cache.py), on a small project of its
# own in a scratch folder: two sources, a header only one of them includes, a .clang-tidy and a compile
# database. Each step changes one thing and says which files clang-tidy must check again, how many findings
# lint reports and with which status it ends; the cache is a scratch folder too. Exits 77 (skipped) where
# clang-tidy or python3 is not installed.
#
#   tidy_cache_check.sh SOURCE_DIR
set -u
source_dir="$1"
for tool in python3 clang-tidy; do
    command -v "$tool" >/dev/null || command -v "$tool-14" >/dev/null ||
        { echo "skipped: $tool is not installed"; exit 77; }
done

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
export LINT_CACHE_DIR="$scratch/cache"
# The scratch project's own build folder, whatever build the test command was given (CI names its own).
unset LINT_CACHE BUILD_DIR
failures=0

# make_clone FOLDER: the small project, with lint.sh and the cache script of the source tree.
make_clone() {
    local clone="$1"
    mkdir -p "$clone/scripts" "$clone/core" "$clone/build"
    cp "$source_dir/scripts/lint.sh" "$source_dir/scripts/tidy-cache.py" "$clone/scripts/"
    printf 'Checks: "-*,modernize-use-nullptr"\n' >"$clone/.clang-tidy"
    printf '#pragma once\ninline int *nothing() { return nullptr; }\n' >"$clone/core/shared.h"
    printf '#include "core/shared.h"\nint *first() { return nothing(); }\n' >"$clone/core/first.cpp"
    printf 'int second() { return 2; }\n' >"$clone/core/second.cpp"
    local file
    for file in first second; do
        printf '{"directory": "%s/build", "file": "%s/core/%s.cpp", "command": "c++ -I%s -std=c++20 -c %s/core/%s.cpp -o %s.o"}\n' \
            "$clone" "$clone" "$file" "$clone" "$clone" "$file" "$file"
    done | python3 -c 'import json, sys; print(json.dumps([json.loads(line) for line in sys.stdin]))' \
        >"$clone/build/compile_commands.json"
}

# step NAME CLONE FINDINGS STATUS CHECKED [LINT_CACHE]: runs the clang-tidy pass in CLONE and compares
# its count of findings, its status and how many files clang-tidy checked rather than took from the cache
# ("-" when the cache is off and the script says nothing of it).
step() {
    local name="$1" clone="$2" findings="$3" status="$4" checked="$5" cache="${6:-1}" output got_status
    output="$(cd "$clone" && LINT_CACHE="$cache" JOBS=2 scripts/lint.sh --tidy 2>&1)"
    got_status=$?
    local got_findings got_checked
    got_findings="$(sed -n 's/^lint: clang-tidy: \([0-9]*\) findings$/\1/p' <<<"$output")"
    got_checked="$(sed -n 's/^tidy-cache: .* \([0-9]*\) checked and stored.*/\1/p' <<<"$output")"
    [ -n "$got_checked" ] || got_checked="-"
    if [ "$got_findings" != "$findings" ] || [ "$got_status" != "$status" ] || [ "$got_checked" != "$checked" ]; then
        echo "FAIL $name: findings $got_findings (want $findings), status $got_status (want $status)," \
            "checked $got_checked (want $checked)"
        echo "$output" | sed 's/^/    /'
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
    last_output="$output"
}

one="$scratch/one"
make_clone "$one"
step "clean, cold cache" "$one" 0 0 2
step "clean, warm cache" "$one" 0 0 0

# A finding planted in a source: found when checked, and again when taken from the cache.
printf 'int *second() { return 0; }\n' >"$one/core/second.cpp"
step "planted finding, cold" "$one" 1 1 1
step "planted finding, warm" "$one" 1 1 0
grep -q "^$one/core/second.cpp:1:24: warning: use nullptr \[modernize-use-nullptr\]" <<<"$last_output" ||
    { echo "FAIL the finding from the cache does not name this clone's file"; failures=$((failures + 1)); }

# A comment is no code, but NOLINT in one takes the finding away: the text itself is in the key.
printf 'int *second() { return 0; } // NOLINT\n' >"$one/core/second.cpp"
step "finding under NOLINT" "$one" 0 0 1
printf 'int *second() { return 0; }\n' >"$one/core/second.cpp"
step "finding back, from the cache" "$one" 1 1 0

# A header changes: only the file that includes it is checked again, and the header's finding counts.
printf '#pragma once\ninline int *nothing() { return 0; }\n' >"$one/core/shared.h"
step "finding in an included header" "$one" 2 1 1
printf '#pragma once\ninline int *nothing() { return nullptr; }\n' >"$one/core/shared.h"
step "header as it was" "$one" 1 1 0

# Another .clang-tidy: every file is checked again, with the checks it names.
printf 'Checks: "-*,modernize-use-auto"\n' >"$one/.clang-tidy"
step "other checks" "$one" 0 0 2
printf 'Checks: "-*,modernize-use-nullptr"\n' >"$one/.clang-tidy"
step "checks as they were" "$one" 1 1 0

# A compile error is a finding, and ends clang-tidy with a failure, the same from the cache.
printf 'int *second() { return 0; }\nint broken() { return }\n' >"$one/core/second.cpp"
step "compile error, cold" "$one" 2 1 1
step "compile error, warm" "$one" 2 1 0

# A second clone in another folder finds what the first stored, under its own paths.
printf 'int *second() { return 0; }\n' >"$one/core/second.cpp"
two="$scratch/elsewhere/two"
make_clone "$two"
printf 'int *second() { return 0; }\n' >"$two/core/second.cpp"
step "second clone" "$two" 1 1 0
grep -q "^$two/core/second.cpp:1:24: warning: use nullptr" <<<"$last_output" ||
    { echo "FAIL the second clone's finding does not name its own file"; failures=$((failures + 1)); }

# Without the cache every file is checked and nothing is stored.
entries="$(find "$LINT_CACHE_DIR" -name '*.json' | wc -l)"
step "no cache" "$two" 1 1 - 0
[ "$(find "$LINT_CACHE_DIR" -name '*.json' | wc -l)" -eq "$entries" ] ||
    { echo "FAIL LINT_CACHE=0 stored entries"; failures=$((failures + 1)); }

# Entries unused for longer than the cache keeps them are dropped: here all but the two this run uses.
find "$LINT_CACHE_DIR" -name '*.json' -exec touch -d '40 days ago' {} +
step "entries unused for 40 days" "$two" 1 1 0
[ "$entries" -gt 2 ] && [ "$(find "$LINT_CACHE_DIR" -name '*.json' | wc -l)" -eq 2 ] ||
    { echo "FAIL of $entries entries, not just the two in use were kept"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || { echo "$failures steps failed"; exit 1; }
echo "all steps passed"
