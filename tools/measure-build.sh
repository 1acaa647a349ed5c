#!/usr/bin/env bash
# Measures a clean release build the way the build-weight figures are quoted:
# a fresh Ninja build dir, no ccache, N jobs (default 4), whole-build wall and
# CPU time, per-unit compile CPU time, and project headers per unit.
# Usage: tools/measure-build.sh BUILD_DIR [JOBS]
set -eu
src=$(cd "$(dirname "$0")/.." && pwd)
dir=$1
jobs=${2:-4}
rm -rf "$dir"
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
export CCACHE_DISABLE=1
export ZORREL_COMPILE_TIMES="$dir/compile-times.log"
cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$src/tools/time-compile.sh" >/dev/null
/usr/bin/time -v -o "$dir/build-time.txt" cmake --build "$dir" -j "$jobs" >"$dir/build.log" 2>&1
(cd "$dir" && ninja -t deps) >"$dir/deps.txt"
python3 "$src/tools/build-report.py" "$src" "$dir"
