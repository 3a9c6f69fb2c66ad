#!/usr/bin/env python3
"""Prints the benchmark suite's JSON output as one table.

Each measurement "<entry>/<size>" is paired with its baseline
"baseline:<entry>/<size>" from the same run: time per operation of both, their
ratio (entry / baseline), the throughput of section writes and reads, and the
cost per note. The design targets follow the table, each met or missed.

Usage: bench_table.py RESULTS.json
       bench_table.py --smoke RESULTS.json   (exit status 1 when a benchmark
                                              stopped with an error or none ran)
"""

import json
import sys

BASELINE_PREFIX = "baseline:"

# Targets: (entry, sizes, kind, limit). "time" is the entry's time over the
# baseline's (at most the limit), "throughput" the entry's throughput over the
# baseline's (at least the limit), "scaling" the cost per note at the larger
# size over that at the smaller (at most the limit).
TARGETS = [
    ("KyGxNoteSave", ["notes:1000", "notes:100000"], "throughput", 0.9),
    ("KyGxNoteLoad", ["notes:1000", "notes:100000"], "throughput", 0.67),
    ("KyGxNoteRetrieve", ["intervals:1", "intervals:100"], "time", 2.0),
    ("KyGxNoteSave", ["notes:10000", "notes:100000"], "scaling", 1.3),
    ("KyGxNoteLoad", ["notes:10000", "notes:100000"], "scaling", 1.3),
]

NS_PER_UNIT = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def load_runs(path):
    """Returns {name: run} of the median aggregates, or of the plain runs
    when the suite ran without repetitions, in the order of registration."""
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


def time_ns(run):
    return run["real_time"] * NS_PER_UNIT[run["time_unit"]]


def format_time(ns):
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{ns / scale:.3g} {unit}" if ns / scale < 100 else f"{ns / scale:.0f} {unit}"
    return f"{ns:.3g} ns" if ns < 100 else f"{ns:.0f} ns"


def per_note_ns(run):
    notes = run.get("notes")
    return time_ns(run) / notes if notes else None


def rows(runs):
    """Yields (entry, size, run, baseline run or None) in the run's order."""
    for name, run in runs.items():
        if name.startswith(BASELINE_PREFIX) or "/" not in name:
            continue
        entry, size = name.rsplit("/", 1)
        yield entry, size.replace(":", " "), run, runs.get(BASELINE_PREFIX + name)


def print_table(runs):
    print("| entry point | size | time/op | baseline | ratio | throughput (entry / baseline) "
          "| per note |")
    print("|---|---|---:|---:|---:|---:|---:|")
    for entry, size, run, base in rows(runs):
        failed = run.get("error_occurred") or (base is not None and base.get("error_occurred"))
        if failed:
            message = run.get("error_message") or base.get("error_message")
            print(f"| {entry} | {size} | not run: {message} | | | | |")
            continue
        t = time_ns(run)
        b = time_ns(base) if base else None
        ratio = f"{t / b:.2f}x" if b else ""
        throughput = ""
        if "bytes_per_second" in run and base and "bytes_per_second" in base:
            throughput = (f"{run['bytes_per_second'] / 1e6:.0f} / "
                          f"{base['bytes_per_second'] / 1e6:.0f} MB/s")
        note = per_note_ns(run)
        note_text = format_time(note) if note else ""
        print(f"| {entry} | {size} | {format_time(t)} | {format_time(b) if b else ''} "
              f"| {ratio} | {throughput} | {note_text} |")


def check_targets(runs):
    """Prints each target as met, missed or not measured; returns the misses."""
    missed = 0
    print()
    print("Targets:")
    for entry, sizes, kind, limit in TARGETS:
        def get(size, prefix=""):
            run = runs.get(f"{prefix}{entry}/{size}")
            return None if run is None or run.get("error_occurred") else run

        if kind == "scaling":
            small, large = get(sizes[0]), get(sizes[1])
            if small is None or large is None:
                print(f"- {entry} cost per note {sizes[1]} / {sizes[0]} <= {limit}: not measured")
                continue
            value = per_note_ns(large) / per_note_ns(small)
            ok = value <= limit
            print(f"- {entry} cost per note {sizes[1]} / {sizes[0]} = {value:.3f} "
                  f"(<= {limit}): {'met' if ok else 'MISSED'}")
            missed += 0 if ok else 1
            continue
        for size in sizes:
            run, base = get(size), get(size, BASELINE_PREFIX)
            if run is None or base is None:
                print(f"- {entry} {size} {kind} vs baseline: not measured")
                continue
            if kind == "throughput":
                value = time_ns(base) / time_ns(run)
                ok = value >= limit
                rule = f">= {limit}"
            else:
                value = time_ns(run) / time_ns(base)
                ok = value <= limit
                rule = f"<= {limit}"
            print(f"- {entry} {size} {kind} = {value:.3f}x the baseline's ({rule}): "
                  f"{'met' if ok else 'MISSED'}")
            missed += 0 if ok else 1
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
    if len(args) != 1:
        sys.exit(__doc__)
    context, runs = load_runs(args[0])
    print(f"Run of {context.get('date', '?')} on {context.get('host_name', '?')}: "
          f"{context.get('num_cpus', '?')} CPUs at {context.get('mhz_per_cpu', '?')} MHz")
    print()
    print_table(runs)
    check_targets(runs)


if __name__ == "__main__":
    main()
