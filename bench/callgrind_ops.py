#!/usr/bin/env python3
"""Instructions per measured operation, from callgrind's output files.

Each file is a run of one benchmark under callgrind, collecting only inside
kygx::bench::measured (bench/bench_rows.h). The calls of that function are the
operations; the inclusive cost of those calls is their instructions.

Usage: callgrind_ops.py OUT.json NAME=CALLGRIND_FILE...
Writes {"<benchmark name>": {"instructions": per operation, "operations": n}}.
"""

import json
import re
import sys

MEASURED = "kygx::bench::measured<"
NAMED = re.compile(r"^c?fn=\((\d+)\)(?: (.*))?$")


def operations(path):
    """Returns (operations, instructions) of the measured calls in one file."""
    names = {}
    calls = 0
    cost = 0
    target = None
    pending = False  # the next cost line belongs to a call of `target`
    with open(path, encoding="utf-8", errors="replace") as handle:
        for line in handle:
            line = line.rstrip("\n")
            if pending:
                pending = False
                fields = line.split()
                if len(fields) >= 2 and MEASURED in names.get(target, ""):
                    cost += int(fields[1])
                continue
            match = NAMED.match(line)
            if match:
                ident, name = match.group(1), match.group(2)
                if name is not None:
                    names[ident] = name
                if line.startswith("cfn="):
                    target = ident
                continue
            if line.startswith("calls="):
                count = int(line[len("calls="):].split()[0])
                if MEASURED in names.get(target, ""):
                    calls += count
                pending = True
    return calls, cost


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    results = {}
    for argument in sys.argv[2:]:
        name, _, path = argument.rpartition("=")
        calls, cost = operations(path)
        if calls > 0:
            results[name] = {"instructions": cost / calls, "operations": calls}
    with open(sys.argv[1], "w", encoding="utf-8") as handle:
        json.dump(results, handle, indent=1, sort_keys=True)


if __name__ == "__main__":
    main()
