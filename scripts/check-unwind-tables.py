#!/usr/bin/env python3
"""Checks that a program's unwind tables let every exception find its frames: no unwind entry
(FDE) of length zero shares its start with another entry.

The unwinder looks a code address up in a table sorted by the entries' starts. Where an empty
entry starts where a real one does, the search may land on the empty one, find that it covers
nothing and abort the program while an exception passes through that code. GCC's split of a
function's cold paths has left such entries (cmake/ProjectOptions.cmake turns the split off);
this check keeps any other source of them from going unseen.

Prints every such start and exits 1 when there is one.

Usage: check-unwind-tables.py PROGRAM...
"""

import collections
import re
import subprocess
import sys

ENTRY = re.compile(r"\bFDE\b.*\bpc=([0-9a-f]+)\.\.([0-9a-f]+)")


def shadowed_starts(program):
    frames = subprocess.run(["readelf", "--debug-dump=frames", program], check=True,
                            capture_output=True, text=True).stdout
    lengths = collections.defaultdict(list)
    for match in ENTRY.finditer(frames):
        start, end = int(match[1], 16), int(match[2], 16)
        lengths[start].append(end - start)
    return [start for start, found in lengths.items() if 0 in found and len(found) > 1]


def main(programs):
    faults = 0
    for program in programs:
        for start in shadowed_starts(program):
            print(f"{program}: an empty unwind entry at {start:#x} shadows the code there")
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
