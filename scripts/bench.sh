#!/usr/bin/env bash
# Measures the program and writes the results table, docs/performance.md.
#
#   scripts/bench.sh            everything, and the table rewritten
#   scripts/bench.sh --smoke    one short pass of each benchmark, nothing written (what CI runs)
#
# Build folder: BENCH_BUILD_DIR (build-bench).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build="${BENCH_BUILD_DIR:-build-bench}"
export QT_QPA_PLATFORM=offscreen
# A short pass measures nothing, so it runs in a build folder that is already there as it is (CI gives it
# the suite's, which holds the benchmarks too) rather than building the program once more; the figures are
# taken only from a folder configured for Release, which a full run always does.
if [ "${1:-}" != "--smoke" ] || [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target handlers_bench files_bench sheet_pdf_bench widgets_bench \
    startup_window every_view_window bare_window startup_compare runner_memory_bench command_instructions >/dev/null

if [ "${1:-}" = "--smoke" ]; then
    "$build/bench/handlers_bench" --benchmark_min_time=0.01 >/dev/null
    "$build/bench/files_bench" --benchmark_min_time=0.01 >/dev/null
    "$build/bench/sheet_pdf_bench" --benchmark_min_time=0.01 >/dev/null 2>&1
    "$build/bench/widgets_bench" --benchmark_min_time=0.01 >/dev/null 2>&1
    "$build/bench/startup_compare" 1 "$build/bench/startup_window" "$build/bench/bare_window" >/dev/null
    "$build/bench/startup_compare" 1 "$build/bench/every_view_window" "$build/bench/bare_window" >/dev/null
    "$build/bench/runner_memory_bench" --actions=500 >/dev/null 2>&1
    # Outside valgrind it plays every command and counts none.
    "$build/bench/command_instructions" >/dev/null
    echo "bench: smoke pass done"
    exit 0
fi

out="$(mktemp -d)"
"$build/bench/handlers_bench" --benchmark_repetitions=9 --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/handlers.json"
"$build/bench/files_bench" --benchmark_repetitions=9 --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/files.json"
"$build/bench/sheet_pdf_bench" --benchmark_repetitions=9 --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/sheet_pdf.json" 2>/dev/null
"$build/bench/widgets_bench" --benchmark_repetitions=9 --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/widgets.json" 2>/dev/null
"$build/bench/startup_compare" 31 "$build/bench/startup_window" "$build/bench/bare_window" >"$out/startup.txt"
"$build/bench/startup_compare" 31 "$build/bench/every_view_window" "$build/bench/bare_window" >"$out/views.txt"
# Instructions, which unlike seconds do not depend on what else the machine is doing.
for program in startup_window every_view_window bare_window; do
    valgrind --tool=callgrind --callgrind-out-file="$out/$program.cg" "$build/bench/$program" 2>"$out/$program.vg" \
        >/dev/null
done
# One command's instructions: the program reads its dumps back from callgrind's default place, the working
# folder.
commands="$(cd "$build/bench" && pwd)/command_instructions"
(cd "$out" && valgrind --tool=callgrind "$commands" 2>commands.vg >commands.txt)
cat "$out/commands.txt"

python3 - "$out" <<'PY' >docs/performance.md
import json, re, sys
out = sys.argv[1]

def medians(path):
    rows = {}
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name") == "median":
            rows[b["run_name"]] = b["real_time"] / 1000.0  # microseconds
    return rows

def median_counter(path, run_name, counter):
    for b in json.load(open(path))["benchmarks"]:
        if b.get("aggregate_name") == "median" and b["run_name"] == run_name:
            return b[counter]
    raise KeyError(run_name)

def instructions(name):
    text = open(f"{out}/{name}.vg").read()
    return int(re.search(r"I\s+refs:\s+([\d,]+)", text).group(1).replace(",", ""))

handlers = medians(f"{out}/handlers.json")
files = medians(f"{out}/files.json")
pdf = medians(f"{out}/sheet_pdf.json")
widgets = medians(f"{out}/widgets.json")
def compared(name):
    text = open(f"{out}/{name}.txt").read()
    a_ms, a_kib = re.search(r"^A \S+: ([\d.]+) ms, (\d+) KiB", text, re.M).groups()
    b_ms, b_kib = re.search(r"^B \S+: ([\d.]+) ms, (\d+) KiB", text, re.M).groups()
    time_ratio = float(re.search(r"time ratio A/B ([\d.]+)", text).group(1))
    memory_ratio = float(re.search(r"memory ratio A/B ([\d.]+)", text).group(1))
    runs = int(re.search(r"^runs (\d+)", text, re.M).group(1))
    return a_ms, a_kib, b_ms, b_kib, time_ratio, memory_ratio, runs

a_ms, a_kib, b_ms, b_kib, time_ratio, memory_ratio, runs = compared("startup")
v_ms, _, _, _, views_time_ratio, _, views_runs = compared("views")
ir_real, ir_views, ir_bare = (instructions(name) for name in ("startup_window", "every_view_window", "bare_window"))

def mark(ok):
    return "met" if ok else "missed"

print("# Performance\n")
print("Written by `scripts/bench.sh`; run it again to renew every figure. Release build, Qt's offscreen platform.\n")
print("## Start-up\n")
print(f"The program from process start to its first shown frame, against a bare Qt main window with the same "
      f"menu bar, the two started alternately, {runs} times each (medians).\n")
print("| | Time | Peak memory | Instructions |")
print("|---|---|---|---|")
print(f"| character-creator | {a_ms} ms | {a_kib} KiB | {ir_real:,} |")
print(f"| bare Qt window | {b_ms} ms | {b_kib} KiB | {ir_bare:,} |")
print(f"| ratio (goal 1.3 or less) | {time_ratio:.2f}, {mark(time_ratio <= 1.3)} | {memory_ratio:.2f}, "
      f"{mark(memory_ratio <= 1.3)} | {ir_real / ir_bare:.2f} |\n")
print("## The whole window against the bare one\n")
print("Instructions counted by valgrind's callgrind, the same every run; time at the median of the ratios of "
      f"runs alternating with the bare window ({runs} and {views_runs} pairs). Every view: after the first frame "
      "each command of the View and CAD menus is chosen in turn, and the frame Qt draws after it, of what it "
      "changed, is drawn before the next; the widgets a view shows are made as the window makes them, when they "
      "first show.\n")
print("| | Time | Instructions | Time ratio (goal) | Instruction ratio (goal) |")
print("|---|---|---|---|---|")
print(f"| bare Qt window | {b_ms} ms | {ir_bare:,} | | |")
print(f"| First frame | {a_ms} ms | {ir_real:,} | {time_ratio:.2f} (1.15), {mark(time_ratio <= 1.15)} | "
      f"{ir_real / ir_bare:.2f} (1.15), {mark(ir_real / ir_bare <= 1.15)} |")
print(f"| Every view built and shown once | {v_ms} ms | {ir_views:,} | {views_time_ratio:.2f} (1.6), "
      f"{mark(views_time_ratio <= 1.6)} | {ir_views / ir_bare:.2f} (1.6), {mark(ir_views / ir_bare <= 1.6)} |\n")
print("## One user action, headless (goal: under 50 microseconds at the median)\n")
print("| Action | Median |")
print("|---|---|")
names = {
    "ViewSwitch": "A View command",
    "CompileTelepathy": "\"Compile Cost of Action\" for Telepathy with every option",
    "AcceptAction": "\"Accept Action\"",
    "AcceptModifier": "\"Accept Modifier\"",
    "CadPage1Full": "CAD page 1, every slot full",
    "CadPage2Full": "CAD page 2, every slot full",
    "RecomputeAbilities": "A pick in an ability's level list",
    "UndoFull": "Undo or Redo of \"Accept Modifier\", every slot full",
}
for key, label in names.items():
    t = handlers[key]
    print(f"| {label} | {t:.1f} us, {mark(t < 50)} |")

print("\n## One command's instructions on a full character\n")
print("Instructions counted by valgrind's callgrind (`bench/command_instructions`), the same to a few instructions "
      "every run of a build. The character is built once through the window model's user calls: every identity "
      "field filled, the abilities and both ability options picked, five challenges, nine actions with their "
      "option panels ticked and all four lists chosen, eight modifiers with every option that writes a card "
      "line. Each command is "
      "played as the scenario runner plays it headless, so the history and the title's modified marker run as "
      "for a user: once to warm up, then four times, counted alone, and the figure is one play's share. To "
      "measure again, run `valgrind --tool=callgrind BUILD/bench/command_instructions` in a scratch folder (it "
      "reads callgrind's dumps back from there); `scripts/bench.sh` does so with its Release build.\n")
commands = {}
for line in open(f"{out}/commands.txt"):
    found = re.match(r"^(.*): (\d+) instructions$", line.rstrip("\n"))
    if found:
        commands[found.group(1)] = int(found.group(2))
print("| Command | Instructions | Budget |")
print("|---|---|---|")
budgeted = [
    ("CAD page 1", "CAD page 1", 120_000),
    ("CAD page 2", "CAD page 2", 120_000),
    ("An ability level picked", "A level picked in Intelligence's list, the Abilities view open, two in turn",
     25_000),
    ("A word typed", "A word typed into the name box, the Info view open, two in turn", 15_000),
]
for key, label, budget in budgeted:
    n = commands[key]
    print(f"| {label} | {n:,} | at most {budget // 1000} k, {mark(n <= budget)} |")
for key, label in [
    ("A word typed, in a file, full character", "The same, the character saved to a file first"),
    ("A word typed, empty character", "The same, on an empty character"),
    ("A word typed, in a file, empty character", "The same, on an empty character saved to a file first"),
]:
    print(f"| {label} | {commands[key]:,} | |")
# The title's modified marker compares the character with the one its file holds (or New Character left)
# after every change, in a file or not: a marker that looked at what the character holds would make a typed
# word cost more on the full character than on the empty one.
growth = commands["A word typed, in a file, full character"] - commands["A word typed, in a file, empty character"]
print(f"| What a typed word costs more on the full character than on the empty one, both in a file | "
      f"{growth:,} | at most 1,000, so the marker's cost does not grow with the character: {mark(growth <= 1000)} |\n")
print("The marker is worked out after every change, for a character in a file and for one in none (whose title "
      "says Untitled* once it has changes), so it is in every figure above.")
print("\n## A character file, without the disk (goal: under 1 ms at the median)\n")
print("Every slot taken, every check box of the program ticked, each read against its table of option controls.\n")
print("| Step | Median |")
print("|---|---|")
steps = {
    "SaveFullCharacter": "Save: the character's file text",
    "OpenFullCharacter": "Open: the text read and every field checked",
}
for key, label in steps.items():
    t = files[key]
    print(f"| {label} | {t:.0f} us, {mark(t < 1000)} |")
print("\n## The sheet exported as a PDF (goal: under 100 ms at the median)\n")
print("Every slot taken, with the longest option lists; the PDF written and renamed into place.\n")
t = pdf["ExportFullCharacter"]
print(f"| Step | Median |\n|---|---|\n| Export a full character's sheet | {t / 1000:.1f} ms, {mark(t < 100000)} |")
print("\n## One user action through the real widgets (goal: under 2 ms)\n")
print("| Action | Median |")
print("|---|---|")
labels = {
    "ViewSwitchThroughTheMenu": "A View command from the menu",
    "CompileClick": "A click on \"Compile Cost of Action\"",
    "AbilityPick": "A pick in an ability's level list",
    "FirstPickOfTheLargestPanel/0/iterations:20":
        "The first pick of \"Vision, Enhanced\" in a new window, its 21 check boxes made then",
    "FirstPickOfTheLargestPanel/1/iterations:20":
        "The same pick, its check boxes made before it",
    "UndoThroughTheMenu": "Undo or Redo of \"Accept Action\" from the Edit menu",
}
for key, label in labels.items():
    t = widgets[key]
    print(f"| {label} | {t / 1000:.2f} ms, {mark(t < 2000)} |")
print("\n## The undo history (goal: under 8 MiB for 1,000 steps)\n")
print("The heap a full history takes, on a character with every slot taken.\n")
print("| Steps | Heap |")
print("|---|---|")
kinds = {
    "HistoryOfAThousandSteps/0/iterations:1":
        "1,000 picks in the level lists, ticks in a modifier panel and typing, each in its view",
    "HistoryOfAThousandSteps/1/iterations:1":
        "1,000 steps of buying Telepathy with every option ticked and removing it again",
}
for key, label in kinds.items():
    mib = median_counter(f"{out}/handlers.json", key, "history_MiB")
    print(f"| {label} | {mib:.2f} MiB, {mark(mib < 8)} |")
PY
# The runner's memory over a long --gui run, after warm-up and after 200,000 actions; minutes, not seconds.
"$build/bench/runner_memory_bench" --benchmark_format=json 2>/dev/null >"$out/memory.json"
scripts/bench-memory-section.py "$out/memory.json" >>docs/performance.md
rm -rf "$out"
echo "bench: docs/performance.md written"
