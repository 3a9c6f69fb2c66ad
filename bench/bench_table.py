#!/usr/bin/env python3
"""Prints the benchmark suite's results as one table, then the targets.

Each entry point's measurement "<entry>/<size>" is followed by the rows it is
compared with, "<entry>@<label>/<size>", from the same run: time per
operation, instructions per operation (from scripts/bench-instructions.sh),
and the entry's cost over the row's in both. A label that ends in "floor" or
"limit" is work that the same result cannot skip; any other is a reference.

Usage: bench_table.py TIMES.json [INSTRUCTIONS.json]
       bench_table.py --smoke TIMES.json   (exit status 1 when a benchmark
                                            stopped with an error or none ran)
"""

import json
import sys

SEPARATOR = "@"

SAVE = "KyGxNoteSave"
LOAD = "KyGxNoteLoad"
RETRIEVE = "KyGxNoteRetrieve"
REGISTER = "KyNoteNewRmtMsgHdlr REGISTERNOTE"
SETNOTE = "KyNoteNewRmtMsgHdlr SETNOTE"
SECTION_SIZES = ["notes:1000", "notes:10000", "notes:100000", "notes:1000000"]

# Targets, each judged on instructions with the time beside it, against rows
# of the same run:
#   ("floor", entry, row label, sizes, limit): entry / row at most the limit;
#   ("scaling", entry, sizes, instruction limit, time limit): the largest
#       cost per note over the smallest across the sizes.
TARGETS = [
    ("floor", LOAD, "fair floor", ["notes:1000", "notes:100000"], 1.3),
    ("floor", RETRIEVE, "walk floor", ["intervals:1", "intervals:100", "intervals:10000"], 1.1),
    ("floor", SETNOTE, "find floor", ["notes:1000"], 1.1),
    ("floor", REGISTER, "find floor", ["notes:1000"], 1.1),
    ("scaling", LOAD, SECTION_SIZES, 1.15, 1.3),
    ("scaling", SAVE, SECTION_SIZES, 1.15, 1.3),
]

NS_PER_UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load_runs(path):
    """Returns the run's context and {name: run} of the median aggregates, or
    of the plain runs when the suite ran without repetitions, in the order of
    registration."""
    with open(path, encoding="utf-8") as handle:
        data = json.load(handle)
    runs = {}
    medians = {}
    for bench in data["benchmarks"]:
        name = bench.get("run_name", bench["name"])
        if bench.get("run_type") == "aggregate":
            if bench.get("aggregate_name") == "median":
                medians[name] = bench
        elif name not in runs:
            runs[name] = bench
    runs.update(medians)
    # In registration order, whatever order the repetitions ran in (bench.sh
    # interleaves them at random).
    order = sorted(runs, key=lambda name: (runs[name].get("family_index", 0),
                                           runs[name].get("per_family_instance_index", 0)))
    return data.get("context", {}), {name: runs[name] for name in order}


def load_instructions(path):
    if path is None:
        return {}
    with open(path, encoding="utf-8") as handle:
        return {name: value["instructions"] for name, value in json.load(handle).items()}


def time_ns(run):
    if run is None or run.get("error_occurred"):
        return None
    return run["real_time"] * NS_PER_UNIT[run["time_unit"]]


def format_time(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}" if ns / scale < 100 else f"{ns / scale:.0f} {unit}"
    return f"{ns:.3g} ns" if ns < 100 else f"{ns:.0f} ns"


def format_count(count):
    return f"{count:,.0f}".replace(",", " ")


def split(name):
    """Returns (entry, label or None, size) of a benchmark name."""
    base, _, size = name.rpartition("/")
    entry, _, label = base.partition(SEPARATOR)
    return entry, label or None, size


class Results:
    def __init__(self, runs, instructions):
        self.runs = runs
        self.instructions = instructions

    def time(self, entry, size, label=None):
        return time_ns(self.runs.get(self.name(entry, size, label)))

    def count(self, entry, size, label=None):
        return self.instructions.get(self.name(entry, size, label))

    def notes(self, entry, size):
        run = self.runs.get(self.name(entry, size))
        return run.get("notes") if run else None

    @staticmethod
    def name(entry, size, label=None):
        return f"{entry}{SEPARATOR}{label}/{size}" if label else f"{entry}/{size}"


def ratio(a, b):
    return a / b if a is not None and b else None


def format_ratio(value):
    return f"{value:.2f}x" if value is not None else ""


def print_table(results):
    print("| entry point | size | row | time/op | instructions/op | entry / row: time "
          "| entry / row: instructions | per note: time, instructions, heap |")
    print("|---|---|---|---:|---:|---:|---:|---:|")
    for name, run in results.runs.items():
        entry, label, size = split(name)
        t = time_ns(run)
        if t is None:
            print(f"| {entry} | {size} | {label or 'entry'} | not run: "
                  f"{run.get('error_message', 'error')} | | | | |")
            continue
        count = results.instructions.get(name)
        time_ratio = instr_ratio = ""
        if label:
            time_ratio = format_ratio(ratio(results.time(entry, size), t))
            instr_ratio = format_ratio(ratio(results.count(entry, size), count))
        per_note = ""
        notes = run.get("notes")
        if notes:
            parts = [format_time(t / notes)]
            if count is not None:
                parts.append(format_count(count / notes))
            if "heap_per_note" in run:
                parts.append(f"{run['heap_per_note']:.0f} B")
            per_note = ", ".join(parts)
        print(f"| {entry} | {size.replace(':', ' ')} | {label or 'entry'} | {format_time(t)} "
              f"| {format_count(count) if count is not None else ''} | {time_ratio} "
              f"| {instr_ratio} | {per_note} |")


def verdict(value, ok):
    if value is None:
        return "not measured"
    return "met" if ok(value) else "MISSED"


def judge(name, rule, instr, time, ok):
    """Prints one target line; returns 1 when its instructions missed it."""
    print(f"- {name} ({rule}): instructions {format_ratio(instr) or '-'} "
          f"{verdict(instr, ok)}; time {format_ratio(time) or '-'} {verdict(time, ok)}")
    return 1 if instr is not None and not ok(instr) else 0


def check_targets(results):
    """Prints each target as met, missed or not measured; returns the misses
    in instructions."""
    missed = 0
    print()
    print("Targets (judged on instructions, the time beside):")
    for target in TARGETS:
        kind = target[0]
        if kind == "floor":
            _, entry, label, sizes, limit = target
            for size in sizes:
                missed += judge(f"{entry} {size} / {label}", f"<= {limit}",
                                ratio(results.count(entry, size), results.count(entry, size, label)),
                                ratio(results.time(entry, size), results.time(entry, size, label)),
                                lambda v, limit=limit: v <= limit)
        else:
            _, entry, sizes, instr_limit, time_limit = target

            def spread(values):
                values = [v for v in values if v is not None]
                return max(values) / min(values) if len(values) == len(sizes) else None

            per_note = [(results.count(entry, s), results.time(entry, s), results.notes(entry, s))
                        for s in sizes]
            instr = spread([c / n if c is not None and n else None for c, _, n in per_note])
            time = spread([t / n if t is not None and n else None for _, t, n in per_note])
            print(f"- {entry} cost per note, largest / smallest over {', '.join(sizes)} "
                  f"(instructions <= {instr_limit}, time <= {time_limit}): instructions "
                  f"{format_ratio(instr) or '-'} {verdict(instr, lambda v: v <= instr_limit)}; "
                  f"time {format_ratio(time) or '-'} {verdict(time, lambda v: v <= time_limit)}")
            missed += 1 if instr is not None and instr > instr_limit else 0
    return missed


def smoke(runs):
    """Prints how many benchmarks ran and which stopped with an error;
    returns the exit status."""
    failed = [name for name, run in runs.items() if run.get("error_occurred")]
    for name in failed:
        print(f"{name}: {runs[name].get('error_message', 'error')}")
    print(f"{len(runs)} benchmarks ran, {len(failed)} stopped with an error")
    return 1 if failed or not runs else 0


def main():
    args = sys.argv[1:]
    if len(args) == 2 and args[0] == "--smoke":
        sys.exit(smoke(load_runs(args[1])[1]))
    if len(args) not in (1, 2):
        sys.exit(__doc__)
    context, runs = load_runs(args[0])
    results = Results(runs, load_instructions(args[1] if len(args) == 2 else None))
    print(f"Run of {context.get('date', '?')} on {context.get('host_name', '?')}: "
          f"{context.get('num_cpus', '?')} CPUs at {context.get('mhz_per_cpu', '?')} MHz")
    print()
    print_table(results)
    check_targets(results)


if __name__ == "__main__":
    main()
