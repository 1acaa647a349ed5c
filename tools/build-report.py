#!/usr/bin/env python3
"""Summarises a tools/measure-build.sh run: times, headers per unit, slowest units."""
import os
import re
import statistics
import sys

src, build = (os.path.realpath(p) for p in sys.argv[1:3])
layers = ["Engine", "ZorrelCommons", "Scripts", "tests", "App", "bench"]


def field(text, name):
    return re.search(re.escape(name) + r": (.*)", text).group(1).strip()


t = open(os.path.join(build, "build-time.txt")).read()
cpu = float(field(t, "User time (seconds)")) + float(field(t, "System time (seconds)"))
print(f"wall {field(t, 'Elapsed (wall clock) time (h:mm:ss or m:ss)')}, "
      f"CPU {cpu:.0f} s ({cpu / 60:.1f} min), peak RSS {int(field(t, 'Maximum resident set size (kbytes)')) // 1024} MB")

# ninja -t deps: "target: #deps N, ..." then one indented path per line.
units = {}
current = None
for line in open(os.path.join(build, "deps.txt")):
    if not line.strip():
        continue
    if not line.startswith(" "):
        current = line.split(":")[0]
        units[current] = 0 if current.endswith(".o") else None
    elif units.get(current) is not None:
        path = os.path.realpath(os.path.join(build, line.strip()))
        if (path.startswith(src + os.sep) and not path.startswith(build + os.sep)
                and path.endswith((".h", ".hpp", ".inl"))):
            units[current] += 1

print("project headers per unit (median / largest / units):")
for layer in layers:
    counts = sorted((n, u) for u, n in units.items()
                    if n is not None and u.startswith(layer + "/"))
    if counts:
        med = statistics.median(n for n, _ in counts)
        print(f"  {layer:14} {med:6.0f} / {counts[-1][0]:4}  ({len(counts)} units; largest {counts[-1][1]})")

times = []
log = os.path.join(build, "compile-times.log")
for line in open(log):
    parts = line.split()
    if len(parts) == 4 and not line.startswith("Command"):
        times.append((float(parts[0]) + float(parts[1]), parts[3]))
times.sort(reverse=True)
print(f"compile CPU total {sum(s for s, _ in times):.0f} s over {len(times)} units; slowest:")
for s, o in times[:5]:
    print(f"  {s:6.1f} s  {o}")
