#!/usr/bin/env python3
# The section of docs/performance.md on the runner's memory, from runner_memory_bench's JSON output.
import json
import sys

run = json.load(open(sys.argv[1]))["benchmarks"][0]
print()
print("## The runner's memory over a long `--gui` run (goal: flat after warm-up)")
print()
print(f"`character-script --gui` playing {run['actions']:,.0f} user actions (typing, picks, view switches, Help,")
print("About, an input box, a click) after a warm-up round, on the offscreen platform.")
print()
print("| | After warm-up | At the end | Per action |")
print("|---|---|---|---|")
print(f"| Resident size | {run['rss_warm_KiB']:,.0f} KiB | {run['rss_end_KiB']:,.0f} KiB | "
      f"{run['rss_B_per_action']:.2f} B |")
print(f"| Heap in use | {run['heap_warm_KiB']:,.0f} KiB | {run['heap_end_KiB']:,.0f} KiB | "
      f"{run['heap_B_per_action']:.2f} B |")
