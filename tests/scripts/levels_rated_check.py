#!/usr/bin/env python3
"""scripts/levels/rate --check on a small tree of its own: a build of 24 levels
(a world of 20 and four of the next) and a rated table written for it. The
table as written passes; each fault below is found, named, and fails the check."""

import hashlib
import json
import os
import subprocess
import sys
import tempfile

SOURCE = sys.argv[1]
RATE = os.path.join(SOURCE, "scripts", "levels", "rate")
LEVELS = range(2, 27)


def scene(level):
    return f'{{"name": "level_{level:03d}", "objects": []}}\n'


def ease_of(level):
    """World one falls from 20 % to 1 %; world two starts again at 15 %."""
    if level <= 22:
        return max(1.0, 20.0 - (level - 3))
    return 15.0 - 3 * (level - 23)


def row(level, first_three="-", ease=None, digest=None):
    e = ease_of(level) if ease is None else ease
    return (f"| {level} | Level {level} | 3 (9 of 10) | {e:.1f} % | 1.0 % | 0.5 % | {first_three} | 50.0 % | "
            f"medium | {digest} |")


def make_tree(root, rows=None):
    os.makedirs(os.path.join(root, "assets", "scenes"), exist_ok=True)
    os.makedirs(os.path.join(root, "docs"), exist_ok=True)
    names = ["scenes/logo.json", "scenes/loading.json"] + [f"scenes/level_{n:03d}.json" for n in LEVELS]
    with open(os.path.join(root, "assets", "build.json"), "w") as f:
        json.dump({"scenes": names}, f)
    digests = {}
    for n in LEVELS:
        text = scene(n)
        with open(os.path.join(root, "assets", "scenes", f"level_{n:03d}.json"), "w") as f:
            f.write(text)
        digests[n] = hashlib.sha256(text.encode()).hexdigest()[:12]
    table = ["# The levels, rated by the solver", "", "| build index | ... |", "|---|"]
    for n in LEVELS:
        if rows is not None and n in rows:
            if rows[n] is not None:
                table.append(rows[n](digests[n]))
        else:
            table.append(row(n, digest=digests[n]))
    with open(os.path.join(root, "docs", "levels_rated.md"), "w") as f:
        f.write("\n".join(table) + "\n")


def check(root):
    env = dict(os.environ, BRIMFUL_LEVELS_ROOT=root)
    return subprocess.run([sys.executable, RATE, "--check"], capture_output=True, text=True, env=env)


failures = []


def expect(name, rows=None, status=1, says=None):
    with tempfile.TemporaryDirectory() as root:
        make_tree(root, rows)
        r = check(root)
    if r.returncode != status:
        failures.append(f"{name}: exit {r.returncode}, expected {status}: {r.stderr.strip()}")
    if says and says not in r.stderr:
        failures.append(f"{name}: the message does not say {says!r}: {r.stderr.strip()}")


expect("the table as rated", status=0)


# A level file changed after its rating: the row keeps the old file's digest.
def stale(d):
    return row(9, digest="0123456789ab")


expect("a changed level", rows={9: stale}, says="build index 9 was rated from another level_009.json")
expect("a level without a row", rows={14: None}, says="build index 14 has no row")
expect("three stars at the tenth try", rows={12: lambda d: row(12, "10", digest=d)}, says="build index 12: random try 10")
expect("three stars at once on a first level", rows={5: lambda d: row(5, "3", digest=d)}, status=0)
expect("three stars at the 51st try", rows={12: lambda d: row(12, "51", digest=d)}, status=0)
expect("three stars at once as a world opens", rows={24: lambda d: row(24, "2", digest=d)}, status=0)
expect("three stars at once after a world's first five", rows={8: lambda d: row(8, "2", digest=d)},
       says="build index 8: random try 2")
# World one played backwards: its levels get easier.
backwards = {n: (lambda d, n=n: row(n, ease=ease_of(25 - n), digest=d)) for n in range(3, 23)}
expect("a world that gets easier", rows=backwards, says="levels 3-22: the first half")
expect("a world that starts harder than the last ended", rows={23: lambda d: row(23, ease=0.5, digest=d)},
       says="level 23 starts its world no easier")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("rate --check: every case as expected")
