#!/usr/bin/env bash
# Compiler launcher for tools/measure-build.sh: logs each unit's CPU seconds.
out=""
prev=""
for a in "$@"; do
  [ "$prev" = "-o" ] && out=$a
  prev=$a
done
exec /usr/bin/time -a -o "${ZORREL_COMPILE_TIMES:-/dev/null}" -f "%U %S %e $out" "$@"
