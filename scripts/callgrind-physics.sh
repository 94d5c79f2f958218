#!/usr/bin/env bash
# Counts the instructions of one fixed physics run (50 balls dropped into a tube, settled,
# then 100 steps of the settled pile) under callgrind; timings are too noisy to compare
# small changes, instruction counts are not.
#   scripts/callgrind-physics.sh [build-dir]     (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
if [ ! -d "$build" ]; then
  cmake --preset release >/dev/null
fi
cmake --build "$build" --target bench_physics >/dev/null
exe="$build/bench/physics/bench_physics"
out="$build/bench/callgrind-physics.out"
valgrind --tool=callgrind --callgrind-out-file="$out" "$exe" --fixed-run 2>"$out.log"
total=$(grep -E "^(summary|totals):" "$out" | head -1 | awk '{print $2}')
echo "instructions: $total"
echo "profile: $out (callgrind_annotate $out | head -40)"
